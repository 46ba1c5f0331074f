#pragma once

#include <vector>

#include "engine/Engine.h"

class Eklenti;

// The registry of the shop floor: where customers come in and where they leave, and the product
// stations bought so far.
class MusteriHizmetleri {
 public:
  static inline std::vector<engine::Handle<Eklenti>> Urunler{};
  static inline engine::Handle<engine::Object> startPos{};
  static inline engine::Handle<engine::Object> exitPos{};

  static void ResetStatics() {
    Urunler.clear();
    startPos.reset();
    exitPos.reset();
  }
};
