/*
 * Plays the daily ladder and the play-time gifts through the rewards page on a clock the tests
 * move by hand. Start writes the save and launches to the shop, Open and Close tap their way in
 * and out, and Later moves the clock and then runs frames. What a tap pays is read back twice,
 * from the static counters in GameManager and from the save, so a reward that is shown but not
 * stored fails. Page objects are found by path, which ties the tests to the page's hierarchy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "progression/GunlukHediye.h"
#include "progression/SaatlikHediye.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using engine::TimeSpan;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kPage = "GunlukHediyePage";
const std::string kOnline = kPage + "/Panel/OnlineRewards/Rows/Gift";

// Seven days share a column, and the day number runs on across columns. Integer division gives (7
// - 1) / 7 = 0 for day 7 and (8 - 1) / 7 = 1 for day 8, so Day(8) ends in "/Column1/Day8". n
// starts at 1.
std::string Day(int n) {
  return kPage + "/Panel/DailyRewards/Column" + std::to_string((n - 1) / 7) + "/Day" +
         std::to_string(n);
}

// A button that is not found reads as no badge, so a false result does not prove that the button
// exists.
bool HomeBadge(int child) {
  engine::Object* home = engine::Find("TopMiniCanvas/MiniButtons/GunlukHediyeButton");
  return home && home->GetChild(child)->activeSelf();
}

// The rewards page on a fake clock, opened from its head-up display button.
class GunlukHediyeTest : public ::testing::Test {
 protected:
  // The save is prepared as part of the setup, before the launch, so the game starts with these
  // values already in place.
  void Start(std::function<void(engine::SaveStore&)> prepare = {}) {
    TestGame::Setup setup;
    setup.prepareSave = std::move(prepare);
    game = std::make_unique<TestGame>(std::move(setup));
    game->LaunchToShop();
    game->Advance(1);
  }
  // A laid-down ladder: `days` claimed, the last claim `hoursAgo` before the clock's start.
  static std::function<void(engine::SaveStore&)> Ladder(int days, double hoursAgo) {
    // Both values are captured by copy because the function runs after Ladder has returned.
    return [days, hoursAgo](engine::SaveStore& s) {
      s.Set("GunlukHediyeDays", days);
      for (int n = 1; n <= days; ++n)
        s.Set("GunlukHediye" + std::to_string(n), 1);
      // A fresh ManualClock is made only to read its start time. The hours are right only as long
      // as the game's own clock starts at that same moment.
      const engine::DateTime start = engine::ManualClock().UtcNow();
      s.Set("GunlukLastRewardDate", (start - TimeSpan::FromHours(hoursAgo)).ToIso8601());
    };
  }
  // A failed ASSERT in here leaves only this helper, and the calling test goes on with its next
  // line.
  void Open() {
    ASSERT_TRUE(game->Tap("MiniButtons/GunlukHediyeButton"));
    game->Advance(0.2);
    ASSERT_TRUE(Shown(kPage));
  }
  void Close() {
    ASSERT_TRUE(game->Tap(kPage + "/CloseButton"));
    game->Advance(0.5);
  }
  void Later(TimeSpan t) {
    game->clock().Advance(t);
    game->Advance(0.1);
  }
  std::unique_ptr<TestGame> game;
};

TEST_F(GunlukHediyeTest, OneDayAClaimEachAtLeastADayAfterTheLast) {
  Start();
  EXPECT_TRUE(HomeBadge(0) && HomeBadge(2)) << "a fresh game: day 1 is due";
  Open();
  EXPECT_TRUE(Shown(kPage + "/Panel/DailyRewards"));
  EXPECT_FALSE(Shown(kPage + "/Panel/OnlineRewards"));
  EXPECT_EQ(Text(Day(1) + "/DayLabel"), "Day 1");
  EXPECT_TRUE(Usable(Day(1)));
  EXPECT_FALSE(Usable(Day(2)));
  const int crystals = GM::Crystal;
  // The default 0 covers a save in which this key has not been written yet.
  const int collected = game->save().Load("ToplananKristalSayisi", 0);
  ASSERT_TRUE(game->Tap(Day(1)));
  EXPECT_EQ(GM::Crystal, crystals + 40);
  EXPECT_EQ(GM::Chest_Normal, 1);
  engine::SaveStore& save = game->save();
  EXPECT_EQ(save.Load<int>("CRYSTAL"), crystals + 40);
  EXPECT_EQ(save.Load<int>("ChestNormal"), 1);
  EXPECT_EQ(save.Load<int>("GunlukHediye1"), 1);
  EXPECT_EQ(save.Load<int>("GunlukHediyeDays"), 1);
  EXPECT_EQ(save.Load("ToplananKristalSayisi", 0), collected) << "ladder crystals do not count";
  EXPECT_FALSE(Usable(Day(1)));
  EXPECT_TRUE(Shown(Day(1) + "/Claimed"));
  EXPECT_FALSE(Usable(Day(2)));
  // Calls the claim directly, because the button is no longer usable and a tap could not show that
  // Get itself refuses a claimed day.
  engine::TheWorld().FindObjectOfType<GunlukHediye>()->Get(1);
  EXPECT_EQ(GM::Crystal, crystals + 40) << "a claimed day pays once";
  Close();

  struct Step {
    const char* what;
    TimeSpan later;
    int due;  // the day claimable after it, 0 for none
  };
  // The steps add up: 1439 minutes after the claim day 2 is still closed, and one minute more
  // makes the full 1440.
  const Step steps[] = {
      {"a minute short of a day", TimeSpan::FromMinutes(24 * 60 - 1), 0},
      {"a day after the claim", TimeSpan::FromMinutes(1), 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Later(s.later);
    Open();
    // The check looks at day 2 only, so a due of 0 expects it closed. A row for another day would
    // need its own path here.
    EXPECT_EQ(Usable(Day(2)), s.due == 2);
    Close();
  }
  Open();
  // This claim starts the next wait, so the 72 hours below count from here.
  ASSERT_TRUE(game->Tap(Day(2)));
  Close();
  // Three days away open only the next day of the ladder.
  Later(TimeSpan::FromHours(72));
  Open();
  EXPECT_TRUE(Usable(Day(3)));
  EXPECT_FALSE(Usable(Day(4)));
  ASSERT_TRUE(game->Tap(Day(3)));
  EXPECT_EQ(GM::KartChest[0], 2);
  Close();
  // A clock set back two days opens nothing.
  game->clock().Advance(-TimeSpan::FromHours(48));
  // The clock now reads about 48 hours before the claim of day 3. The time since that claim is
  // negative and must not pass for a day.
  game->Advance(0.1);
  Open();
  EXPECT_FALSE(Usable(Day(4)));
  Close();
}

TEST_F(GunlukHediyeTest, DaySevenPaysItsFourGiftsInOnePress) {
  // Six days are claimed and the last claim is 25 hours old, so day 7 has been due for an hour.
  Start(Ladder(6, 25));
  Open();
  ASSERT_TRUE(Usable(Day(7)));
  const int crystals = GM::Crystal;
  const int chests = GM::Chest_Normal;
  ASSERT_TRUE(game->Tap(Day(7)));
  // Crystals and normal chests are compared with their values before the press. The other two
  // gifts are exact totals, so the prepared save must not grant any of them.
  EXPECT_EQ(GM::Crystal, crystals + 250);
  EXPECT_EQ(GM::Chest_Normal, chests + 5);
  EXPECT_EQ(GM::KartChest[1], 4);
  EXPECT_EQ(GM::ReklamKuponu, 5);
  EXPECT_EQ(game->save().Load<int>("KartChest1"), 4);
  EXPECT_EQ(game->save().Load<int>("ReklamKuponu"), 5);
}

TEST_F(GunlukHediyeTest, AfterTheLastDayThePageOpensOnTheOnlineTab) {
  Start(Ladder(13, 25));
  Open();
  ASSERT_TRUE(game->Tap(Day(14)));
  EXPECT_EQ(GM::KartChest[3], 2);
  EXPECT_EQ(GM::Chest_Golden, 3);
  EXPECT_EQ(GM::Token_5xEarningAdet, 2);
  EXPECT_EQ(game->save().Load<int>("GunlukHediyeDays"), 14);
  Close();
  // Thirty hours would open another day if the ladder had one, so the switch of tabs comes from
  // its end and not from a wait.
  Later(TimeSpan::FromHours(30));
  Open();
  EXPECT_TRUE(Shown(kPage + "/Panel/OnlineRewards"));
  EXPECT_FALSE(Shown(kPage + "/Panel/DailyRewards"));
  EXPECT_FALSE(HomeBadge(2));
  const GunlukHediye& page = *engine::TheWorld().FindObjectOfType<GunlukHediye>();
  // Child 4 is reached by index, so reordering the children of a day button breaks this check.
  for (const auto& day : page._Buttons)
    EXPECT_TRUE(day->gameObject()->GetChild(4)->activeSelf()) << day->gameObject()->name();
}

TEST_F(GunlukHediyeTest, OnlineGiftsOpenWithPlayTimeAndTheWindowStartsAgain) {
  Start();
  // Sets the statics directly: the window began an hour ago and ten minutes were played. Gift 2
  // then lacks 120 of its 720 seconds, and gift 6 lacks 80 minutes, which reads as 79m once a
  // frame has counted.
  SaatlikHediye::lastLoginTime = game->clock().UtcNow() - TimeSpan::FromHours(1);
  SaatlikHediye::totalSecondsSpentInGame = 600;
  Open();
  ASSERT_TRUE(game->Tap(kPage + "/Panel/Tabs/OnlineTab"));
  game->Advance(0.1);
  EXPECT_TRUE(Usable(kOnline + "0/Button"));
  EXPECT_TRUE(Usable(kOnline + "1/Button"));
  EXPECT_EQ(Text(kOnline + "1/Button/Status"), "Get It");
  EXPECT_FALSE(Usable(kOnline + "2/Button"));
  EXPECT_THAT(Text(kOnline + "2/Button/Status"), ::testing::AnyOf("2m 0s", "1m 59s"));
  EXPECT_EQ(Text(kOnline + "6/Button/Status").substr(0, 3), "79m") << "minutes beyond 59";
  EXPECT_EQ(Text(kOnline + "0/Reward"), "<sprite=1>10");
  // Only the first 15 characters are compared, since minutes and seconds depend on the frames run.
  // Just under three of the four hours are left.
  EXPECT_EQ(Text(kPage + "/Panel/OnlineRewards/ResetTimer").substr(0, 15), "Reset: 2 hours ");

  const int crystals = GM::Crystal;
  const int collected = game->save().Load("ToplananKristalSayisi", 0);
  ASSERT_TRUE(game->Tap(kOnline + "0/Button"));
  EXPECT_EQ(GM::Crystal, crystals + 10);
  EXPECT_EQ(game->save().Load<int>("CRYSTAL"), crystals + 10);
  EXPECT_EQ(game->save().Load("ToplananKristalSayisi", 0), collected);
  const int mcoin = GM::Mcoin;
  ASSERT_TRUE(game->Tap(kOnline + "1/Button"));
  EXPECT_EQ(GM::Mcoin, mcoin + 30);
  game->Advance(0.1);
  EXPECT_FALSE(Usable(kOnline + "0/Button"));
  EXPECT_EQ(Text(kOnline + "0/Button/Status"), "FINISHED");
  engine::BoolArray claimed(7, false);
  claimed[0] = claimed[1] = true;
  EXPECT_EQ(game->save().Load<engine::BoolArray>("SaatlikHediyeCollectedOrNot"), claimed);
  // Goes past the disabled button to show that ClaimReward itself refuses a second payment.
  engine::TheWorld().FindObjectOfType<SaatlikHediye>()->ClaimReward(0);
  EXPECT_EQ(GM::Crystal, crystals + 10) << "a gift pays once in its window";

  // A clock set back keeps the window at its full length, no longer.
  const engine::DateTime start = SaatlikHediye::lastLoginTime;
  // A start two hours in the future makes the elapsed time negative. It counts as zero, which
  // leaves four hours and not six.
  SaatlikHediye::lastLoginTime = game->clock().UtcNow() + TimeSpan::FromHours(2);
  game->Advance(0.1);
  EXPECT_EQ(Text(kPage + "/Panel/OnlineRewards/ResetTimer"), "Reset: 4 hours 0 minute 0s");
  // The true start must be back before the next step: one hour already gone plus three more
  // completes the four-hour window.
  SaatlikHediye::lastLoginTime = start;

  // The window runs out with gifts unclaimed: they are lost, and all seven start again.
  game->clock().Advance(TimeSpan::FromHours(3));
  game->Advance(0.1);
  // Dividing the ticks by 10'000'000 compares whole seconds, which allows for a small gap between
  // the reset and this reading.
  EXPECT_EQ(SaatlikHediye::lastLoginTime.ticks / 10'000'000,
            game->clock().UtcNow().ticks / 10'000'000);
  // Frames run after the reset may already have added a little play time, so the value is below 1
  // and not exactly 0.
  EXPECT_LT(SaatlikHediye::totalSecondsSpentInGame, 1);
  EXPECT_EQ(game->save().Load<engine::BoolArray>("SaatlikHediyeCollectedOrNot"),
            engine::BoolArray(7, false));
  EXPECT_EQ(game->save().Load<std::string>("saatlikOdulReset"),
            SaatlikHediye::lastLoginTime.ToIso8601());
  for (int i = 0; i < 7; ++i)
    EXPECT_FALSE(Usable(kOnline + std::to_string(i) + "/Button")) << i;
  EXPECT_THAT(Text(kOnline + "0/Button/Status"), ::testing::AnyOf("4m 0s", "3m 59s"));
}

}  // namespace
