#pragma once

#include <cstddef>
#include <cstdint>

// The product stations' formulas: sale value, sale multiplier, prices, preparation time,
// milestones and the per-second estimates. Each is computed in the precision the game has always
// used: single-precision tuning values widened to double where a money value is formed, and
// preparation times in single precision.
namespace station_formulas {

// A station's highest level, and the highest speed level a save may hold.
inline constexpr int kHighestLevel = 2000;

// The length of milestone segment `index`: 10, 15, 25, then 50 for every later segment.
int MilestoneStep(int index);

// The power-of-two factor 2^m as a 32-bit integer: 1 below m = 0, 2147483647 from m = 31 on.
int PowerOfTwoFactor(int m);

// One sale before the sale multiplier: (B + B·K^n + n) · zone multiplier · 2^m · card value.
double SaleBase(double B, int n, int m, float K, int stageKac, float kartKazanc);

// What a sale pays once the earnings boosters and the worn equipment apply.
struct SaleBoosts {
  float kazancBooster = 0, cookieKazanc = 0, bonusToken2x = 0, bonusToken5x = 0;
  float kafalik = 0, gogusluk = 0, ellik = 0;  // earnings percentages of the worn pieces
  float vippack = 0;
};
// The boosters' sum, clamped to 1..40.
float BoosterFactor(const SaleBoosts& b);
double SaleMultiplier(const SaleBoosts& b, double value);

// Price of the next level: 0.2·B + 0.2·B·H^n + n.
double LevelPrice(double B, int n, float H);
// Price of the next speed level: C + C·D^(s·s) + s. The exponent is formed in 64 bits and
// clamped, so a runaway speed level gives an unaffordable price, never an overflow.
double SpeedPrice(double C, int s, float D);

// Base preparation time: 60 s for a rental station, 5 + 5 × number for stations 1 to 10, 5 s for
// any other.
float BaseCooldown(bool rental, int number);

struct PreparationInputs {
  float baseCooldown = 5;
  int speedLevel = 0;
  float ozelbolen = 0;  // percentage taken off
  float speedBooster = 0, bonusToken30Percent = 0;
  bool rental = false;
  float kartKiralikAracHizi = 1;
  bool promoted = false;
};
// Preparation time in seconds; the 1 s floor applies before the bonus, boosters and promotion.
float PreparationTime(const PreparationInputs& in);

// A station's share of the per-second estimates.
double IncomePerSecond(double saleValue, float cooldown);
double UpgradeSpendPerSecond(double levelPrice, std::size_t stationsInList);

}  // namespace station_formulas
