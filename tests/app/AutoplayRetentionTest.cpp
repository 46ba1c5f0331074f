#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "progression/GorevlerUi.h"
#include "progression/GunlukHediye.h"
#include "progression/SaatlikHediye.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// A shop with its first station, past its tutorial, whose first mission (sell 50) and second
// mini-quest (2 parking places) are complete, with day 1 of the ladder due and ten minutes played
// in the online window: the player collects both, claims the daily gift and the two online gifts
// reached, and closes the pages again.
TEST(AutoplayRetentionTest, ThePlayerCollectsMissionsMiniQuestsAndTheGiftsThatAreDue) {
  TestGame game;
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("GuideDone", true);
    s.Set("ToplamSatisSayisi", 60);
    s.Set("MiniGorevSiraKac", 1);
    s.Set("ParkYeriSayisi", 2);
    s.Set("saatlikOdulSaniyeToplam", 600.0f);
  });
  const int mcoin = GM::Mcoin;
  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  player.Play(30);

  engine::SaveStore& s = game.save();
  EXPECT_GE(s.Load("GorevTaskManagerUpg", 0), 1);
  EXPECT_GE(s.Load("MiniGorevSiraKac", 0), 2);
  EXPECT_EQ(s.Load("GunlukHediyeDays", 0), 1);
  const engine::BoolArray online = s.Load<engine::BoolArray>("SaatlikHediyeCollectedOrNot");
  ASSERT_EQ(online.size(), 7u);
  EXPECT_TRUE(online[0] && online[1]);
  EXPECT_FALSE(online[2]) << "12 minutes are not played yet";
  EXPECT_EQ(GM::Mcoin, mcoin + 30);
  EXPECT_EQ(player.missedTaps(), 0);
  EXPECT_FALSE(engine::TheWorld().FindObjectOfType<GorevlerUi>(true)->gameObject()->activeSelf());
  EXPECT_FALSE(engine::TheWorld().FindObjectOfType<GunlukHediye>(true)->gameObject()->activeSelf());
}

}  // namespace
