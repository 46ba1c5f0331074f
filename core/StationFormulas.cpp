/*
 * Turns a station's level, speed level and boosts into money values and times, without any state
 * of its own. A sale is formed by SaleBase and then passed as the value to SaleMultiplier, which
 * returns the boosted amount, not a factor. Money results go through engine::Saturated, and powers
 * come from TavkPow.
 */
#include "core/StationFormulas.h"

#include <algorithm>
#include <climits>

#include "core/TavkPow.h"
#include "engine/math/Saturate.h"

namespace station_formulas {

int MilestoneStep(int index) {
  static constexpr int kSteps[] = {10, 15, 25};
  return index >= 0 && index < 3 ? kSteps[index] : (index < 0 ? kSteps[0] : 50);
}

int PowerOfTwoFactor(int m) {
  if (m < 0) return 1;
  // Shifting 1 by 31 or more does not fit a 32-bit int, so the factor stops at the largest one.
  if (m >= 31) return INT_MAX;
  return 1 << m;
}

double SaleBase(double B, int n, int m, float K, int stageKac, float kartKazanc) {
  return engine::Saturated((B + B * TavkPow::Pow(static_cast<double>(K), n) + n) * stageKac *
                           PowerOfTwoFactor(m) * static_cast<double>(kartKazanc));
}

float BoosterFactor(const SaleBoosts& b) {
  float f = b.kazancBooster + b.cookieKazanc + b.bonusToken2x + b.bonusToken5x;
  // With no booster the sum is 0, and the lower bound makes that a neutral 1. Boosters add up: 2
  // and 5 give 7, not 10.
  return std::clamp(f, 1.f, 40.f);
}

double SaleMultiplier(const SaleBoosts& b, double v) {
  const double f = BoosterFactor(b);
  return engine::Saturated(f * (v + v * b.kafalik / 100 + v * b.gogusluk / 100 + v * b.ellik / 100 +
                                static_cast<double>(b.vippack) * v * 0.5));
}

double LevelPrice(double B, int n, float H) {
  const double k = 0.2f;
  return engine::Saturated(k * B + k * B * TavkPow::Pow(static_cast<double>(H), n) + n);
}

double SpeedPrice(double C, int s, float D) {
  const std::int64_t square = static_cast<std::int64_t>(s) * s;
  const int exponent = static_cast<int>(std::min<std::int64_t>(square, INT_MAX));
  return engine::Saturated(C + C * TavkPow::Pow(static_cast<double>(D), exponent) + s);
}

float BaseCooldown(bool rental, int number) {
  if (rental) return 60.f;
  if (number >= 1 && number <= 10) return 5.f + 5.f * number;
  return 5.f;
}

float PreparationTime(const PreparationInputs& in) {
  // Station 3 at speed level 10: 20 - 2 = 18 s; 50 percent off leaves 9, a booster sum of 2 leaves
  // 4.5, and promotion 2.25.
  float t = in.baseCooldown - 0.2f * in.speedLevel;
  t = t < 1.f ? 1.f : std::min(t, 10000.f);
  t = t + t * in.ozelbolen / -100.f;
  const float s = in.speedBooster + in.bonusToken30Percent;
  // A sum of 0 means no speed booster, and dividing by it is avoided.
  if (s != 0) t = t / s;
  if (in.rental) return t - (t * in.kartKiralikAracHizi - t);
  return in.promoted ? t * 0.5f : t;
}

double IncomePerSecond(double saleValue, float cooldown) {
  return engine::Saturated(saleValue / static_cast<double>(cooldown + 10.f) / 6);
}

double UpgradeSpendPerSecond(double levelPrice, std::size_t stationsInList) {
  return engine::Saturated(levelPrice / static_cast<double>(stationsInList) / 7);
}

}  // namespace station_formulas
