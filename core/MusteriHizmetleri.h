#pragma once

#include "engine/Engine.h"

// The registry of the shop floor: where customers come in and where they leave.
class MusteriHizmetleri {
 public:
  static inline engine::Handle<engine::Object> startPos{};
  static inline engine::Handle<engine::Object> exitPos{};

  static void ResetStatics() {
    startPos.reset();
    exitPos.reset();
  }
};
