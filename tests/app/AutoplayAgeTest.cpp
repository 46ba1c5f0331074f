#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "progression/AgeGecis.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// With the zone's sales target met, the player moves to the next age through the age page and
// goes on playing in the new shop.
TEST(AutoplayAgeTest, ThePlayerMovesOnWhenTheTargetIsMet) {
  TestGame game;
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("GuideDone", true);
    s.Set("ToplamSatisSayisi", 1200);
  });
  ASSERT_EQ(GM::MaxSatisSayisi, 1200) << "the first zone's target, as the fixture assumes";
  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  player.Play(20);

  EXPECT_EQ(AgeGecis::moves, 1);
  EXPECT_EQ(GM::BulunduguBolum, 2);
  EXPECT_EQ(game.save().Load<int>("BulundugumBolum"), 2);
  EXPECT_EQ(player.missedTaps(), 0);

  // The new shop starts from its first station again.
  player.Play(40);
  EXPECT_FALSE(MusteriHizmetleri::Urunler.empty()) << "the first station of the new age is built";
  EXPECT_EQ(player.missedTaps(), 0);
}

}  // namespace
