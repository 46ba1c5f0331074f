/*
 * Pins the card cost formulas to literal numbers, so a changed formula fails at the exact level or
 * rarity that differs.
 */
#include <gtest/gtest.h>

#include "collection/CardFormulas.h"

namespace {

namespace cf = card_formulas;

TEST(CardFormulasTest, CopiesForTheNextLevelGrowFromOneToNinetySix) {
  const int expected[] = {1, 2, 4, 6, 9, 14, 20, 29, 43, 64, 96};
  // Includes the top level itself, unlike the coin loop below, which stops one short of it.
  for (int level = 0; level <= cf::kMaxLevel; ++level)
    EXPECT_EQ(cf::MaxExp(level), expected[level]) << "level " << level;
}

TEST(CardFormulasTest, SpecialCoinsForTheNextLevelAndTwelveMorePerRarity) {
  const int rare[] = {15, 107, 218, 393, 785, 1909, 5503, 17434, 57499, 192519};
  for (int level = 0; level < cf::kMaxLevel; ++level) {
    EXPECT_EQ(cf::McoinCost(0, level), rare[level]) << "level " << level;
    for (int rarity = 1; rarity < cf::kRarities; ++rarity)
      EXPECT_EQ(cf::McoinCost(rarity, level), rare[level] + 12 * rarity) << rarity;
  }
}

TEST(CardFormulasTest, BadgeCoinsForTheNextOperationLevelStayWithinOneAndThreeHundred) {
  struct Case {
    int operationLevel, rarity, cost;
  };
  // The rows fit 11 * (level + rarity) + 2 held within 1 to 300: level 28 would give 310, -5 would
  // give -53, and the last row would overflow an int.
  const Case cases[] = {{1, 0, 13},   {1, 1, 24},    {1, 2, 35}, {1, 3, 46}, {27, 0, 299},
                        {28, 0, 300}, {100, 3, 300}, {0, 0, 2},  {-5, 0, 1}, {2147483647, 3, 300}};
  for (const Case& c : cases)
    EXPECT_EQ(cf::RozetCost(c.operationLevel, c.rarity), c.cost)
        << c.operationLevel << " / " << c.rarity;
}

}  // namespace
