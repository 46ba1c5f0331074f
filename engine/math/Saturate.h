#pragma once

#include <cmath>
#include <limits>

namespace engine {

// A double that stays finite: beyond the largest finite value it sticks there (with its sign),
// and a result that is no number at all counts as 0. Money and the amounts computed from it
// pass through here, so that a runaway level or factor can never make them infinite.
inline double Saturated(double v) {
  constexpr double kMost = std::numeric_limits<double>::max();
  if (std::isnan(v)) return 0;
  return v > kMost ? kMost : (v < -kMost ? -kMost : v);
}

}  // namespace engine
