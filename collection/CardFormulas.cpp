#include "collection/CardFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace card_formulas {

// Both powers are taken in single precision, as the prices were set.
int MaxExp(int level) {
  return level + static_cast<int>(std::pow(1.25f, static_cast<float>(2 * level)));
}

int McoinCost(int rarity, int level) {
  return 12 * rarity + 84 * level +
         static_cast<int>(std::pow(1.5f, static_cast<float>(3 * level + 3))) + 12;
}

int RozetCost(int operationLevel, int rarity) {
  const std::int64_t cost = 11LL * operationLevel * (rarity + 1) + 2;
  return static_cast<int>(std::clamp<std::int64_t>(cost, 1, 300));
}

bool ShortensTime(int kind) {
  return kind == 1 || kind == 7 || kind == 11;
}

}  // namespace card_formulas
