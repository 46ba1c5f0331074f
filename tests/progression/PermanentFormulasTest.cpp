/*
 * Pins the arithmetic behind the permanent upgrades as plain function calls, with no game running:
 * price, maximum and percentage text.
 */
#include <gtest/gtest.h>

#include "progression/PermanentFormulas.h"

namespace {

namespace pf = permanent_formulas;

TEST(PermanentFormulasTest, PricesGrowBySixALevelUpToTheMaximum) {
  struct Case {
    int start, level, price;
  };
  // The price is start + 6 x level, held at the largest int: 2147483000 + 1200 would overflow.
  for (const Case& c : {Case{10, 0, 10}, Case{10, 1, 16}, Case{10, 2, 22}, Case{15, 10, 75},
                        Case{2147483000, 200, 2147483647}})
    EXPECT_EQ(pf::Price(c.start, c.level), c.price) << c.start << " " << c.level;
  EXPECT_FALSE(pf::AtMaximum(5, 19, 100));
  EXPECT_TRUE(pf::AtMaximum(5, 20, 100));
  EXPECT_TRUE(pf::AtMaximum(25, 13, 300)) << "past it";
  EXPECT_EQ(pf::PercentText(2.5f, 3), "<color=#DB2977>7.5% </color>>> <color=#3DA41E>10%</color>");
}

}  // namespace
