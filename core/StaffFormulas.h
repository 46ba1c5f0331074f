#pragma once

#include <array>

// The prices of the staff page: the next employee, the next cash desk and a desk's next speed
// level. The growth constants are single-precision values widened to double, as the game has
// always priced them.
namespace staff_formulas {

// Cash desks a shop can open, the first one open from the start.
inline constexpr int kMostDesks = 4;
// A desk is trained only while its service time is above this many seconds.
inline constexpr float kFastestDeskSeconds = 0.7f;
// The highest speed level a desk reaches: the first level whose untrained-for service time,
// 15 - 0.2 x level, is no longer above the fastest.
inline constexpr int kMostDeskLevel = 72;

// Price of the next employee with `hired` employees: (2.31^(2n) + 1) · 540, whatever the age.
double EmployeePrice(int hired);
// Price of the next desk with `open` desks open in the age numbered `age` (from 1): the desk's
// base price times the age; 0 once every desk is open.
double DeskPrice(const std::array<double, kMostDesks>& basePrices, int open, int age);
// Price of a desk's next speed level from `level`: (2.11^u + 1) · 15, whatever the age.
double DeskLevelPrice(int level);

}  // namespace staff_formulas
