/*
 * Runs autoplay::NextPurchase over a table of offers and money, comparing the name of the chosen
 * offer with the expected one. The helpers build the three kinds of offer the cases mix: plain
 * growth, a level marked paysMore, and one marked first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayChoice.h"

namespace {

using autoplay::Offer;

Offer Grows(const std::string& what, double price) {
  Offer o;
  o.what = what;
  o.price = price;
  return o;
}

Offer Level(const std::string& what, double price) {
  Offer o = Grows(what, price);
  o.paysMore = true;
  return o;
}

Offer First(const std::string& what, double price) {
  Offer o = Grows(what, price);
  o.first = true;
  return o;
}

struct Case {
  const char* name;
  std::vector<Offer> offers;
  double money;
  const char* expected;  // nullptr: nothing is bought
};

class NextPurchaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(NextPurchaseTest, ChoosesWhatTheShopGrowsByAndSavesForIt) {
  const Case& c = GetParam();
  const std::optional<Offer> chosen = autoplay::NextPurchase(c.offers, c.money);
  if (!c.expected) {
    // The streamed text is evaluated only when the expectation fails, which is when chosen holds a
    // value to read.
    EXPECT_FALSE(chosen) << chosen->what;
    return;
  }
  // Must be an ASSERT: it ends the test before the next line reads an empty optional.
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->what, c.expected);
}

const Offer kBuild = Grows("station 1 build", 2500);
const Offer kEmployee = Grows("employee 1", 3421);
// The two levels lie on either side of the share allowed while saving: beside the 2500 build and
// with 1000 in hand, 5 is accepted and 400 is not.
const Offer kCheapLevel = Level("station 0 level 3", 5);
const Offer kDearLevel = Level("station 0 level 40", 400);

// Offers are listed out of price order in the first case, so position can't decide: with 5000 both
// the 3421 employee and the 2500 build are affordable, and the build wins over the level at 5. In
// the first-station cases 400 buys nothing, although the parking place costs 20, while 600 covers
// the 500 build. Case names become test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Choices, NextPurchaseTest,
    ::testing::Values(Case{"TheCheapestGrowthBeforeACheaperLevel",
                           {kCheapLevel, kEmployee, kBuild},
                           5000,
                           "station 1 build"},
                      Case{"WhileSavingOnlyALevelThatCostsLittleBesideIt",
                           {kDearLevel, kCheapLevel, kBuild},
                           1000,
                           "station 0 level 3"},
                      Case{"WhileSavingNoLevelAboveItsShare", {kDearLevel, kBuild}, 1000, nullptr},
                      Case{"ALevelWhenNothingElseIsOffered",
                           {kDearLevel, kCheapLevel},
                           1000,
                           "station 0 level 3"},
                      Case{"NothingAffordable", {kCheapLevel, kBuild}, 2, nullptr},
                      Case{"AFreeEvolveFirst",
                           {Grows("station 0 evolve 10", 0), kBuild},
                           5000,
                           "station 0 evolve 10"},
                      Case{"OnlyTheFirstStationBeforeItStands",
                           {First("station 0 build", 500), Grows("parking place 0", 20)},
                           400,
                           nullptr},
                      Case{"TheFirstStationWhenAffordable",
                           {First("station 0 build", 500), Grows("parking place 0", 20)},
                           600,
                           "station 0 build"},
                      Case{"NoOffers", {}, 1e9, nullptr}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
