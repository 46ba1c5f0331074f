/*
 * Pins down the booster arithmetic with tables of inputs and exact results: how an activation sets
 * or extends a length, and how the remaining time turns into text. Elapsed time is passed in as a
 * value, so no clock or running game is involved.
 */
#include <gtest/gtest.h>

#include "progression/BoosterFormulas.h"

namespace {

namespace bf = booster_formulas;
using engine::TimeSpan;

TEST(BoosterFormulasTest, AnActivationStartsOrExtendsALength) {
  struct Case {
    const char* what;
    bf::Grant grant;
    bool running;
    bf::Length now;
    int elapsedMinutes;
    bf::Length after;
  };
  // On a running booster the seconds simply add up, while the minutes first lose the elapsed ones,
  // stopping at 0. The second x2 token gives 295 + 295 = 590 seconds and 5 - 3 + 5 = 7 minutes;
  // the +30 % token has nothing left of its 3 minutes and restarts at 3.
  const Case cases[] = {
      {"a fresh x2 token", bf::kToken2x, false, {}, 0, {295, 5}},
      {"a second x2 token 200 s later", bf::kToken2x, true, {295, 5}, 3, {590, 7}},
      {"a fresh x5 token", bf::kToken5x, false, {}, 0, {177, 3}},
      {"a +30 % token on one that ran out of minutes",
       bf::kSpeedToken,
       true,
       {354, 3},
       5,
       {531, 3}},
      {"the advert booster", bf::AdvertEarnings(0), false, {}, 0, {3540, 59}},
      {"the advert booster extended after 50 minutes",
       bf::AdvertEarnings(0),
       true,
       {3540, 59},
       50,
       {7080, 69}},
      {"the advert booster with 100 % longer adverts",
       bf::AdvertEarnings(100),
       false,
       {},
       0,
       {7080, 64}},
      {"a stopped booster is not extended", bf::kToken2x, false, {590, 7}, 3, {295, 5}},
      {"lengths stop at the largest int", bf::kToken2x, true, {2147483600, 5}, 0, {2147483647, 10}},
  };
  for (const Case& c : cases) {
    const bf::Length l = bf::Activated(c.grant, c.running, c.now, c.elapsedMinutes);
    EXPECT_EQ(l.seconds, c.after.seconds) << c.what;
    EXPECT_EQ(l.minutes, c.after.minutes) << c.what;
  }
  EXPECT_FLOAT_EQ(bf::AdvertEarningsFactor(0), 3);
  // 50 % lifts the factor from 3 to 4 and not to 4.5, so the percentage does not apply to the
  // whole factor.
  EXPECT_FLOAT_EQ(bf::AdvertEarningsFactor(50), 4);
}

TEST(BoosterFormulasTest, TheCountdownsShowWhatIsLeftAndNeverGoBelowZero) {
  struct Case {
    const char* what;
    int minutes;
    double elapsed;
    const char* hoursMinutes;
    const char* minutesSeconds;
  };
  // At 61.5 s one whole minute is gone, leaving 0:04. The other text starts a second short, at
  // 4:59, and 299 - 61 = 238 seconds reads 3:58.
  const Case cases[] = {
      {"just started", 5, 0, "0:05", "4:59"},
      {"61.5 s in", 5, 61.5, "0:04", "3:58"},
      {"the last second", 5, 299.2, "0:01", "0:00"},
      {"past its minutes", 5, 400, "0:00", "0:00"},
      {"an hour and more", 69, 0, "1:09", "68:59"},
      {"hours in", 125, 3 * 3600 + 30, "0:00", "0:00"},
      {"a span below zero counts as none", 5, -30, "0:05", "4:59"},
  };
  for (const Case& c : cases) {
    const TimeSpan e = TimeSpan::FromSeconds(c.elapsed);
    EXPECT_EQ(bf::HoursMinutesLeft(c.minutes, e), c.hoursMinutes) << c.what;
    EXPECT_EQ(bf::MinutesSecondsLeft(c.minutes, e), c.minutesSeconds) << c.what;
  }
  // 480 - 70 = 410 minutes is 6:50; using only the 10 minutes past the hour would give 7:50.
  EXPECT_EQ(bf::HoursMinutesLeft(480, TimeSpan::FromMinutes(70)), "6:50")
      << "whole minutes since the start, past the first hour too";
}

TEST(BoosterFormulasTest, TheRangeWaitsTwelveMinutes) {
  struct Case {
    double elapsed;
    int minutesLeft;
    const char* countdown;
  };
  // The minutes drop only for whole minutes gone and may turn negative, 12 - 2400 = -2388, while
  // the text stops at 00:00.
  for (const Case& c : {Case{0, 12, "<sprite=4>12:00"}, Case{10.5, 12, "<sprite=4>11:49"},
                        Case{659, 2, "<sprite=4>01:01"}, Case{719.9, 1, "<sprite=4>00:00"},
                        Case{720, 0, "<sprite=4>00:00"}, Case{144000, -2388, "<sprite=4>00:00"}}) {
    const TimeSpan e = TimeSpan::FromSeconds(c.elapsed);
    EXPECT_EQ(bf::RangeMinutesLeft(e), c.minutesLeft) << c.elapsed;
    EXPECT_EQ(bf::RangeCountdown(e), c.countdown) << c.elapsed;
  }
}

}  // namespace
