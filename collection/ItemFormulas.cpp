#include "collection/ItemFormulas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace item_formulas {

int KaliteDegeri(int quality) {
  static constexpr std::array<int, kQualities> kValues = {1, 3, 7, 12};
  return kValues[static_cast<std::size_t>(std::clamp(quality, 0, kQualities - 1))];
}

float Profit(int level, int kaliteDegeri) {
  return std::pow(static_cast<float>(level) * static_cast<float>(kaliteDegeri), 1.08f);
}

int VerdigiExp(int level, int kaliteDegeri) {
  const long long exp = static_cast<long long>(kaliteDegeri) * level + 1;
  return static_cast<int>(std::min<long long>(exp, INT_MAX));
}

float MaxExp(int level) {
  return static_cast<float>(level) * static_cast<float>(level);
}

Levelled ApplyExp(int level, float exp) {
  Levelled out{level, std::isfinite(exp) ? exp : 0.f, 0};
  // From level 1 on each step takes at least 1 off an experience of at most a million (after
  // the first step), so the loop is short.
  while (out.level < INT_MAX && out.exp > MaxExp(out.level)) {
    out.exp = std::clamp(out.exp - MaxExp(out.level), 0.f, kMostExp);
    ++out.level;
    ++out.steps;
  }
  return out;
}

float AddExp(float exp, float gathered) {
  const float sum = exp + gathered;
  return std::isfinite(sum) ? std::clamp(sum, 0.f, kMostExp) : 0.f;
}

}  // namespace item_formulas
