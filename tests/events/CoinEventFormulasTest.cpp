/*
 * Checks the two pure rules of the coin events from tables of cases: how much a level costs, and
 * how a reward row answers a press. No game is launched.
 */
#include "events/CoinEventFormulas.h"

#include <gtest/gtest.h>

namespace {

using coin_event::RowPress;

TEST(CoinEventFormulasTest, TheThresholdGrowsByThreeAndStopsAt300) {
  // The threshold is 10 + 3 x level: level 96 gives 298, level 97 would give 301 and is held at
  // 300. A level below 0 counts as 0.
  const struct {
    int level, threshold;
  } cases[] = {{0, 10}, {1, 13}, {2, 16}, {96, 298}, {97, 300}, {250, 300}, {-3, 10}};
  for (const auto& c : cases)
    EXPECT_EQ(coin_event::GuncelMilestone(c.level), c.threshold) << "level " << c.level;
}

TEST(CoinEventFormulasTest, ARowIsTakenOnlyUnlockedUncollectedAndAfterThePreviousOne) {
  // When both the level and the previous row are lacking, as for row 3 at level 2, the previous
  // row is what gets reported.
  const struct {
    const char* what;
    int level, row;
    bool collected, previous, paid;
    RowPress press;
  } cases[] = {
      {"row 1 at level 1", 1, 1, false, true, false, RowPress::Grant},
      {"row 1 at level 0", 0, 1, false, true, false, RowPress::NeedLevelOne},
      {"row 1 again", 5, 1, true, true, false, RowPress::NeedLevelOne},
      {"row 2 locked after row 1", 1, 2, false, true, false, RowPress::NeedLevel},
      {"row 3 locked before row 2", 2, 3, false, false, false, RowPress::NeedPrevious},
      {"row 3 out of order", 3, 3, false, false, false, RowPress::NeedPrevious},
      {"paid row 2 before row 1", 4, 2, false, false, true, RowPress::NeedPrevious},
      {"paid row 2 in order", 4, 2, false, true, true, RowPress::Buy},
      {"paid row 2 bought already", 4, 2, true, true, true, RowPress::NeedPrevious},
  };
  for (const auto& c : cases)
    EXPECT_EQ(coin_event::Press(c.level, c.row, c.collected, c.previous, c.paid), c.press)
        << c.what;
}

}  // namespace
