#pragma once

#include <string>

#include "engine/time/DateTime.h"

// The timed boosters' lengths and countdown texts. A booster keeps a length in seconds, counted
// from its last start, and a minute count that its label counts down from; an activation while
// it runs restarts the count from that moment, adds the fresh seconds to the old length and the
// fresh minutes to the minutes still left, as the game has always done.
namespace booster_formulas {

struct Length {
  int seconds = 0;
  int minutes = 0;
};

// What one activation gives: fresh seconds and minutes, and the minutes an extension adds.
struct Grant {
  int seconds = 0;
  int minutes = 0;
  int extensionMinutes = 0;
};

// The advert earnings booster, with p the permanent advert-duration percentage:
// 3540 + ⌊p × 3540 / 100⌋ s and 59 + ⌊p × 5 / 100⌋ min, an extension 60 + ⌊p × 5 / 100⌋ min.
Grant AdvertEarnings(float p);
inline constexpr Grant kToken2x{295, 5, 5};
inline constexpr Grant kToken5x{177, 3, 3};
inline constexpr Grant kSpeedToken{177, 3, 3};
// The advert speed booster restarts instead of being extended.
inline constexpr Length kAdvertSpeed{180, 3};

// The length after an activation. `elapsedMinutes` are the whole minutes since the last start
// as of the last tick; minutes already used up count as none left.
Length Activated(const Grant& grant, bool running, Length now, int elapsedMinutes);

// The advert earnings factor: 3 + 2q / 100, q the permanent advert-reward percentage.
float AdvertEarningsFactor(float q);

// Whole minutes and the seconds past them; a span below zero counts as none.
int WholeMinutes(engine::TimeSpan elapsed);
int SecondsPart(engine::TimeSpan elapsed);

// The advert earnings booster's label: the minutes left as hours and minutes, "1:05".
std::string HoursMinutesLeft(int minutes, engine::TimeSpan elapsed);
// The other boosters' label: minutes − m − 1 and 59 − s, "4:59"; "0:00" once nothing is left.
std::string MinutesSecondsLeft(int minutes, engine::TimeSpan elapsed);

// The shooting range's wait between plays.
inline constexpr int kRangeWaitMinutes = 12;
// 12 less the whole minutes since the wait started; the range is ready at 0 or less.
int RangeMinutesLeft(engine::TimeSpan elapsed);
// "<sprite=4>" and the rest of the 12 minutes as "MM:SS".
std::string RangeCountdown(engine::TimeSpan elapsed);

}  // namespace booster_formulas
