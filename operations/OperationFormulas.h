#pragma once

#include <array>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/time/DateTime.h"

// The operation base's numbers: the commander's experience, the equipment totals raised by the
// office, a seated card's share of them, the next PvE enemy and the PvE cooldown.
namespace operation_formulas {

inline constexpr int kSeats = 4;
inline constexpr int kDigSlots = 4;
// The equipment totals: power, health, chance, regeneration, combo, stun.
inline constexpr int kTotals = 6;
// The authored PvE enemies cover the wins 0 to 9; the formula takes over from 10.
inline constexpr int kListedEnemies = 10;
// Wins from which the PvE cooldown runs.
inline constexpr int kCooldownFrom = 11;

// The experience the next commander level takes: 5 a level, 30 from level 6 on (at least 5).
int MaxExp(int level);

// A stat summed over the dig slots and raised by its office bonus: sum + sum / 100 × percent.
float WithOfficeBonus(float sum, float bonusPercent);
// A base value raised by a card's percentage: base + base / 100 × percent.
float RaisedBy(float base, float percent);

// The next PvE enemy's values per unit: attack, health, combo, stun, regeneration.
using EnemyValues = std::array<float, 5>;
// Up to nine wins the authored enemy of the win count with fixed chances; from ten wins on the
// formulas of the win count W, the commander level L and the squad's power and health totals,
// with three random draws through engine::Random (combo, stun, regeneration, in this order).
// `listed` must hold kListedEnemies entries (x attack, y health).
EnemyValues EnemyData(int wins, int level, const std::vector<engine::Vec2>& listed, float power,
                      float health);
// The lower bound of an enemy chance draw: (0.05 W + L) × g within 0.3 to 4.
float EnemyChanceFloor(int wins, int level, float g);
// The upper bound: (0.1 W + L) × a.
float EnemyChanceCeiling(int wins, int level, float a);

// The PvE cooldown after a PvE battle starts, from 11 wins on: 0.2 min a win + 0.3 min, at most
// 6 min (2.5 min at 11 wins, 6 min from 29).
bool CooldownApplies(int wins);
engine::TimeSpan CooldownLength(int wins);
// What is left of the cooldown `elapsed` after its start; an elapsed time below 0 (a clock set
// back) counts as 0, so the wait never exceeds its length.
engine::TimeSpan CooldownLeft(int wins, engine::TimeSpan elapsed);
// A span as the countdown shows it, "mm:ss" (whole seconds, minutes past 99 as they come).
std::string CountdownText(engine::TimeSpan left);

}  // namespace operation_formulas
