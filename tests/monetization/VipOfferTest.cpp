/*
 * Runs the VIP bundle's offer in a booted game with a fake market: the home button opens it, the
 * purchase closes it, and the button then stays away, even after a visit to the shop.
 * GM::PageAcildi is the shared page lock, which refuses the offer while set and is expected to be
 * clear again once the bundle is owned. The second test covers a save whose tutorial is not done.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "monetization/VipPackOffer.h"
#include "monetization/VipRewards.h"
#include "monetization/inPurchase.h"
#include "tests/monetization/MarketRig.h"
#include "tests/support/PageQueries.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

const std::string kHome = "TopMiniCanvas/MiniButtons/VipOfferButton";

// The price label, read also while the offer is hidden.
std::string Price() {
  return engine::TheWorld().FindObjectOfType<VipPackOffer>(true)->_fiyat->text;
}

// Reads activeInHierarchy, so a button under a hidden parent counts as hidden too. The search
// includes inactive objects, which keeps the helper usable once the offer is put away.
bool HomeShown() {
  return engine::TheWorld()
      .FindObjectOfType<VipPackOffer>(true)
      ->_homeBtnOffer->activeInHierarchy();
}

TEST(VipOfferTest, TheOfferSellsTheBundleOnceThenClosesAndHidesItsButtons) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    // A new shop's hints hide the bottom bar until its first station grows.
    s.Set("EklentiKuruldu0", true);
  };
  setup.prepareMarket = [](engine::FakeMarket& m) {
    m.products.push_back({inPurchase::ViPPACK, engine::ProductType::NonConsumable, "9,99 €", 9.99,
                          "EUR", "de_DE", true});
  };
  TestGame game(setup);
  market_rig::LaunchToMarket(game);
  game.Advance(1);
  ASSERT_TRUE(HomeShown()) << "a finished tutorial shows the home button";
  // Stands in for another open page. The tap itself still succeeds, so the refusal shows only in
  // the panel staying hidden; the flag must be cleared before the second tap can open the offer.
  GM::PageAcildi = true;
  ASSERT_TRUE(game.Tap(kHome.substr(std::string("TopMiniCanvas/").size())));
  EXPECT_FALSE(Shown("VipOffer/Panel")) << "refused over another page";
  GM::PageAcildi = false;
  ASSERT_TRUE(game.Tap(kHome.substr(std::string("TopMiniCanvas/").size())));
  game.Advance(1.6);
  ASSERT_TRUE(Shown("VipOffer/Panel"));
  EXPECT_TRUE(GM::PageAcildi);
  const Lang& lang = Lang::Get();
  EXPECT_EQ(Text("VipOffer/Panel/Box/Title"), lang._vippakettitle());
  EXPECT_EQ(Text("VipOffer/Panel/Box/Bonus1"), vip_rewards::IncomeBonus(lang));
  EXPECT_EQ(Text("VipOffer/Panel/Box/Rewards/R6"), lang.unlimited());
  EXPECT_EQ(Text("VipOffer/Panel/Box/BuyButton/Price"), "9,99 €");

  ASSERT_TRUE(game.Tap("VipOffer/Panel/Box/BuyButton"));
  EXPECT_TRUE(Shown("VipOffer/Panel/Loading"));
  // The save key NoAds marks the delivery. The short advance after it lets the page react before
  // the loading cover and the panel are checked.
  game.RunUntil([] { return engine::SaveFile().Exists("NoAds"); }, 3, "the delivery");
  game.Advance(0.3);
  EXPECT_FALSE(Shown("VipOffer/Panel/Loading")) << "the market's answer ends the wait";
  EXPECT_FALSE(Shown("VipOffer/Panel")) << "an owned bundle closes its offer";
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(HomeShown());
  EXPECT_EQ(Price(), lang.joined());
  EXPECT_EQ(game.market().purchases.size(), 1u) << "bought once";

  // The shop's closing shows the offer's button only while the bundle is not owned.
  GM::PageAcildi = false;
  ASSERT_TRUE(game.Tap("BottomBar/MarketButton"));
  game.Advance(0.5);
  ASSERT_TRUE(game.Tap("Shop/Panel/CloseButton"));
  game.Advance(0.5);
  EXPECT_FALSE(HomeShown());
}

// The setup leaves GuideDone unset, and the label is read through the hidden offer, where it is
// expected to be still empty.
TEST(VipOfferTest, WithTheTutorialNotDoneTheHomeButtonAndPriceStayAway) {
  TestGame game;
  market_rig::LaunchToMarket(game);
  game.Advance(1);
  EXPECT_FALSE(HomeShown());
  EXPECT_EQ(Price(), "");
}

}  // namespace
