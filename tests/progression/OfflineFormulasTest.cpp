/*
 * Checks the offline arithmetic on its own: how many seconds of an absence count, what they earn
 * and how long the slider is. WindowSeconds gives the limit and CountedSeconds holds the absence
 * within it, while Income takes seconds that are already counted. The tables name each case, and
 * that name appears when a row fails.
 */
#include <gtest/gtest.h>

#include <limits>

#include "progression/OfflineFormulas.h"

namespace {

namespace of = offline_formulas;

// The time away that counts, over the window of the packs and the permanent hours.
TEST(OfflineFormulasTest, TheTimeAwayCountsUpToTheOfflineWindow) {
  struct Case {
    const char* what;
    double elapsed;
    float packHours, permanent;
    double counted;
  };
  // The base window is 7200 seconds. A pack of five hours adds 18000, and a permanent 50 adds half
  // of the base, 3600. With both the sum is 28800, so the percentage does not apply to the pack's
  // hours. A negative absence counts as 0.
  const Case cases[] = {
      {"no time away", 0, 0, 0, 0},
      {"a clock set back", -5000, 0, 0, 0},
      {"inside the window", 1000, 0, 0, 1000},
      {"ten hours, capped at two", 36000, 0, 0, 7200},
      {"with a pack of five hours", 36000, 5, 0, 25200},
      {"the permanent upgrade at 50 % of the two hours", 36000, 0, 50, 10800},
      {"both", 36000, 5, 50, 28800},
  };
  for (const Case& c : cases) {
    const double window = of::WindowSeconds(c.packHours, c.permanent);
    EXPECT_DOUBLE_EQ(of::CountedSeconds(c.elapsed, window), c.counted) << c.what;
  }
}

TEST(OfflineFormulasTest, TheIncomeMultipliesThePermanentTermByThePackAndTheWholeByTheCard) {
  struct Case {
    const char* what;
    double perSecond, seconds;
    float permanent, pack, card;
    double income;
  };
  // The fourth row builds up from 10 x 1000 = 10000: 20 % is 2000, the pack makes that 6000, and
  // the card turns 16000 into 24000. A pack or card of 1 changes nothing.
  const Case cases[] = {
      {"plain", 10, 1000, 0, 1, 1, 10000},
      {"the permanent percentage", 10, 1000, 20, 1, 1, 12000},
      {"the pack multiplies only the percentage", 10, 1000, 20, 3, 1, 16000},
      {"the card multiplies the whole", 10, 1000, 20, 3, 1.5f, 24000},
      {"a pack without the percentage adds nothing", 10, 1000, 0, 3, 1, 10000},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(of::Income(c.perSecond, c.seconds, c.permanent, c.pack, c.card), c.income)
        << c.what;
  const double most = std::numeric_limits<double>::max();
  // The product would overflow to infinity, so the largest double is expected instead.
  EXPECT_EQ(of::Income(most, 7200, 100, 2, 2), most) << "stays finite";
}

// The slider counts the permanent value as hours while the window counts it as a percentage.
TEST(OfflineFormulasTest, TheSliderMaximumCountsThePermanentValueAsHours) {
  EXPECT_FLOAT_EQ(of::SliderMaximumMinutes(0, 0), 120);
  EXPECT_FLOAT_EQ(of::SliderMaximumMinutes(0, 5), 420);
  // (2 + 50) x 60 = 3120, since the 50 is added to the two base hours.
  EXPECT_FLOAT_EQ(of::SliderMaximumMinutes(50, 0), 3120);
  EXPECT_DOUBLE_EQ(of::WindowSeconds(0, 50) / 60, 180) << "while the window is three hours";
}

}  // namespace
