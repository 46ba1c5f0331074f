#include <gtest/gtest.h>

#include <climits>

#include "core/OfficeFormulas.h"

namespace {

namespace off = office_formulas;

TEST(OfficeFormulasTest, ThePriceOfAPiecesNextStep) {
  struct Case {
    int level, base, number, price;
  };
  for (const Case& c : {
           // A buy costs 2n + 3, whatever the base: 3 for piece 0, 13 for piece 5, 17 for 7.
           Case{0, 4, 0, 3},
           Case{0, 9, 5, 13},
           Case{0, 5, 7, 17},
           // L·B·L + 2n + ⌊B^(0.51·L)⌋ + 2: 4 + 0 + ⌊2.03⌋ + 2.
           Case{1, 4, 0, 8},
           // 96 + 6 + ⌊38.69⌋ + 2.
           Case{4, 6, 3, 142},
           // A power beyond every wallet is clamped, never an overflow.
           Case{10000, 1000, 7, INT_MAX},
           Case{1000000, 1000000, 1000000, INT_MAX},
       }) {
    EXPECT_EQ(off::Price(c.level, c.base, c.number), c.price)
        << c.level << " " << c.base << " " << c.number;
  }
}

TEST(OfficeFormulasTest, BonusAndStage) {
  EXPECT_EQ(off::Bonus(0), 5);
  EXPECT_EQ(off::Bonus(4), 25);
  struct Case {
    int index, maxLevel, stage;
  };
  for (const Case& c :
       {Case{-1, 4, 0}, Case{0, 4, 0}, Case{1, 4, 1}, Case{4, 4, 4}, Case{5, 4, 4}}) {
    EXPECT_EQ(off::Stage(c.index, c.maxLevel), c.stage) << c.index;
  }
}

}  // namespace
