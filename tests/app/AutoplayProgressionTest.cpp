#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "monetization/BonusesExtraPage.h"
#include "progression/PermanentsUi.h"
#include "progression/PowerUpTimers.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// With crystals and tokens to spend, the player buys the cheapest permanent upgrades it can
// afford (each row's price grows once bought) and uses every token it holds, through the pages'
// buttons, and closes the pages again.
TEST(AutoplayProgressionTest, ThePlayerBuysTheCheapestPermanentUpgradesAndUsesItsTokens) {
  TestGame game;
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("CRYSTAL", 36);
    // The dig, which can pay crystals, has no shovels, and the shovel is at its highest.
    s.Set("LootHakki", 0);
    s.Set("OperasyonCapaLevel", 4);
    // The office furniture, the other use of crystals, is all at its highest.
    const auto& pieces = ShippedContent()->office.pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      s.Set("EsyaAlinmis" + std::to_string(i), true);
      s.Set("EsyaLevel" + std::to_string(i), pieces[i].maxLevel);
    }
    // The daily gift, another source of crystals, was claimed just now.
    s.Set("GunlukLastRewardDate", game.clock().UtcNow().ToIso8601());
    for (const char* token :
         {"Token_2xEarningAdet", "Token_5xEarningAdet", "Token_ProccesAdet", "Token_TopluParaAdet"})
      s.Set(token, 1);
  });
  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  player.Play(40);

  engine::SaveStore& s = game.save();
  // Three rows of the first price 10; the fourth would cost 10 more than the 6 left.
  EXPECT_EQ(GM::Crystal, 6);
  EXPECT_EQ(s.Load<int>("CRYSTAL"), 6);
  int bought = 0;
  for (const char* row :
       {"Banka", "TipAlma", "OfflineKazanc", "TipKazanc", "MusteriHizi", "ReklamKazanci"})
    bought += s.Load<int>(std::string("Permanent") + row + "level", 0);
  EXPECT_EQ(bought, 3);
  EXPECT_EQ(GM::Token_2xEarningAdet + GM::Token_5xEarningAdet + GM::Token_ProccesAdet +
                GM::Token_TopluParaAdet,
            0);
  EXPECT_EQ(GM::BonusToken2x, 2);
  EXPECT_EQ(GM::BonusToken5x, 5);
  EXPECT_FLOAT_EQ(GM::BonusToken30Percent, 1.3f);
  EXPECT_EQ(PowerUpTimers::boostersStarted + BonusesExtraPage::lumpSumsUsed, 4);
  EXPECT_EQ(player.missedTaps(), 0);
  EXPECT_FALSE(engine::TheWorld().FindObjectOfType<PermanentsUi>(true)->gameObject()->activeSelf());
  EXPECT_FALSE(
      engine::TheWorld().FindObjectOfType<BonusesExtraPage>(true)->gameObject()->activeSelf());
}

}  // namespace
