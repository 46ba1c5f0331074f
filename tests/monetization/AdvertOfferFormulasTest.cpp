#include "monetization/AdvertOfferFormulas.h"

#include <gtest/gtest.h>

namespace {

namespace ao = advert_offers;

TEST(AdvertOfferFormulasTest, TheOffersAmountsFromTheBonusesAndTheEstimates) {
  struct Case {
    float P, K, A;
    double I, U;
    int panelCrystals;
    double cash;
    const char* panelFactor;
    int iconCrystals;
    const char* iconFactor;
    int walker;
  };
  const Case cases[] = {
      // Neutral: 35 crystals, 3 × 165000, x3 on the card and x2 on the icon, 20 for the walker.
      {0, 1, 1, 0, 0, 35, 495000, "3", 35, "2", 20},
      // The estimates: B = (U × 60 + 165000 + I × 300) × 3.
      {0, 1, 1, 100, 10, 35, (600 + 165000 + 30000) * 3.0, "3", 35, "2", 20},
      // The remote multiplier scales the cash only.
      {0, 1, 2.5f, 0, 0, 35, 495000 * 2.5, "3", 35, "2", 20},
      // Permanent bonus 50 %: ⌊17.5⌋ = 17 more crystals, cash × 1.5, factors + 1.
      {50, 1, 1, 0, 0, 52, 742500, "4", 52, "3", 30},
      // The card multiplies the panel's crystals, cash and factor, never the icons'.
      {50, 1.5f, 1, 0, 0, 78, 1113750, "6", 52, "3", 30},
      {25, 1.2f, 1, 0, 0, 51, 495000 * 1.2 * 1.25, "4.2", 43, "2.5", 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.P << " K " << c.K << " A " << c.A);
    EXPECT_EQ(ao::PanelCrystals(c.P, c.K), c.panelCrystals);
    EXPECT_NEAR(ao::Cash(c.P, c.K, c.A, c.I, c.U), c.cash, c.cash * 1e-6);
    EXPECT_EQ(ao::OneDecimal(ao::PanelEarningsFactor(c.P, c.K)), c.panelFactor);
    EXPECT_EQ(ao::IconCrystals(c.P), c.iconCrystals);
    EXPECT_EQ(ao::OneDecimal(ao::IconEarningsFactor(c.P)), c.iconFactor);
    EXPECT_EQ(ao::WalkerCrystals(c.P), c.walker);
  }
}

TEST(AdvertOfferFormulasTest, TheOneDecimalFormAndTheAdvertButtonRule) {
  EXPECT_EQ(ao::OneDecimal(3), "3");
  EXPECT_EQ(ao::OneDecimal(3.5f), "3.5");
  EXPECT_EQ(ao::OneDecimal(0.5f), ".5");
  EXPECT_EQ(ao::OneDecimal(0), "");
  EXPECT_EQ(ao::OneDecimal(3.96f), "4");
  EXPECT_EQ(ao::AdvertButtonText("Get it", false, 0), "<sprite=2>Get it");
  EXPECT_EQ(ao::AdvertButtonText("Get it", false, 3), "<sprite=7>Get it");
  EXPECT_EQ(ao::AdvertButtonText("Get it", true, 3), "Get it") << "adverts removed";
}

}  // namespace
