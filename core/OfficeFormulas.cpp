#include "core/OfficeFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace office_formulas {

int Price(int level, int base, int number) {
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  const float power = std::pow(static_cast<float>(base), 0.51f * static_cast<float>(level));
  // Beyond the largest int the price is out of reach anyway; the clamp keeps the cast defined.
  const std::int64_t P = std::isfinite(power) && power < static_cast<float>(kMost)
                             ? static_cast<std::int64_t>(power)
                             : kMost;
  // Levels, bases and numbers are a few digits; a damaged one is held where the products stay
  // within 64 bits.
  constexpr std::int64_t kBound = 1'000'000;
  const std::int64_t L = std::clamp<std::int64_t>(level, 0, kBound);
  const std::int64_t B = std::clamp<std::int64_t>(base, 0, kBound);
  const std::int64_t n = std::clamp<std::int64_t>(number, 0, kBound);
  const std::int64_t price = L * B * L + 2 * n + P + 2;
  return static_cast<int>(std::min(price, kMost));
}

float Bonus(int level, int perLevel) {
  return static_cast<float>(perLevel) * static_cast<float>(level + 1);
}

int Stage(int index, int maxLevel) {
  return std::min(std::max(index, 0), maxLevel);
}

}  // namespace office_formulas
