/*
 * Checks the mission arithmetic with plain numbers, without a running game: rewards, carried-over
 * progress, mini quest targets and countdown texts. Most tests are tables in which a row holds the
 * inputs and the expected result, so a new edge case is a new row. The rows sit mainly at the
 * limits, where a value is clamped, cut to whole seconds or refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "progression/MissionFormulas.h"

namespace {

namespace mf = mission_formulas;
using engine::TimeSpan;

TEST(MissionFormulasTest, AMissionPaysFromTheEstimatesOfTheMoment) {
  // Estimates of 5 and 20 add 630 to the 7200 that is paid even when both are zero.
  EXPECT_EQ(mf::MissionReward(5, 20), 7830);
  EXPECT_EQ(mf::MissionReward(0, 0), 7200);
  EXPECT_EQ(mf::MissionReward(1e308, 1e308), std::numeric_limits<double>::max())
      << "an economy beyond doubles saturates";
}

TEST(MissionFormulasTest, BigRewardProgressCarriesOverAndStaysWithinFour) {
  struct Case {
    int collected, due, shown;
  };
  // The result is collected - (due - 4), held between 0 and 4. For {6, 8} that is 6 - 4 = 2, for
  // {6, 4} the 6 is cut to 4, and for {1, 12} the -7 becomes 0.
  const Case cases[] = {{0, 4, 0}, {3, 4, 3}, {4, 4, 4}, {6, 4, 4}, {6, 8, 2}, {1, 12, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(mf::BigRewardProgress(c.collected, c.due), c.shown) << c.collected << "/" << c.due;
}

TEST(MissionFormulasTest, MiniQuestTargetsGrowWithTheZoneWithinTheirBounds) {
  struct Case {
    int kind, hedef, zone, target;
  };
  // Parking stops at 120 and a desk at 60, while a hedef of 0 is raised to 1. A kind outside the
  // known ones gives -1, which is not a target.
  const Case cases[] = {
      {mf::kMiniUpgrade, 5, 3, 13},
      {mf::kMiniUpgrade, 5, 1, 5},
      {mf::kMiniParking, 200, 3, 120},
      {mf::kMiniParking, 0, 1, 1},
      {mf::kMiniParking, 2, 3, 6},
      {mf::kMiniDesk, 0, 1, 1},
      {mf::kMiniDesk, 100, 2, 60},
      {mf::kMiniDesk, 3, 4, 6},
      {mf::kMiniHire, 1, 5, 5},
      {4, 10, 1, -1},
      {-1, 10, 1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mf::MiniQuestTarget(c.kind, c.hedef, c.zone), c.target)
        << "kind " << c.kind << " hedef " << c.hedef << " zone " << c.zone;
}

TEST(MissionFormulasTest, MiniQuestMoneyIsTenSecondsOfIncomeAndAHundredAZone) {
  // 50 x 10 + 2 x 100 = 700. Without income the zone's hundred remains.
  EXPECT_EQ(mf::MiniQuestMoney(50, 2), 700);
  EXPECT_EQ(mf::MiniQuestMoney(0, 1), 100);
}

TEST(MissionFormulasTest, CountdownsShowWholeMinutesAndNeverANegativeTime) {
  struct Case {
    double seconds;
    std::string minutes, window;
  };
  // Fractions are cut, not rounded, so 59.9 shows 59 seconds. The first form never rolls minutes
  // into hours: 5400 seconds are 90m there and 1 hours 30 minute in the window form.
  const Case cases[] = {
      {120, "2m 0s", "Reset: 0 hours 2 minute 0s"},
      {5400, "90m 0s", "Reset: 1 hours 30 minute 0s"},
      {59.9, "0m 59s", "Reset: 0 hours 0 minute 59s"},
      {14399, "239m 59s", "Reset: 3 hours 59 minute 59s"},
      {-30, "0m 0s", "Reset: 0 hours 0 minute 0s"},
  };
  for (const Case& c : cases) {
    const TimeSpan t = TimeSpan::FromSeconds(c.seconds);
    EXPECT_EQ(mf::MinutesSeconds(t, "m", "s"), c.minutes) << c.seconds;
    EXPECT_EQ(mf::WindowLeft(t, "Reset", "hours", "minute", "s"), c.window) << c.seconds;
  }
}

TEST(MissionFormulasTest, AClockSetBackCountsAsNoTimePassed) {
  const engine::DateTime at = engine::DateTime::FromCivil(2026, 5, 1, 12);
  // The earlier moment comes first and the present one second. Swapping them would turn real
  // waiting time into zero.
  EXPECT_EQ(mf::Elapsed(at, at + TimeSpan::FromHours(2)), TimeSpan::FromHours(2));
  EXPECT_EQ(mf::Elapsed(at, at - TimeSpan::FromHours(30)), TimeSpan{});
}

}  // namespace
