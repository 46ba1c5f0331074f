/*
 * Prices grow by powers of a fixed factor, except the desk's, which scales with the age.
 */
#include "core/StaffFormulas.h"

#include "core/TavkPow.h"

namespace staff_formulas {

double EmployeePrice(int hired) {
  // Nobody hired gives (1 + 1) · 540 = 1080, and one employee about 3421.
  const double growth = static_cast<double>(2.31f);
  return (TavkPow::Pow(growth, 2 * hired) + 1) * 540;
}

double DeskPrice(const std::array<double, kMostDesks>& basePrices, int open, int age) {
  if (open < 0 || open >= kMostDesks) return 0;
  return basePrices[static_cast<std::size_t>(open)] * age;
}

double DeskLevelPrice(int level) {
  const double growth = static_cast<double>(2.11f);
  return (TavkPow::Pow(growth, level) + 1) * 15;
}

}  // namespace staff_formulas
