#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "monetization/BankaUi.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/PiggyBank.h"
#include "monetization/inPurchase.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// On the station page with a full crystal bank, the player opens the bank there and, as the market
// accepts, buys it once.
TEST(AutoplayBankTest, ThePlayerBuysAFullBankFromTheStationPage) {
  TestGame::Setup setup;
  setup.sandboxMarket = engine::SandboxMarket::Answer::Accept;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("BankadaBirikenCrystal", 400);
    s.Set("Para", "5000");
  };
  TestGame game(setup);
  game.LaunchToShop();
  GM::GuideDone = true;
  OneTimeOffer::BuGunStarterAcildi = true;
  const double frame = 1.0 / 20;
  Autoplay player(game.runtime().world(), frame, [&game, frame] {
    game.clock().AdvanceSeconds(frame);
    game.runtime().Frame(frame);
  });
  player.set_marketPurchases(true);
  // The station page the player left open.
  engine::Object* zone = engine::TheWorld().Find("Bolumler")->GetChild(0);
  ASSERT_TRUE(game.TapWorld(*zone->Find("Eklentiler")->GetChild(0)));
  game.Advance(0.5);
  player.Play(10);
  EXPECT_EQ(BankaUi::opened, 1);
  EXPECT_LT(GM::BankadaBirikenCrystal, PiggyBank::kLeastToBuy) << "the bank was bought";
  EXPECT_EQ(inPurchase::purchasesGranted, 1);
  EXPECT_EQ(player.missedTaps(), 0);
}

}  // namespace
