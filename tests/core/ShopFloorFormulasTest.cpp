/*
 * Checks the shop floor's price, time and chance formulas against small tables of worked cases.
 * The functions take plain numbers and return plain numbers, so no game, save file or random
 * source is set up. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ShopFloorFormulas.h"

namespace {

namespace sff = shop_floor_formulas;

TEST(ShopFloorFormulasTest, ParkingPlacePrices) {
  const double g = 1.27f;  // the single-precision constant as the game widens it
  struct Case {
    int places;
    double price;
  };
  // The price is (g^(2n) * n + 1) * 20 for n places, so one place gives (1.6129 + 1) * 20 =
  // 52.258. The tolerance scales with the price because the last cases are huge.
  for (const Case& c :
       {Case{0, 20}, Case{1, (g * g + 1) * 20}, Case{2, (std::pow(g, 4) * 2 + 1) * 20},
        Case{10, (std::pow(g, 20) * 10 + 1) * 20}, Case{119, (std::pow(g, 238) * 119 + 1) * 20}}) {
    EXPECT_NEAR(sff::ParkingPrice(c.places), c.price, c.price * 1e-12) << c.places;
  }
  EXPECT_NEAR(sff::ParkingPrice(1), 52.258, 1e-4) << "the second place";
}

TEST(ShopFloorFormulasTest, BusUpgradePricesAndInterval) {
  // The price follows (1.75^n + 1) * 160, so level 1 gives 2.75 * 160 = 440 and level 0 gives 2 *
  // 160.
  EXPECT_DOUBLE_EQ(sff::BusUpgradePrice(1), 440);
  EXPECT_DOUBLE_EQ(sff::BusUpgradePrice(2), (1.75 * 1.75 + 1) * 160);
  EXPECT_DOUBLE_EQ(sff::BusUpgradePrice(0), 320);
  struct Case {
    float seconds, card, interval;
  };
  // The card takes its excess over 1 off the interval instead of dividing it: 60 * (2 - 1.1) = 54.
  for (const Case& c :
       {Case{60, 1, 60}, Case{60, 1.1f, 54}, Case{59.8f, 1, 59.8f}, Case{10, 1.5f, 5}}) {
    EXPECT_NEAR(sff::BusInterval(c.seconds, c.card), c.interval, 1e-4)
        << c.seconds << " " << c.card;
  }
  EXPECT_EQ(60.f - sff::kBusUpgradeStep, 59.8f) << "the first upgrade, in single precision";
}

TEST(ShopFloorFormulasTest, DeskServiceTimeWithLevelBoostersAndCard) {
  struct Case {
    const char* what;
    int level;
    float booster, token, card, seconds;
  };
  // The base is 15 s less 0.2 s a level. Booster and token are summed into one divisor, and a sum
  // of 0 divides nothing.
  for (const Case& c :
       {Case{"level 1", 1, 0, 0, 1, 14.8f}, Case{"level 0", 0, 0, 0, 1, 15},
        Case{"level 10", 10, 0, 0, 1, 13}, Case{"speed booster 2", 1, 2, 0, 1, 7.4f},
        Case{"+30 % token", 1, 0, 1.3f, 1, 14.8f / 1.3f},
        Case{"booster and token add up", 1, 2, 1.3f, 1, 14.8f / 3.3f},
        Case{"cashier card 1.2", 1, 0, 0, 1.2f, 11.84f},
        Case{"all three", 1, 2, 0, 1.2f, 7.4f * 0.8f}}) {
    EXPECT_NEAR(sff::DeskServiceTime(c.level, c.booster, c.token, c.card), c.seconds, 1e-4)
        << c.what;
  }
}

TEST(ShopFloorFormulasTest, EmployeeRunSpeed) {
  EXPECT_FLOAT_EQ(sff::EmployeeRunSpeed(0, 0, 1), 5);
  EXPECT_FLOAT_EQ(sff::EmployeeRunSpeed(0, 20, 1), 6);
  EXPECT_FLOAT_EQ(sff::EmployeeRunSpeed(0, 20, 1.5f), 9);
  EXPECT_FLOAT_EQ(sff::EmployeeRunSpeed(1, 0, 1), 6) << "a saved run speed adds to the 5 m/s";
}

TEST(ShopFloorFormulasTest, APercentageRollSucceedsWhenTheChanceIsAboveTheDraw) {
  struct Case {
    float chance;
    int draw;
    bool succeeds;
  };
  // The comparison is strict, so an equal draw fails: 5 against 5 loses, 4.5 against 4 wins.
  for (const Case& c :
       {Case{0, 1, false}, Case{5, 4, true}, Case{5, 5, false}, Case{4.5f, 4, true},
        Case{99, 98, true}, Case{99, 99, false}, Case{99.5f, 99, true}, Case{100, 99, true}}) {
    EXPECT_EQ(sff::RollSucceeds(c.chance, c.draw), c.succeeds) << c.chance << " vs " << c.draw;
  }
}

}  // namespace
