/*
 * Pins the number rules of equipment: quality index to value, level and value to profit, fodder to
 * experience, and experience to levels.
 */
#include <gtest/gtest.h>

#include "collection/ItemFormulas.h"

namespace {

namespace itf = item_formulas;

TEST(ItemFormulasTest, QualityValuesProfitAndTheExperienceABurnGives) {
  EXPECT_EQ(itf::KaliteDegeri(0), 1);
  EXPECT_EQ(itf::KaliteDegeri(1), 3);
  EXPECT_EQ(itf::KaliteDegeri(2), 7);
  EXPECT_EQ(itf::KaliteDegeri(3), 12);
  EXPECT_FLOAT_EQ(itf::Profit(1, 1), 1);
  EXPECT_NEAR(itf::Profit(1, 12), 14.6, 0.05);
  EXPECT_FLOAT_EQ(itf::Profit(0, 12), 0);
  // Level times quality value plus 1: 5 x 7 + 1 = 36.
  EXPECT_EQ(itf::VerdigiExp(5, 7), 36) << "a level-5 epic piece";
  EXPECT_EQ(itf::VerdigiExp(1, 1), 2);
}

TEST(ItemFormulasTest, ExperienceBeyondTheSquareOfTheLevelRaisesItAndCarriesTheRest) {
  struct Case {
    int level;
    float exp;
    int toLevel;
    float rest;
    int steps;
  };
  const Case cases[] = {
      {1, 4, 2, 3, 1},  // 4 > 1: level 2 with 3, and 3 <= 4 stops
      {1, 1, 1, 1, 0},  // exactly the square is not beyond it
      {10, 100, 10, 100, 0}, {10, 100.5f, 11, 0.5f, 1},
      {1, 15, 4, 1, 3},  // 15 - 1 = 14 > 4, 14 - 4 = 10 > 9, 1 <= 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " exp " << c.exp);
    const itf::Levelled out = itf::ApplyExp(c.level, c.exp);
    EXPECT_EQ(out.level, c.toLevel);
    EXPECT_FLOAT_EQ(out.exp, c.rest);
    EXPECT_EQ(out.steps, c.steps);
  }
  // Experience beyond a million is cut to a million at the first step.
  const itf::Levelled huge = itf::ApplyExp(2, 2e6f);
  // Level 2 first takes its 4 from 2,000,000, and the remaining 1,999,996 is cut to a million at
  // level 3. From there both runs are the same, so the first has one step more. Cutting before the
  // subtraction would leave 999,996 instead.
  const itf::Levelled cut = itf::ApplyExp(3, itf::kMostExp);
  EXPECT_EQ(huge.level, cut.level);
  EXPECT_FLOAT_EQ(huge.exp, cut.exp);
  EXPECT_EQ(huge.steps, cut.steps + 1);
  EXPECT_LE(huge.exp, itf::MaxExp(huge.level));
}

}  // namespace
