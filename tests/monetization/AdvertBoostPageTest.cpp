/*
 * Plays one pass through the shop's page for the advert-paid earnings booster. It opens the page
 * from the shop button, watches two adverts and reads the remaining time from the page, the timer
 * and X2Kazanc. It then writes a long remaining time straight into PowerUpTimers, so that a
 * refused press can be tested without watching more adverts.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "monetization/X2Kazanc.h"
#include "progression/PowerUpTimers.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

TEST(AdvertBoostPageTest, EachAdvertAddsAnHourUntilAlmostEightHoursAreLeft) {
  TestGame game;
  game.LaunchToShop();
  EXPECT_TRUE(engine::Find("TopCanvas/Income2x/Button/Attention")) << "no booster runs";
  ASSERT_TRUE(game.Tap("Income2x/Button"));
  game.Advance(0.2);
  ASSERT_TRUE(Shown("AdvertBoost"));
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(Text("AdvertBoost/Panel/Title"), Lang::Get().reklamtakviyesi());
  EXPECT_EQ(Text("AdvertBoost/Panel/OneHour"), "1 " + Lang::Get().saatsaat());
  EXPECT_EQ(Text("AdvertBoost/Panel/TimeLeft"), "");
  EXPECT_TRUE(Shown("AdvertBoost/Panel/WatchButton/Attention"));

  ASSERT_TRUE(game.Tap("AdvertBoost/Panel/WatchButton"));
  game.Advance(1.1);
  EXPECT_EQ(GM::KazancBooster, 3);
  EXPECT_EQ(game.adverts().showCalls, 1);
  EXPECT_TRUE(Shown("AdvertBoost")) << "the page stays open";
  EXPECT_FALSE(Shown("AdvertBoost/Panel/WatchButton/Attention"));
  // The booster started at 60 minutes, and the second that has passed already takes the display to
  // 59.
  EXPECT_EQ(Text("AdvertBoost/Panel/TimeLeft"), "0:59 " + Lang::Get().saatsaat());
  auto* x2 = engine::TheWorld().FindObjectOfType<X2Kazanc>();
  EXPECT_EQ(x2->MinutesLeft(), 59);
  ASSERT_TRUE(game.Tap("AdvertBoost/Panel/WatchButton"));
  game.Advance(1.1);
  EXPECT_EQ(PowerUpTimers::EarnKacMinDeger, 119) << "59 left and 60 more";

  // 426 minutes is 7 h 6 min. One more hour would make 486, past the 480 of eight hours.
  PowerUpTimers::EarnKacMinDeger = 426;
  game.Advance(1.1);
  ASSERT_TRUE(game.Tap("AdvertBoost/Panel/WatchButton"));
  EXPECT_EQ(game.adverts().showCalls, 2) << "426 minutes left: no further advert";
  ASSERT_TRUE(game.Tap("AdvertBoost/Panel/CloseButton"));
  EXPECT_FALSE(Shown("AdvertBoost"));
  EXPECT_FALSE(GM::PageAcildi);
}

}  // namespace
