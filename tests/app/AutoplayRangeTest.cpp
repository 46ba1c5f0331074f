#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/PowerUpTimers.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// With the range switched on, the player a few minutes in plays one round as soon as the
// head-up display shows the range's button, through the page's buttons, and leaves the page with
// the next wait running.
TEST(AutoplayRangeTest, ThePlayerPlaysTheRangeWhenItsButtonShows) {
  TestGame game;
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("GuideDone", true);
    s.Set("OynadigiTumZamanSaniyesi", "8");
  });
  GM::PoligonAcik = 1;  // as a schedule file would switch it
  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  player.Play(75);

  EXPECT_EQ(PoligonOdulBolgesi::plays, 1);
  EXPECT_FALSE(engine::TheWorld().FindObjectOfType<PowerUpTimers>()->poligonHazir);
  EXPECT_FALSE(
      engine::TheWorld().FindObjectOfType<PoligonOdulBolgesi>(true)->gameObject()->activeSelf());
  EXPECT_EQ(player.missedTaps(), 0);
}

}  // namespace
