#pragma once

#include <algorithm>
#include <vector>

#include "core/AracKiralama.h"
#include "engine/Engine.h"

// The free rental vehicles of the shop floor. The list is emptied when the main scene starts,
// before any station registers its vehicles.
class AracKiralamaController : public engine::Component {
 public:
  static inline std::vector<engine::Handle<AracKiralama>> araclar{};

  static void AracADD(AracKiralama* arac) {
    if (arac && std::find(araclar.begin(), araclar.end(), arac) == araclar.end())
      araclar.emplace_back(arac);
  }
  static void AracDELETE(AracKiralama* arac) {
    auto it = std::find(araclar.begin(), araclar.end(), arac);
    if (it != araclar.end()) araclar.erase(it);
  }

  void Awake() override { araclar.clear(); }

  static void ResetStatics() { araclar.clear(); }
};
