#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "monetization/BonusesExtraPage.h"
#include "progression/GuideManager.h"
#include "tests/support/TestGame.h"

namespace {

// A first-age shop whose first station stands past level 24: the hint circle shows on the
// bonus-token button, and the player taps where it sits, which opens the bonus page and ends
// the hints; the page is closed again.
TEST(AutoplayHintsTest, ThePlayerTapsWhereTheCircleSitsAndTheHintsEnd) {
  TestGame game;
  game.LaunchToShopWith([](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("EklentiUpgradeSayisi0", 30);
  });
  const auto* guide = engine::TheWorld().FindObjectOfType<GuideManager>();
  ASSERT_TRUE(guide);
  ASSERT_TRUE(game.RunUntil([guide] { return guide->guideNum == 10; }, 3, "the hint on item 3"));
  EXPECT_TRUE(guide->_guidecircle->activeInHierarchy());

  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  player.Play(10);
  EXPECT_EQ(guide->guideNum, 11);
  EXPECT_FALSE(guide->enabled());
  EXPECT_FALSE(guide->_guidecircle->activeInHierarchy());
  EXPECT_EQ(player.missedTaps(), 0);
  EXPECT_FALSE(
      engine::TheWorld().FindObjectOfType<BonusesExtraPage>(true)->gameObject()->activeSelf());
}

}  // namespace
