#include <gtest/gtest.h>

#include <limits>

#include "collection/ChestFormulas.h"

namespace {

namespace cf = chest_formulas;

constexpr std::array<bool, 3> kAllCards{true, true, true};
constexpr std::array<bool, 4> kAllPieces{true, true, true, true};

TEST(ChestFormulasTest, ACardRollTakesTheFirstTierItFallsInAndTheFourthWeightNeverCounts) {
  const std::array<float, 4> w{70, 25, 5, 40};
  EXPECT_FLOAT_EQ(cf::CardRollTotal(w), 100) << "the fourth weight is not rolled over";
  struct Case {
    float roll;
    int tier;
  };
  const Case cases[] = {
      {0, 0},
      {69.9f, 0},
      {70, 0},  // a roll on a boundary takes the lower tier
      {70.1f, 1},
      {95, 1},
      {95.5f, 2},
      {100, 2},
      // A remainder a float leaves above every weight takes the last weighed tier.
      {100.0001f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(cf::CardTier(w, kAllCards, c.roll), c.tier);
  }
}

TEST(ChestFormulasTest, AnEmptyCardTierPassesItsDrawOnAndATierWithoutWeightIsNeverDrawn) {
  const std::array<float, 4> w{70, 25, 5, 0};
  struct Case {
    std::array<bool, 3> stocked;
    float roll;
    int tier;
  };
  const Case cases[] = {
      {{false, true, true}, 10, 1},   // no rare card: the next tier up
      {{true, false, true}, 80, 2},   // no epic card
      {{true, true, false}, 98, 1},   // the last tier passes back to the nearest lower one
      {{true, false, false}, 98, 0},  // and further down
      {{false, false, true}, 0, 2},  {{false, false, false}, 50, -1},  // nothing to draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(cf::CardTier(w, c.stocked, c.roll), c.tier);
  }
  // A roll of 0 does not take a tier that weighs nothing.
  EXPECT_EQ(cf::CardTier({0, 30, 10, 0}, kAllCards, 0), 1);
  EXPECT_EQ(cf::CardTier({0, 0, 0, 5}, kAllCards, 0), -1) << "no weighed tier";
}

TEST(ChestFormulasTest, AnEventChestRollWalksFourRaritiesAndPassesAnEmptyOneOn) {
  const std::array<float, 4> w{28, 40, 30, 2};
  constexpr std::array<bool, 4> all{true, true, true, true};
  struct Case {
    std::array<bool, 4> stocked;
    float roll;
    int tier;
  };
  const Case cases[] = {
      {all, 0, 0},
      {all, 28, 0},  // a boundary takes the lower rarity
      {all, 28.01f, 1},
      {all, 68, 1},
      {all, 98, 2},
      {all, 98.01f, 3},
      {all, 100, 3},
      {all, 100.0001f, 3},  // a remainder above every weight takes the last weighed one
      {{true, true, false, true}, 90, 3},   // no legendary card: the next rarity that has one
      {{true, true, false, false}, 90, 1},  // and back down from the last
      {{true, true, true, false}, 99, 2},   // no exclusive card
      {{false, false, false, false}, 50, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(cf::EventCardTier(w, c.stocked, c.roll), c.tier);
  }
}

TEST(ChestFormulasTest, AnEquipmentRollPicksItsQualityByTheChestsThresholds) {
  struct Case {
    const cf::PieceChest* chest;
    int roll;
    int quality;
  };
  const Case cases[] = {
      // Normal chest 30, 5, 1: a roll never below 1 never reaches legendary.
      {&cf::kNormalChest, 1, 2},
      {&cf::kNormalChest, 4, 2},
      {&cf::kNormalChest, 5, 1},
      {&cf::kNormalChest, 29, 1},
      {&cf::kNormalChest, 30, 0},
      {&cf::kNormalChest, 99, 0},
      // Golden chest 45, 30, 3.
      {&cf::kGoldenChest, 1, 3},
      {&cf::kGoldenChest, 2, 3},
      {&cf::kGoldenChest, 3, 2},
      {&cf::kGoldenChest, 29, 2},
      {&cf::kGoldenChest, 30, 1},
      {&cf::kGoldenChest, 44, 1},
      {&cf::kGoldenChest, 45, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chest->pieces << " pieces, roll " << c.roll);
    EXPECT_EQ(cf::PieceQuality(*c.chest, kAllPieces, c.roll), c.quality);
  }
  EXPECT_EQ(cf::kNormalChest.pieces, 3);
  EXPECT_EQ(cf::kGoldenChest.pieces, 6);
}

TEST(ChestFormulasTest, AnEmptyEquipmentPoolPassesItsDrawToTheNextThatHoldsAPiece) {
  EXPECT_EQ(cf::PieceQuality(cf::kGoldenChest, {true, true, false, true}, 10), 3);
  EXPECT_EQ(cf::PieceQuality(cf::kGoldenChest, {true, true, true, false}, 1), 2);
  EXPECT_EQ(cf::PieceQuality(cf::kNormalChest, {false, false, true, false}, 99), 2);
  EXPECT_EQ(cf::PieceQuality(cf::kNormalChest, {false, false, false, false}, 50), -1);
}

TEST(ChestFormulasTest, TheMoneyExtraIsTenTimesSecondsOfIncomeAndAtLeast250) {
  EXPECT_DOUBLE_EQ(cf::MoneyExtra(0, 11.11f), 250);
  EXPECT_NEAR(cf::MoneyExtra(100, 4.4f), 4650, 1e-3);
  EXPECT_DOUBLE_EQ(cf::MoneyExtra(std::numeric_limits<double>::max(), 11.11f),
                   std::numeric_limits<double>::max());
}

}  // namespace
