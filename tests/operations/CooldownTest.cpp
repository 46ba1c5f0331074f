/*
 * Covers the wait between battles, which the game recomputes from a saved UTC start time and the
 * number of wins. Its length is kept out of the save, so entering the base, skipping by advert and
 * winning are all checked against the same stamp. After builds a save with a chosen win count and
 * stamp, and the tests then compare the remaining time, the two start buttons and the stamp
 * itself.
 */
#include <cstdint>

#include "core/GameManager.h"
#include "monetization/RewardAdsManager.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperationFormulas.h"
#include "tests/operations/OperationRig.h"

namespace {

namespace fx = operation_fixture;
namespace of = operation_formulas;
using engine::TimeSpan;
using page_canvas::Shown;

constexpr const char* kStamp = "OperasyonFishingCountdownStartTime";
const std::string kPageWindow = "Operations/EnemyPage/Window";

// A squad ready to fight at `wins` operations won, its last PvE battle started `ago` before the
// game's start (no stamp when `stamp` is false).
std::function<void(engine::SaveStore&)> After(int wins, TimeSpan ago, bool stamp = true) {
  return [=](engine::SaveStore& s) {
    for (int c = 0; c < 4; ++c) {
      fx::OwnCard(s, c);
      fx::Seat(s, c, c);
    }
    fx::DigSlots(s, 30, 200);
    s.Set("SimdiyeKadarTutulanBalik", wins);
    // A negative `ago` puts the stamp in the future, which is how a clock set back is staged.
    // Without a stamp the key stays missing, as in a save with no such battle.
    if (stamp) s.Set(kStamp, (engine::UtcNow() - ago).ticks);
  };
}

class CooldownTest : public OperationRig {};

TEST_F(CooldownTest, TheWaitRunsFromTheLastPveStartByTheWinsAndNeverBeyondItsLength) {
  struct Case {
    int wins;
    TimeSpan ago;
    bool stamp;
    bool waits;
    bool fromEntry;  // the whole length, counted from the entry (a start in the future)
  };
  const Case cases[] = {
      {11, {}, true, true, false},
      {29, TimeSpan::FromMinutes(1), true, true, false},
      {40, {}, true, true, false},
      {10, {}, true, false, false},                        // no cooldown below eleven wins
      {20, {}, false, false, false},                       // no stamp: no cooldown
      {40, -TimeSpan::FromHours(3), true, true, true},     // a clock set back
      {12, TimeSpan::FromMinutes(3), true, false, false},  // the wait has passed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wins << " wins, " << c.ago.TotalSeconds() << " s ago");
    Boot(After(c.wins, c.ago, c.stamp));
    // Taken just before the entry because a stamp in the future cannot be measured from; the wait
    // then counts from this moment at its full length.
    const engine::DateTime entered = engine::UtcNow();
    Enter();
    const BalikTut& base = Base();
    EXPECT_EQ(base.Fishing_isCountingDown, c.waits);
    EXPECT_EQ(base._fishingStartveNormal[0]->activeSelf(), !c.waits);
    EXPECT_EQ(base._fishingStartveNormal[1]->activeSelf(), c.waits);
    // The cases without a wait stop here. One of them has no stamp to load.
    if (!c.waits) continue;
    const engine::DateTime from =
        c.fromEntry ? entered : engine::DateTime{save().Load<std::int64_t>(kStamp)};
    // What remains is the length minus the time since the start. With 11 wins the length is 150
    // seconds, so 2 seconds after the stamp 148 remain.
    const double expected =
        of::CooldownLength(c.wins).TotalSeconds() - (engine::UtcNow() - from).TotalSeconds();
    EXPECT_NEAR(base.Fishing_countdownDuration.TotalSeconds(), expected, 0.1);
  }
}

TEST_F(CooldownTest, AStartDuringTheWaitAsksForTheSkipAdvertWhichEndsIt) {
  Boot(After(11, TimeSpan::FromSeconds(30)));
  Enter();
  ASSERT_TRUE(Tap("Operations/Buttons/BattleButton"));
  EXPECT_TRUE(Shown(kPageWindow + "/Countdown"));
  // The wait of 150 seconds began 30 seconds before the game, which leaves a little under two
  // minutes after the entry and the tap, so only the start of the text is fixed.
  EXPECT_EQ(page_canvas::Text(kPageWindow + "/Countdown/Time").substr(0, 4), "01:5");
  const std::int64_t stamp = save().Load<std::int64_t>(kStamp);
  // The first advert is broken off and must change nothing. The same button is then pressed with
  // an advert that pays, so the two answers are compared on one running wait.
  game->adverts().answer = engine::FakeAdvertService::Answer::Skip;
  ASSERT_TRUE(Tap(kPageWindow + "/Countdown/SkipButton"));
  game->Advance(0.5);
  EXPECT_EQ(game->adverts().showCalls, 1);
  EXPECT_FALSE(Base().isSavasClicked) << "no battle while the cooldown runs";
  EXPECT_TRUE(Base().Fishing_isCountingDown) << "an advert skipped pays nothing";

  game->adverts().answer = engine::FakeAdvertService::Answer::Reward;
  ASSERT_TRUE(Tap(kPageWindow + "/Countdown/SkipButton"));
  game->Advance(0.5);
  EXPECT_EQ(RewardAdsManager::rewardsGranted, 1);
  EXPECT_FALSE(Base().Fishing_isCountingDown);
  // The skip moves the saved start ten minutes into the past instead of storing a flag. That is
  // more than the wait of 150 seconds, so the recomputation at the next entry also finds it over.
  EXPECT_EQ(save().Load<std::int64_t>(kStamp), stamp - TimeSpan::FromMinutes(10).ticks);
  EXPECT_TRUE(Shown(kPageWindow + "/StartButton"));
  // Recomputed from the saved stamp at the next entry, the wait stays over.
  ASSERT_TRUE(Tap(kPageWindow + "/CloseButton"));
  ASSERT_TRUE(Tap("Operations/Buttons/LeaveButton"));
  game->Advance(0.5);
  Enter();
  EXPECT_FALSE(Base().Fishing_isCountingDown);
  StartBattle();
  EXPECT_TRUE(Base().isSavasClicked);
  // A skip of a wait whose start was never known still saves a valid time.
  Base().Fishing_startTime = engine::DateTime{TimeSpan::FromMinutes(3).ticks};
  Base().FishingReklamiizlendi();
  EXPECT_EQ(save().Load<std::int64_t>(kStamp), 0);
}

TEST_F(CooldownTest, TheWinThatMakesElevenStartsTheWaitFromItsBattlesStart) {
  Boot(After(10, {}, false));
  Enter();
  // Measured from before the battle, since the wait counts from the start and not from the win. A
  // battle of 20 seconds would leave 130 of the 150. The tolerance of half a second covers the
  // steps of starting.
  const engine::DateTime start = engine::UtcNow();
  StartBattle();
  EXPECT_TRUE(Base().Fishing_isCountingDown) << "raised during the battle";
  RunBattleToItsEnd();
  ASSERT_EQ(FishingScene::battlesWon, 1);
  EXPECT_EQ(GameManager::KazanilanOperasyonSayisi, 11);
  EXPECT_TRUE(Base().Fishing_isCountingDown);
  const double passed = (engine::UtcNow() - start).TotalSeconds();
  EXPECT_NEAR(Base().Fishing_countdownDuration.TotalSeconds(), 150 - passed, 0.5);
}

}  // namespace
