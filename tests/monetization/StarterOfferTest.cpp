/*
 * Checks the starter pack's offer from its price text to its purchase. The first test calls
 * StarterFormerPrice directly. The second boots a game with the guide done and a fake market that
 * lists the pack, opens the offer from the home button, buys, and expects ownership to close the
 * page and hide the button. The save key StarterPack is the sign that the purchase was delivered.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/PriceTextFormulas.h"
#include "monetization/inPurchase.h"
#include "tests/monetization/MarketRig.h"
#include "tests/support/PageQueries.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

TEST(StarterOfferTest, TheFormerPriceKeepsTheMarketsCurrencyAndDecimalMark) {
  struct Case {
    const char* text;
    double price;
    const char* former;
  };
  // The former price is 2.2 times the current one with two decimals: 4.99 gives 10.978, shown as
  // 10.98. The grouping mark is dropped, so 1.234,50 becomes 2715,90, and a text without digits
  // comes back unchanged.
  const Case cases[] = {
      {"$4.99", 4.99, "$10.98"},
      {"4,99 €", 4.99, "10,98 €"},
      {"US$4.99", 4.99, "US$10.98"},
      {"1.234,50 kr", 1234.5, "2715,90 kr"},
      {"?", 0, "?"},
      {"..", 0, ".."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(price_texts::StarterFormerPrice(c.text, c.price), c.former) << c.text;
}

TEST(StarterOfferTest, TheOfferSellsThePackOnceAndThenClosesAndHidesItsButton) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("GuideDone", true); };
  setup.prepareMarket = [](engine::FakeMarket& m) {
    m.products.push_back({inPurchase::STARTPACK, engine::ProductType::NonConsumable, "4,99 €", 4.99,
                          "EUR", "de_DE", true});
  };
  TestGame game(setup);
  market_rig::LaunchToMarket(game);
  game.Advance(1);
  const std::string home = "TopMiniCanvas/MiniButtons/StarterOfferButton";
  ASSERT_TRUE(game.Tap(home.substr(std::string("TopMiniCanvas/").size())));
  game.Advance(2.2);
  ASSERT_TRUE(Shown("StarterOffer/Panel"));
  EXPECT_TRUE(OneTimeOffer::BuGunStarterAcildi);
  EXPECT_EQ(Text("StarterOffer/Panel/Box/Title"), Lang::Get().starterpacktitle());
  EXPECT_EQ(Text("StarterOffer/Panel/Box/BuyButton/Price"), "4,99 €");
  EXPECT_EQ(Text("StarterOffer/Panel/Box/FormerPrice"), "10,98 €");

  ASSERT_TRUE(game.Tap("StarterOffer/Panel/Box/BuyButton"));
  EXPECT_TRUE(Shown("StarterOffer/Panel/Loading"));
  game.RunUntil([] { return engine::SaveFile().Exists("StarterPack"); }, 3, "the delivery");
  // The focus event is raised by hand once the pack is saved, and the checks below read the page
  // after it.
  engine::TheWorld().FindObjectOfType<OneTimeOffer>()->OnApplicationFocus(true);
  game.Advance(0.2);
  EXPECT_FALSE(Shown("StarterOffer/Panel")) << "an owned pack closes its offer";
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(engine::Find(home) && engine::Find(home)->activeInHierarchy());
  EXPECT_EQ(engine::TheWorld().FindObjectOfType<OneTimeOffer>()->_fiyat->text,
            Lang::Get().satinalindi());
}

}  // namespace
