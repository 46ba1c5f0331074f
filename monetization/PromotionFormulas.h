#pragma once

#include <string>

#include "engine/time/DateTime.h"

// The product promotion's lengths and texts.
namespace promotion_formulas {

struct Length {
  int seconds = 0;
  int minutes = 0;  // what the countdown counts down from
};

// A promotion started with the promotion card's multiplier k (1 when neutral): ⌊236 k⌋ s and
// ⌊4 k⌋ min, in single precision.
Length Started(float k);
// A promotion carried across a restart, or a wait, with its saved minute value m: 60 m s.
inline Length FromMinutes(int m) {
  return {60 * m, m};
}
// The wait after a promotion: measured from 350 s after its start, 9 min at first.
inline constexpr int kWaitOffsetSeconds = 350;
inline constexpr int kWaitMinutes = 9;

// The countdown "{minutes − m}:{59 − s}" with m and s the minutes and seconds of the elapsed
// time; an elapsed time below zero (a wait that has not begun) counts as none.
std::string Countdown(int minutes, engine::TimeSpan elapsed);

// A product's earnings in five minutes: its value × 300 / its preparation time × its desks.
double FiveMinuteEarnings(double value, float cooldown, int desks);

}  // namespace promotion_formulas
