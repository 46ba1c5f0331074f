#pragma once

// What the shop earns while nobody watches. The offline window counts the bought pack hours and
// the permanent offline-hours upgrade as a percentage of the two base hours; the slider of the
// panel counts that upgrade as hours instead, so its maximum differs from the window as soon as
// the upgrade is bought (the game has always shown it so).
namespace offline_formulas {

// Two hours, and every upgrade percent adds 1 % of them.
inline constexpr double kBaseWindowSeconds = 7200;
// Less time away than this pays nothing; less than kPanelSeconds shows no panel.
inline constexpr double kLeastPaidSeconds = 60;
inline constexpr double kPanelSeconds = 120;

// packHours × 3600 + 7200 + permanentPercent × 7200 / 100.
double WindowSeconds(float packHours, float permanentPercent);
// The time away that counts: below zero (a clock set back) none, never more than the window.
double CountedSeconds(double elapsedSeconds, double windowSeconds);
// (a + a × permanentPercent × packFactor / 100) × cardMultiplier with a = perSecond × seconds:
// the pack multiplies only the permanent term, the card the whole. Stays finite.
double Income(double perSecond, double seconds, float permanentPercent, float packFactor,
              float cardMultiplier);
// The slider's maximum in minutes: (permanentPercent + 2 + packHours) × 60.
float SliderMaximumMinutes(float permanentPercent, float packHours);

}  // namespace offline_formulas
