/*
 * Works out prices, times, speeds and rolls from the arguments, keeping no state of its own, so
 * callers pass in the current counts and card values.
 */
#include "core/ShopFloorFormulas.h"

#include "core/TavkPow.h"

namespace shop_floor_formulas {

double ParkingPrice(int places) {
  const double growth = static_cast<double>(1.27f);
  return (TavkPow::Pow(growth, 2 * places) * places + 1) * 20;
}

double BusUpgradePrice(int upgrades) {
  return (TavkPow::Pow(1.75, upgrades) + 1) * 160;
}

// A card value of 1 keeps the interval; 1.1 turns 60 s into 60 − (66 − 60) = 54 s.
float BusInterval(float seconds, float busCard) {
  return seconds - (seconds * busCard - seconds);
}

float DeskServiceTime(int level, float speedBooster, float bonusToken30Percent, float cashierCard) {
  const float boost = speedBooster + bonusToken30Percent;
  const float s = boost != 0 ? boost : 1.f;
  const float x = (15.f - 0.2f * static_cast<float>(level)) / s;
  return x - (x * cashierCard - x);
}

float EmployeeRunSpeed(float kosuHizi, float runPercent, float employeeCard) {
  const float b = kosuHizi + 5.f;
  return (b + b * runPercent / 100.f) * employeeCard;
}

// The comparison is strict: a chance of 50 wins on draws 1 to 49.
bool RollSucceeds(float chancePercent, int r) {
  return chancePercent > static_cast<float>(r);
}

}  // namespace shop_floor_formulas
