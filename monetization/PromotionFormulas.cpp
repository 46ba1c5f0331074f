/*
 * Turns a multiplier, an elapsed time or a product's figures into the promotion's length,
 * countdown text and earnings; the functions keep no state.
 */
#include "monetization/PromotionFormulas.h"

#include "engine/math/Saturate.h"
#include "progression/BoosterFormulas.h"

namespace promotion_formulas {

Length Started(float k) {
  return {static_cast<int>(236.f * k), static_cast<int>(4.f * k)};
}

std::string Countdown(int minutes, engine::TimeSpan elapsed) {
  // With 9 minutes and 125 s elapsed, m is 2 and s is 5, which gives "7:54".
  const int s = 59 - booster_formulas::SecondsPart(elapsed);
  return std::to_string(minutes - booster_formulas::WholeMinutes(elapsed)) + ":" +
         (s < 10 ? "0" : "") + std::to_string(s);
}

double FiveMinuteEarnings(double value, float cooldown, int desks) {
  // Written as a negation so that NaN, like zero or less, returns 0 before the division.
  if (!(cooldown > 0)) return 0;
  return engine::Saturated(value * (300.0 / cooldown * desks));
}

}  // namespace promotion_formulas
