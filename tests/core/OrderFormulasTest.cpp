/*
 * Checks the order formulas at the edges of their inputs: waits, money, coins, units, the
 * countdown label and the giver's portraits. The money and coin tests pass their random factors in
 * as arguments, while the units and portrait tests queue whole numbers in a scripted source that
 * replaces the global one during the test. A queued number outside the range asked for throws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/OrderFormulas.h"
#include "engine/random/Random.h"

namespace {

namespace of = order_formulas;

// Scripted draws for the length of one test, whatever way it ends.
struct ScriptedDraws {
  engine::ScriptedRandom random;
  ScriptedDraws() { engine::Random::SetSource(&random); }
  ~ScriptedDraws() { engine::Random::SetSource(nullptr); }
};

TEST(OrderFormulasTest, TheWaitForNewOffersGrowsWithTheOrdersCompleted) {
  struct Case {
    int orders, countdown, completion;
  };
  // The rows fit 20 s per completed order, with the orders held to at least 1 and at most 18 for
  // the countdown or 12 for the completion: 13 orders give 260 and a capped 240. INT_MAX would
  // overflow if it were multiplied before the cap.
  for (const Case& c : {Case{0, 20, 20}, Case{1, 20, 20}, Case{5, 100, 100}, Case{12, 240, 240},
                        Case{13, 260, 240}, Case{15, 300, 240}, Case{18, 360, 240},
                        Case{19, 360, 240}, Case{-3, 20, 20}, Case{INT_MAX, 360, 240}}) {
    EXPECT_EQ(of::CountdownSeconds(c.orders), c.countdown) << c.orders;
    EXPECT_EQ(of::CompletionSeconds(c.orders), c.completion) << c.orders;
  }
}

TEST(OrderFormulasTest, OfferMoneyAtTheBoundsOfItsDraws) {
  struct Case {
    const char* what;
    bool advert;
    int product, units;
    double E, G;
    float r1, r2, card;
    double money;
  };
  const Case cases[] = {
      // With no income the money is the random part alone: [5580.8, 14649.6) for the ordinary
      // offers; the advert offer's float draw may reach its top.
      {"ordinary, lowest draws", false, 0, 3, 0, 0, 0.8f, 0.8f, 1, 6976.0 * double{0.8f}},
      {"ordinary, highest draws", false, 4, 5, 0, 0, 1.2f, 1.4f, 1, 10464.0 * double{1.4f}},
      {"advert, lowest draw", true, 0, 3, 0, 0, 0.5f, 1, 1, 13080},
      {"advert, highest draw", true, 2, 5, 0, 0, 1.2f, 1, 1, 31392},
      // 8720 × 0.9f is 7847.9998 in double, 7848 in single precision.
      {"the random part in single precision", false, 0, 3, 0, 0, 0.9f, 1, 1, 7848},
      {"ordinary with income and spending", false, 1, 4, 10, 2, 1, 1, 1, 16 + 8720 + 3110},
      {"advert with income and spending, a card of 1.5", true, 1, 4, 10, 2, 1, 1, 1.5f,
       (96 + 8720 + 3090) * 3 * 1.5},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(of::OfferMoney(c.advert, c.product, c.units, c.E, c.G, c.r1, c.r2, c.card),
                     c.money)
        << c.what;
  }
  EXPECT_GE(of::OfferMoney(false, 0, 3, 0, 0, 0.8f, 0.8f, 1), 5580.8);
  // The strict bound depends on the single-precision step: 8720 × 1.2f rounds to exactly 10464,
  // and 1.4f lies just under 1.4, giving about 14649.5998. Kept in double throughout, the product
  // would be about 14649.6003 and fail.
  EXPECT_LT(of::OfferMoney(false, 0, 3, 0, 0, 1.2f, 1.4f, 1), 14649.6);
  // Inputs this large would overflow a double, so the result has to stop at the largest finite
  // value.
  const double huge = of::OfferMoney(true, 3, 5, 1e308, 1e308, 1, 1, 3);
  EXPECT_TRUE(std::isfinite(huge));
  EXPECT_EQ(huge, std::numeric_limits<double>::max());
}

TEST(OrderFormulasTest, CoinsAtTheBoundsOfTheirDraw) {
  struct Case {
    bool advert;
    float r3, card;
    int coins;
  };
  // The rows fit 6 coins times r3, cut to a whole number (6.6 to 6, 13.2 to 13), with 65 more for
  // an advert. The advert row with card 0 shows that the card scales those 65 too.
  for (const Case& c :
       {Case{false, 1.1f, 1, 6}, Case{false, 2.2f, 1, 13}, Case{true, 1.1f, 1, 71},
        Case{true, 2.2f, 1, 78}, Case{false, 2.2f, 2, 26}, Case{true, 1.1f, 0, 0}}) {
    EXPECT_EQ(of::OfferCoins(c.advert, c.r3, c.card), c.coins) << c.advert << " " << c.r3;
  }
}

TEST(OrderFormulasTest, UnitsAreThreeBeforeTheTutorialAndADrawFromThreeToFiveAfter) {
  ScriptedDraws scripted;
  engine::ScriptedRandom& draws = scripted.random;
  EXPECT_EQ(of::Units(false), 3) << "no draw before the tutorial is done";
  draws.PushInt(3);
  EXPECT_EQ(of::Units(true), 3);
  draws.PushInt(5);
  EXPECT_EQ(of::Units(true), 5);  // the draw's range is [3, 6): a 6 would throw
  draws.PushInt(6);
  EXPECT_ANY_THROW(of::Units(true));
}

TEST(OrderFormulasTest, TheCountdownLabelReadsMinutesAndSecondsAndNeverBelowZero) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions are dropped, not rounded: 359.5 s reads as 5 minutes and 59 seconds. NaN is a case
  // of its own because ordered comparisons with it are false.
  for (const Case& c :
       {Case{0, "<sprite=4>00:00"}, Case{19.99, "<sprite=4>00:19"}, Case{60, "<sprite=4>01:00"},
        Case{359.5, "<sprite=4>05:59"}, Case{360, "<sprite=4>06:00"}, Case{-540, "<sprite=4>00:00"},
        Case{std::nan(""), "<sprite=4>00:00"}}) {
    EXPECT_EQ(of::CountdownText(c.seconds), c.text) << c.seconds;
  }
}

TEST(OrderFormulasTest, TheGiversPortraitsAreThreeDifferentOnesAndNeverTheLastValue) {
  ScriptedDraws scripted;
  engine::ScriptedRandom& draws = scripted.random;
  // The top of each range: from 0..3 the index 2, then 1 of [0, 2), then 0 of [0, 1).
  for (int at : {2, 1, 0})
    draws.PushInt(at);
  EXPECT_EQ(of::GiverPortraits(3), (std::array<int, 3>{2, 1, 0}));
  for (int at : {0, 0, 0})
    draws.PushInt(at);
  // Each draw indexes the portraits still left, which is why three zeros give three different
  // ones: taking 0 moves 1 to the front, then 2.
  EXPECT_EQ(of::GiverPortraits(6), (std::array<int, 3>{0, 1, 2}));
  // An index at the list's end, which holds the value naming no portrait, is outside the range.
  draws.PushInt(3);
  EXPECT_ANY_THROW(of::GiverPortraits(3));
}

}  // namespace
