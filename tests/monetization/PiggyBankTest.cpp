/*
 * Checks the page of the crystal bank that opens from the head-up display: its capacity, price and
 * bar, and the purchase at the edge of the 200-crystal limit. The fixture can launch several games
 * within one test, each from its own save and with cleared statics. The market may answer a
 * purchase twice, and the checks compare wallet, bank, save file and page text after both answers.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/ui/Slider.h"
#include "monetization/PiggyBank.h"
#include "monetization/inPurchase.h"
#include "scenes/GameStatics.h"
#include "tests/monetization/MarketRig.h"
#include "tests/support/PageQueries.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

class PiggyBankTest : public ::testing::Test {
 protected:
  // Starts a new game with `bank` crystals in the bank and 5 in the wallet, then waits until the
  // market is set up, since the page shows the market's price and sells through it.
  void Launch(int bank, engine::FakeMarket::Answer answer = engine::FakeMarket::Answer::Complete) {
    TestGame::Setup setup;
    setup.prepareSave = [bank](engine::SaveStore& s) {
      s.Set("GuideDone", true);
      s.Set("BankadaBirikenCrystal", bank);
      s.Set("CRYSTAL", 5);
    };
    setup.prepareMarket = [answer](engine::FakeMarket& m) {
      m.answer = answer;
      m.products.push_back({inPurchase::CRYSTAL_BANK, engine::ProductType::Consumable, "$2.99",
                            2.99, "USD", "en_US", true});
    };
    // Each launch a fresh process would make.
    game.reset();
    // The old game is destroyed first, then the statics are cleared, and only then is the new game
    // built. In another order, crystals or an open-page flag of the previous case could reach the
    // next one.
    ResetGameStatics();
    game = std::make_unique<TestGame>(setup);
    market_rig::LaunchToMarket(*game);
    game->Advance(1);
  }
  // Gives access to the slider, whose range and value no text on the page shows in full.
  PiggyBank* Page() { return engine::TheWorld().FindObjectOfType<PiggyBank>(true); }

  std::unique_ptr<TestGame> game;
};

TEST_F(PiggyBankTest, TheBankOpensFromTheHudAndShowsItsCapacityAndPrice) {
  Launch(150);
  // Both bonuses are set before the page opens. The capacity becomes 1.5 × (400 + 10 %) = 660, and
  // the bar has to end there as well.
  GM::Kart_KristalBankasiArtisi = 1.5f;
  GM::Permanent_BankaYuzdesi = 10;
  // Claims that some other page is open. The tap still lands on the button, so the refusal comes
  // from the page's own check of this flag.
  GM::PageAcildi = true;
  ASSERT_TRUE(game->Tap("PiggyBank"));
  EXPECT_FALSE(Shown("PiggyBankPage")) << "refused over another page";
  GM::PageAcildi = false;
  ASSERT_TRUE(game->Tap("PiggyBank"));
  game->Advance(1.5);
  ASSERT_TRUE(Shown("PiggyBankPage"));
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(Text("PiggyBankPage/Box/Title"), Lang::Get()._elmaskasasititle());
  EXPECT_EQ(Text("PiggyBankPage/Box/Amount"), "<sprite=1>150");
  EXPECT_EQ(Text("PiggyBankPage/Box/Capacity"), "660") << "1.5 x 440";
  EXPECT_EQ(Text("PiggyBankPage/Box/BuyButton/Price"), "$2.99");
  EXPECT_FLOAT_EQ(Page()->_slider->maxValue(), 660);
  EXPECT_FLOAT_EQ(Page()->_slider->value(), 150);
  EXPECT_FALSE(page_canvas::Usable("PiggyBankPage/Box/BuyButton")) << "150 is below 200";

  ASSERT_TRUE(game->Tap("PiggyBankPage/CloseButton"));
  EXPECT_FALSE(Shown("PiggyBankPage"));
  // Closing gives the flag back, or no further page could be opened from the display.
  EXPECT_FALSE(GM::PageAcildi);
}

// The bank is bought from 200 crystals on; its purchase moves all of it into the wallet once,
// saved together, even when the market delivers the same receipt twice.
TEST_F(PiggyBankTest, TheBankSellsFrom200AndPaysItsCrystalsOnce) {
  struct Case {
    int bank;
    bool buys;
  };
  // 199 and 200 lie on both sides of the lowest balance that can be sold. 419 is a larger balance,
  // which has to be paid out whole: 5 + 419 = 424.
  for (const Case c : {Case{199, false}, Case{200, true}, Case{419, true}}) {
    SCOPED_TRACE(c.bank);
    Launch(c.bank, engine::FakeMarket::Answer::DeliverTwice);
    // Clears the open-page flag, so that nothing left from the launch can refuse the tap.
    GM::PageAcildi = false;
    ASSERT_TRUE(game->Tap("PiggyBank"));
    game->Advance(0.5);
    ASSERT_TRUE(Shown("PiggyBankPage"));
    EXPECT_EQ(page_canvas::Usable("PiggyBankPage/Box/BuyButton"), c.buys);
    // In the 199 case the button is disabled, and TryTap lets the attempt pass without failing the
    // test.
    game->TryTap("PiggyBankPage/Box/BuyButton");
    game->Advance(2);
    // This counts purchases asked for, not deliveries, so it stays at 1 although the receipt
    // arrives twice.
    EXPECT_EQ(game->market().purchases.size(), c.buys ? 1u : 0u);
    EXPECT_EQ(GM::Crystal, c.buys ? 5 + c.bank : 5);
    // When nothing is sold, the bank must keep its crystals.
    EXPECT_EQ(GM::BankadaBirikenCrystal, c.buys ? 0 : c.bank);
    EXPECT_EQ(game->save().Load<int>("CRYSTAL"), GM::Crystal);
    EXPECT_EQ(game->save().Load<int>("BankadaBirikenCrystal"), GM::BankadaBirikenCrystal);
    EXPECT_FALSE(Shown("PiggyBankPage/Loading")) << "the market's answer ends the wait";
    EXPECT_EQ(Text("PiggyBankPage/Box/Amount"),
              "<sprite=1>" + std::to_string(GM::BankadaBirikenCrystal));
  }
}

}  // namespace
