#pragma once

#include <vector>

#include "core/Calisan.h"
#include "engine/scene/Handle.h"

// The employee dispatcher. `MusaitCalisan` lists the employees free for the next order.
class CalisanManager {
 public:
  static inline std::vector<engine::Handle<Calisan>> MusaitCalisan{};

  static void ResetStatics() { MusaitCalisan.clear(); }
};
