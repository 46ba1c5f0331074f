/*
 * Launches the game with a chosen bank balance and checks the crystal bank's panel inside the
 * station page, from its bar through the purchase view to the thanks. The fixture seeds a save and
 * a market product, waits for the market's set-up, and then drives the page by taps on interface
 * paths. Results are read from three places: the interface, the GameManager statics and the save
 * file. Launch has to run before the other helpers, since they work on the game it creates. The
 * statics can be changed while the station page is closed, and the next opening shows them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "monetization/BankaUi.h"
#include "monetization/inPurchase.h"
#include "tests/monetization/MarketRig.h"
#include "tests/support/PageQueries.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kPage = "EklentiUpgPage";
const std::string kBank = kPage + "/Upgrade/Bank";
const std::string kPurchase = kPage + "/BankPurchase";
const std::string kThanks = kPage + "/BankThanks";

class BankaUiTest : public ::testing::Test {
 protected:
  // Seeds the save before the game starts, so the bank arrives through the normal load. The wallet
  // starts at 5, not 0, which lets a later sum show that crystals were added to it and did not
  // replace it. `answer` decides how the market reacts to a purchase; by default it completes at
  // once.
  void Launch(int bank, engine::FakeMarket::Answer answer = engine::FakeMarket::Answer::Complete) {
    TestGame::Setup setup;
    setup.prepareSave = [bank](engine::SaveStore& s) {
      s.Set("GuideDone", true);
      s.Set("EklentiKuruldu0", true);
      s.Set("BankadaBirikenCrystal", bank);
      s.Set("CRYSTAL", 5);
    };
    setup.prepareMarket = [answer](engine::FakeMarket& m) {
      m.answer = answer;
      m.products.push_back({inPurchase::CRYSTAL_BANK, engine::ProductType::Consumable, "$2.99",
                            2.99, "USD", "en_US", true});
    };
    game = std::make_unique<TestGame>(setup);
    market_rig::LaunchToMarket(*game);
    game->Advance(1);
  }
  // Taps the first station and waits for its upgrades.
  void OpenStation() {
    engine::Object* zone = engine::TheWorld().Find("Bolumler")->GetChild(0);
    ASSERT_TRUE(game->TapWorld(*zone->Find("Eklentiler")->GetChild(0)));
    // The page does not count as open at the tap. Its close button serves as the sign that the
    // upgrades have been built, with 2 as the limit of the wait.
    game->RunUntil([] { return engine::Ui::FindItem(kPage + "/Upgrade/CloseButton") != nullptr; },
                   2, "the station page");
    game->Advance(0.1);
  }
  void CloseStation() {
    ASSERT_TRUE(game->Tap(kPage + "/Upgrade/CloseButton"));
    game->RunUntil([] { return !Shown(kPage); }, 2, "the station page to close");
    game->Advance(0.6);  // the click guard lets the next tap through
  }
  // Reaches the component directly, for values the interface does not print and for calls that no
  // button offers at that moment. It needs a launched game.
  BankaUi& Panel() { return *engine::TheWorld().FindObjectOfType<BankaUi>(true); }

  std::unique_ptr<TestGame> game;
};

// The bar's end is the bank's capacity, and the bank is offered from there on.
TEST_F(BankaUiTest, TheBankBarOffersTheBankOnceItHoldsItsCapacity) {
  Launch(0);
  struct Case {
    float card, permanent;
    int bank;
    float capacity;
    bool full;
  };
  // The capacity is 400 raised by the permanent percentage, then multiplied by the card: 1.5 ×
  // (400 + 10 %) = 1.5 × 440 = 660. Each capacity is tried one crystal below and exactly at the
  // limit. The 419 row shows that a balance may lie above the capacity and still counts as full.
  const Case cases[] = {
      {1, 0, 399, 400, false},     {1, 0, 400, 400, true},     {1, 0, 419, 400, true},
      {1.5f, 10, 659, 660, false}, {1.5f, 10, 660, 660, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    // All rows share one game. The statics are written while the page is closed, so the opening
    // that follows has to build the bar from them, and CloseStation at the end of the round leaves
    // the page ready for the next row.
    GM::Kart_KristalBankasiArtisi = c.card;
    GM::Permanent_BankaYuzdesi = c.permanent;
    GM::BankadaBirikenCrystal = c.bank;
    OpenStation();
    EXPECT_EQ(Text(kBank + "/Title"), Lang::Get().banka());
    EXPECT_EQ(Text(kBank + "/Amount"), "<sprite=1>" + std::to_string(c.bank));
    EXPECT_FLOAT_EQ(Panel()._slider->maxValue(), c.capacity);
    EXPECT_EQ(Shown(kBank + "/Full"), c.full);
    EXPECT_EQ(Shown(kBank + "/OpenButton"), c.full);
    if (c.full) {
      EXPECT_EQ(Text(kBank + "/Full"), "Bank is Full!");
    }
    CloseStation();
  }
}

// From the full bar to the purchase view and back, then the purchase: the bank's crystals move
// into the wallet, the thanks replace the purchase view, and the station page stays open.
TEST_F(BankaUiTest, TheFullBankIsBoughtFromTheStationPage) {
  // 450 lies above the plain capacity of 400, so the bar offers the bank. DeliverLate makes the
  // market hold its answer until DeliverHeld, which gives the test time to look at the panel while
  // a purchase is under way.
  Launch(450, engine::FakeMarket::Answer::DeliverLate);
  OpenStation();
  ASSERT_TRUE(game->Tap(kBank + "/OpenButton"));
  EXPECT_TRUE(Shown(kPurchase));
  EXPECT_FALSE(Shown(kPage + "/Upgrade"));
  EXPECT_EQ(Text(kPurchase + "/Amount"), "<sprite=1>450");
  EXPECT_EQ(Text(kPurchase + "/BuyButton/Price"), "$2.99");
  EXPECT_EQ(Text(kPurchase + "/BackButton/Text"), "Upgrade");
  // Going back has to restore the upgrades, because the second tap on the open button below
  // depends on them.
  ASSERT_TRUE(game->Tap(kPurchase + "/BackButton"));
  EXPECT_FALSE(Shown(kPurchase));
  EXPECT_TRUE(Shown(kPage + "/Upgrade"));

  ASSERT_TRUE(game->Tap(kBank + "/OpenButton"));
  ASSERT_TRUE(game->Tap(kPurchase + "/BuyButton"));
  game->Advance(0.1);
  EXPECT_FALSE(Usable(kPurchase + "/BuyButton")) << "the market has not answered yet";
  // The purchase has been asked for once, although nothing has been delivered yet.
  EXPECT_EQ(game->market().purchases.size(), 1u);
  game->market().DeliverHeld();
  game->RunUntil([] { return Shown(kThanks); }, 2, "the thanks");
  EXPECT_FALSE(Shown(kPurchase));
  EXPECT_EQ(Text(kThanks + "/Subtitle"), Lang::Get().inappthanks());
  // 5 crystals from the save plus the 450 of the bank. The wallet and the emptied bank are checked
  // in memory and in the save file, since a bank saved at its old balance could be sold again
  // after a restart.
  EXPECT_EQ(GM::Crystal, 455);
  EXPECT_EQ(GM::BankadaBirikenCrystal, 0);
  EXPECT_EQ(game->save().Load<int>("CRYSTAL"), 455);
  EXPECT_EQ(game->save().Load<int>("BankadaBirikenCrystal"), 0);
  EXPECT_TRUE(GM::PageAcildi) << "the station page is still open";

  ASSERT_TRUE(game->Tap(kThanks + "/CloseButton"));
  EXPECT_FALSE(Shown(kThanks));
  EXPECT_TRUE(Shown(kPage + "/Upgrade"));
  // A fresh opening must start from the bar, with neither the purchase view nor the thanks left
  // over from the visit before.
  CloseStation();
  OpenStation();
  EXPECT_FALSE(Shown(kBank + "/Full")) << "an empty bank is not full";
  EXPECT_FALSE(Shown(kPurchase));
  EXPECT_FALSE(Shown(kThanks));
}

// Below 200 crystals the market does not take the bank, whatever reaches the buy button.
TEST_F(BankaUiTest, TheBankIsNotSoldBelow200) {
  Launch(199);
  OpenStation();
  // At 199 the bar has no button to the purchase view, as the bank is far below its capacity. The
  // view is therefore opened by a direct call.
  Panel().Open();
  game->Advance(0.1);
  EXPECT_FALSE(Usable(kPurchase + "/BuyButton"));
  // Calls the purchase itself, past the disabled button, so the limit of 200 has to hold in the
  // code behind it as well. The second that follows gives a purchase time to show up.
  Panel().buybank();
  game->Advance(1);
  EXPECT_TRUE(game->market().purchases.empty());
  EXPECT_EQ(GM::BankadaBirikenCrystal, 199);
}

}  // namespace
