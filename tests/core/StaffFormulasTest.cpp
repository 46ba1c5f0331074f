/*
 * Pins the prices for hiring staff and for opening and training desks to worked values. The
 * functions are called directly with plain numbers, without a game.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/StaffFormulas.h"

namespace {

namespace sf = staff_formulas;

// The price is (2.31^(2n) + 1) * 540, so one hired gives 6.3361 * 540 = 3421.49.
TEST(StaffFormulasTest, EmployeePricesByEmployeesHired) {
  struct Case {
    int hired;
    double price;
  };
  // The single-precision 2.31 widened: 2.309999942779541.
  for (const Case& c : {Case{0, 1080}, Case{1, 3421.49}, Case{2, 15915.94}, Case{3, 82587.54},
                        Case{4, 438353.87}}) {
    EXPECT_NEAR(sf::EmployeePrice(c.hired), c.price, 0.01) << c.hired;
  }
}

TEST(StaffFormulasTest, DeskPricesGrowWithTheAgeAndEndOnceEveryDeskIsOpen) {
  const std::array<double, sf::kMostDesks> base = {0, 100, 250, 500};
  struct Case {
    int open, age;
    double price;
  };
  // The open count indexes the base table: 3 open in age 2 costs 500 * 2. Past the last desk the
  // price is 0.
  for (const Case& c : {Case{1, 1, 100}, Case{2, 1, 250}, Case{3, 2, 1000}, Case{3, 5, 2500},
                        Case{4, 2, 0}, Case{5, 1, 0}}) {
    EXPECT_DOUBLE_EQ(sf::DeskPrice(base, c.open, c.age), c.price) << c.open << " in age " << c.age;
  }
}

// The price is (2.11^n + 1) * 15, so level 1 costs 3.11 * 15 = 46.65.
TEST(StaffFormulasTest, DeskLevelPricesByLevel) {
  struct Case {
    int level;
    double price;
  };
  // The single-precision 2.11 widened: 2.109999895095825.
  for (const Case& c :
       {Case{0, 30}, Case{1, 46.65}, Case{2, 81.78}, Case{5, 642.34}, Case{10, 26252.09}}) {
    EXPECT_NEAR(sf::DeskLevelPrice(c.level), c.price, 0.01) << c.level;
  }
}

}  // namespace
