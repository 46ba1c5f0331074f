/*
 * Pure arithmetic for offline income: the window, the time that counts within it, the amount, and
 * the slider's maximum.
 */
#include "progression/OfflineFormulas.h"

#include <algorithm>

#include "engine/math/Saturate.h"

namespace offline_formulas {

// 2 pack hours and 50 percent give 7200 + 7200 + 3600 = 18000 seconds.
double WindowSeconds(float packHours, float permanentPercent) {
  return static_cast<double>(packHours) * 3600 + kBaseWindowSeconds +
         static_cast<double>(permanentPercent) * kBaseWindowSeconds / 100;
}

double CountedSeconds(double elapsedSeconds, double windowSeconds) {
  // std::clamp needs ordered bounds, so a negative window is raised to 0 first.
  return std::clamp(elapsedSeconds, 0.0, std::max(0.0, windowSeconds));
}

// 1000 earned with 50 percent, pack factor 2 and card 1.5 becomes 2000, then 3000.
double Income(double perSecond, double seconds, float permanentPercent, float packFactor,
              float cardMultiplier) {
  const double a = engine::Saturated(perSecond * seconds);
  const double withPermanent = engine::Saturated(a + a * static_cast<double>(permanentPercent) *
                                                         static_cast<double>(packFactor) / 100);
  return engine::Saturated(withPermanent * static_cast<double>(cardMultiplier));
}

float SliderMaximumMinutes(float permanentPercent, float packHours) {
  return (permanentPercent + 2 + packHours) * 60;
}

}  // namespace offline_formulas
