#pragma once

// The formulas of the shop floor's arrivals and service: the parking and bus prices, the bus
// interval, a cash desk's service time, an employee's run speed and the percentage rolls. Each is
// computed in the precision the game has always used: single-precision constants widened to
// double where a price is formed, times and speeds in single precision.
namespace shop_floor_formulas {

// The most parking places a zone may offer.
inline constexpr int kMaxParkingPlaces = 120;
// A new shop's bus interval in seconds.
inline constexpr float kFirstBusSeconds = 60.f;
// The bus is made faster only while its interval is above this many seconds.
inline constexpr float kFastestBusSeconds = 10.f;
// Seconds one bus upgrade takes off the interval.
inline constexpr float kBusUpgradeStep = 0.2f;
// The bus upgrades a shop can buy, counted from 1 as the save counts them: one more than the
// steps from the first interval down to the fastest.
inline constexpr int kMostBusUpgrades =
    1 + static_cast<int>((kFirstBusSeconds - kFastestBusSeconds) / kBusUpgradeStep) + 1;

// Price of the next parking place with `places` bought: (1.27^(2p) · p + 1) · 20.
double ParkingPrice(int places);
// Price of the bus upgrade numbered `upgrades` (from 1): (1.75^u + 1) · 160.
double BusUpgradePrice(int upgrades);
// Seconds between two buses: S − (S·c − S) for the interval S and the bus card value c.
float BusInterval(float seconds, float busCard);

// A cash desk's service time at speed level `level`: x − (x·k − x) with x = (15 − 0.2·level) / s,
// s the summed speed boosters (1 when none runs) and k the cashier card value.
float DeskServiceTime(int level, float speedBooster, float bonusToken30Percent, float cashierCard);

// An employee's top speed: (b + b·p / 100) · card, b = 5 + the saved run speed, p the worn
// equipment's run-speed percentage.
float EmployeeRunSpeed(float kosuHizi, float runPercent, float employeeCard);

// A percentage roll: the draw r (1 to 99) succeeds when the chance is above it.
bool RollSucceeds(float chancePercent, int r);

}  // namespace shop_floor_formulas
