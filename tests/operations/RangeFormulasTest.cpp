/*
 * Checks what a range target is worth: a computed sum for money, the plain hedef for the other
 * kinds tried.
 */
#include <gtest/gtest.h>

#include <limits>

#include "operations/RangeFormulas.h"

namespace {

using range_formulas::TargetAmount;
using K = range_formulas::TuruNedir;

TEST(RangeFormulasTest, MoneyGrowsWithTheIncomeAndTheAgeAndOtherKindsAreTheirAmount) {
  struct Case {
    K kind;
    int hedef;
    double income;
    int age;
    double amount;
  };
  // Money is income times 50 times hedef, plus 3 per age, plus 200: the first case gives 1000 + 9
  // + 200 = 1209.
  const Case cases[] = {
      {K::Para, 2, 10, 3, 10 * 50 * 2 + 9 + 200},
      {K::Para, 1, 0, 1, 203},
      {K::Para, 12, 1e6, 5, 6e8 + 215},
      {K::Kristal, 5, 1e6, 5, 5},
      {K::Rozet, 25, 10, 3, 25},
      {K::PvpBilet, 2, 10, 3, 2},
      {K::Chest0, 1, 10, 3, 1},
      {K::Chest2, 1, 10, 3, 1},
      {K::Bomba, 0, 10, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_DOUBLE_EQ(TargetAmount(c.kind, c.hedef, c.income, c.age), c.amount);
  }
  const double most = std::numeric_limits<double>::max();
  // The multiplication overflows a double here, so the result has to be capped.
  EXPECT_EQ(TargetAmount(K::Para, 12, most, 5), most) << "an income beyond bounds stays finite";
}

}  // namespace
