/*
 * Checks the station formulas as plain functions of their arguments, with no game, scene or save
 * involved. Expected values are worked out in the tests by separate expressions, mostly in double
 * precision from the same widened float constants the formulas receive. The tables cover ordinary
 * inputs as well as the limits: floors, clamps, numbers out of range and results too large for an
 * int or a double.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/StationFormulas.h"

namespace {

namespace sf = station_formulas;

// The single-precision constants as the game widens them.
const double k107 = 1.07f;    // 1.0700000524520874
// An expectation built from the double 0.2 would be off by about 1.5e-8 of its size, far more than
// the 1e-12 that EXPECT_CLOSE allows.
const double kPoint2 = 0.2f;  // 0.20000000298023224

// Powers come from repeated squaring, so they may differ from std::pow in the last few bits.
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR((actual), (expected), std::abs(expected) * 1e-12)

// Stations 0 to 10 take 5 seconds plus 5 for each number, so station 3 takes 20. A number outside
// that range gives 5, and a rental takes 60 whatever its number.
TEST(StationFormulasTest, BasePreparationTimeByStationNumber) {
  struct Case {
    bool rental;
    int number;
    float seconds;
  };
  for (const Case& c :
       {Case{false, 0, 5}, Case{false, 1, 10}, Case{false, 3, 20}, Case{false, 10, 55},
        Case{false, 11, 5}, Case{false, -1, 5}, Case{true, 0, 60}, Case{true, 4, 60}}) {
    EXPECT_EQ(sf::BaseCooldown(c.rental, c.number), c.seconds)
        << c.number << " rental " << c.rental;
  }
}

TEST(StationFormulasTest, PreparationTimeWithSpeedLevelsBoostersPromotionAndRental) {
  struct Case {
    const char* what;
    sf::PreparationInputs in;
    float seconds;
  };
  // Fills in the base time and speed level and leaves the other inputs at their defaults, so a
  // case differs just in what it sets afterwards.
  auto with = [](float base, int s) {
    sf::PreparationInputs in;
    in.baseCooldown = base;
    in.speedLevel = s;
    return in;
  };
  std::vector<Case> cases;
  // Each speed level takes off 0.2 seconds: 10 - 25 * 0.2 = 5, and 45 levels leave 1. At level 60
  // the result would be -2, which the floor lifts to 1.
  cases.push_back({"10 s station at speed level 25", with(10, 25), 5.f});
  cases.push_back({"10 s station at speed level 45", with(10, 45), 1.f});
  cases.push_back({"the floor of 1 s", with(10, 60), 1.f});
  auto boosted = with(10, 0);
  boosted.speedBooster = 2;
  cases.push_back({"speed booster 2", boosted, 5.f});
  auto token = with(13, 0);
  token.bonusToken30Percent = 1.3f;
  cases.push_back({"the +30 % token alone divides by 1.3", token, 13.f / 1.3f});
  // The two are summed before dividing: 12 / (2 + 1.3), about 3.64 seconds, and not 12 / 2 / 1.3.
  auto both = with(12, 0);
  both.speedBooster = 2;
  both.bonusToken30Percent = 1.3f;
  cases.push_back({"booster and token add up", both, 12.f / 3.3f});
  auto bonus = with(10, 0);
  bonus.ozelbolen = 20;
  cases.push_back({"20 % off for the employees' bonus", bonus, 8.f});
  // 5 - 30 * 0.2 is -1, raised to the floor of 1 and then halved by the booster. A floor applied
  // last would give 1 instead of 0.5.
  auto belowFloor = with(5, 30);
  belowFloor.speedBooster = 2;
  cases.push_back({"the floor comes before the boosters", belowFloor, 0.5f});
  auto promoted = with(20, 0);
  promoted.promoted = true;
  cases.push_back({"the promoted station works twice as fast", promoted, 10.f});
  // The card's 1.1 takes 10 % of the base time off: 60 - (66 - 60) = 54. The promoted flag is set
  // to show that it changes nothing for a rental.
  auto rental = with(60, 0);
  rental.rental = true;
  rental.kartKiralikAracHizi = 1.1f;
  rental.promoted = true;
  cases.push_back(
      {"a rental: the card shortens it, the promotion never", rental, 60.f - (60.f * 1.1f - 60.f)});
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(sf::PreparationTime(c.in), c.seconds) << c.what;
}

TEST(StationFormulasTest, MilestoneStepsAndThePowerOfTwoFactor) {
  // These are distances between milestones, not levels: added up they give 10, 25, 50, 100, 150
  // and so on by 50.
  const int steps[] = {10, 15, 25, 50, 50, 50, 50, 50, 50};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(sf::MilestoneStep(i), steps[i]) << i;
  EXPECT_EQ(sf::MilestoneStep(40), 50);

  struct Case {
    int m, factor;
  };
  // 2 to the power 31 no longer fits an int, so from there on the factor stays at INT_MAX. A
  // negative count gives 1.
  for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{1, 2}, Case{10, 1024}, Case{30, 1073741824},
                        Case{31, INT_MAX}, Case{40, INT_MAX}}) {
    EXPECT_EQ(sf::PowerOfTwoFactor(c.m), c.factor) << c.m;
  }
}

// The sale is (B + B * K^n + n) * 2^m * stage * card. With B 4, level 10 and one evolve that is (4
// + 7.87 + 10) * 2, about 43.74; at level 0 the power is 1, which leaves 4 + 4 = 8.
TEST(StationFormulasTest, SaleBaseWidensTheSinglePrecisionTuning) {
  struct Case {
    double B;
    int n, m;
    int stage;
    float kart;
    double expected;
  };
  const double p10 = std::pow(k107, 10);
  const double p100 = std::pow(k107, 100);
  for (const Case& c : {
           Case{4, 0, 0, 1, 1.f, 8},
           Case{4, 10, 1, 1, 1.f, (4 + 4 * p10 + 10) * 2},
           Case{1e6, 100, 0, 3, 1.2f, (1e6 + 1e6 * p100 + 100) * 3 * static_cast<double>(1.2f)},
           Case{4, 0, 30, 1, 1.f, 8.0 * 1073741824},
           Case{4, 0, 31, 1, 1.f, 8.0 * INT_MAX},
           Case{4, 0, 40, 1, 1.f, 8.0 * INT_MAX},
       }) {
    EXPECT_CLOSE(sf::SaleBase(c.B, c.n, c.m, 1.07f, c.stage, c.kart), c.expected)
        << "B " << c.B << " n " << c.n << " m " << c.m;
  }
  // K is the float 1.07 widened, not the double 1.07: at level 100 the two differ in the 6th digit.
  EXPECT_GT(
      std::abs(sf::SaleBase(1e6, 100, 0, 1.07f, 1, 1.f) - (1e6 + 1e6 * std::pow(1.07, 100) + 100)),
      1.0);
}

TEST(StationFormulasTest, SaleMultiplierClampsTheBoostersAndAddsTheWornPieces) {
  struct Case {
    const char* what;
    sf::SaleBoosts b;
    double value, expected;
  };
  sf::SaleBoosts none;
  sf::SaleBoosts many;
  many.kazancBooster = 3;
  many.cookieKazanc = 2;
  many.bonusToken2x = 10;
  many.bonusToken5x = 30;
  sf::SaleBoosts seven;
  seven.kazancBooster = 2;
  seven.bonusToken5x = 5;
  // The worn bonuses are added together, not multiplied: 1 + 0.10 + 0.05 + 0.5 = 1.65, so 100
  // becomes 165.
  sf::SaleBoosts worn;
  worn.kafalik = 10;
  worn.gogusluk = 5;
  worn.vippack = 1;
  for (const Case& c :
       {Case{"no booster counts as 1", none, 100, 100},
        Case{"a sum of 45 counts as 40", many, 100, 4000}, Case{"a sum of 7", seven, 100, 700},
        Case{"head 10 %, body 5 %, the pack half again", worn, 100, 165}}) {
    EXPECT_DOUBLE_EQ(sf::SaleMultiplier(c.b, c.value), c.expected) << c.what;
  }
  EXPECT_EQ(sf::BoosterFactor(none), 1.f);
  EXPECT_EQ(sf::BoosterFactor(many), 40.f);
}

// Both prices have the form base + base * growth^x + level. For a level price the base is a fifth
// of the given value and x is the level; for a speed price x is the level squared, so level 3 uses
// the 9th power and level 40 the 1600th.
TEST(StationFormulasTest, LevelAndSpeedPrices) {
  const double h = 1.109f;
  EXPECT_DOUBLE_EQ(sf::LevelPrice(4, 0, 1.109f), kPoint2 * 4 + kPoint2 * 4);
  EXPECT_CLOSE(sf::LevelPrice(4, 12, 1.109f), kPoint2 * 4 + kPoint2 * 4 * std::pow(h, 12) + 12);

  const double d = 1.006f;
  EXPECT_DOUBLE_EQ(sf::SpeedPrice(20, 0, 1.006f), 40);
  EXPECT_CLOSE(sf::SpeedPrice(20, 3, 1.006f), 20 + 20 * std::pow(d, 9) + 3);
  EXPECT_CLOSE(sf::SpeedPrice(20, 40, 1.006f), 20 + 20 * std::pow(d, 1600) + 40);
  // The square of the speed level no longer fits 32 bits: the price is out of reach, not cheap.
  EXPECT_GT(sf::SpeedPrice(20, 50000, 1.006f), 1e300);
}

// Income is the sale divided by the preparation time plus 10 seconds, and then by 6: 60 / 15 / 6
// is about 0.67. Spending is the price divided by the second argument and by 7: 70 / 2 / 7 = 5.
TEST(StationFormulasTest, PerSecondEstimates) {
  EXPECT_DOUBLE_EQ(sf::IncomePerSecond(60, 5), 60.0 / 15 / 6);
  // The + 10 is a single-precision sum.
  EXPECT_DOUBLE_EQ(sf::IncomePerSecond(60, 0.1f), 60.0 / static_cast<double>(0.1f + 10.f) / 6);
  EXPECT_DOUBLE_EQ(sf::UpgradeSpendPerSecond(70, 2), 5);
}

}  // namespace

// A runaway level or growth base saturates at the largest finite amount instead of becoming
// infinite, so money computed from it can still be saved and shown.
TEST(StationFormulasTest, RunawayAmountsStayFinite) {
  constexpr double kMost = std::numeric_limits<double>::max();
  struct Case {
    const char* what;
    double value;
  };
  sf::SaleBoosts boosts;
  boosts.bonusToken5x = 40;
  const Case cases[] = {
      {"a sale at level 2000 with a base of 1.5", sf::SaleBase(10, 2000, 0, 1.5f, 1, 1)},
      {"a sale at the highest level and every evolve", sf::SaleBase(10, INT_MAX, 40, 3.f, 14, 2)},
      {"the multiplier of the largest sale", sf::SaleMultiplier(boosts, kMost)},
      {"a level price past every level", sf::LevelPrice(10, INT_MAX, 1.3f)},
      {"a speed price past every level", sf::SpeedPrice(10, INT_MAX, 1.3f)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(std::isfinite(c.value)) << c.what;
    EXPECT_GT(c.value, 0) << c.what;
  }
  // 1.5 to the power 2000 is about 10^352, beyond the largest double of about 1.8 * 10^308, so the
  // result is exactly that largest value.
  EXPECT_EQ(sf::SaleBase(10, 2000, 0, 1.5f, 1, 1), kMost);
}
