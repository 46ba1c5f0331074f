/*
 * Checks how long the timed boosters and the range's wait last, by jumping a fake clock and
 * letting the one-second tick notice. A running booster has a factor, a start time and a length,
 * held in statics; the token and advert boosters are also saved, the speed booster is not. The
 * tick measures the clock against the start and sets the factor of an expired booster to 0. A
 * restart drops the statics and rebuilds what it can from the save.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/ui/Label.h"
#include "progression/PowerUpTimers.h"
#include "scenes/GameStatics.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using P = PowerUpTimers;
using engine::TimeSpan;

bool RowShown(const char* row) {
  // A row that does not exist counts as hidden, and so does one under a switched-off parent.
  engine::Object* o = engine::Find(std::string("BoostersCanvas/Rows/") + row);
  return o && o->activeInHierarchy();
}

// The boosters on a fake clock: the clock jumps, and a little more than a second of frames lets
// the one-second tick run.
class PowerUpTimersTest : public ::testing::Test {
 protected:
  void Launch(TestGame::Setup setup = {}) {
    // The fixture's folder replaces any folder in the caller's setup, so that Restart() finds the
    // same save.
    setup.dataDir = dir.path();
    game = std::make_unique<TestGame>(std::move(setup));
    game->LaunchToShop();
    timers = engine::TheWorld().FindObjectOfType<PowerUpTimers>();
    ASSERT_NE(timers, nullptr);
  }
  // A new start of the process on the same save file, its clock where the old one stopped.
  void Restart() {
    // The time is read while the old game still exists, because the clock belongs to it. The
    // statics are reset between the two games, so running boosters can come back only through the
    // save. The new clock is set before the shop opens, so that saved starts are measured against
    // the right time.
    const engine::DateTime now = engine::UtcNow();
    game.reset();
    ResetGameStatics();
    TestGame::Setup setup;
    setup.dataDir = dir.path();
    game = std::make_unique<TestGame>(std::move(setup));
    game->clock().Set(now);
    game->LaunchToShop();
    timers = engine::TheWorld().FindObjectOfType<PowerUpTimers>();
  }
  // Moves the clock on and lets the tick run.
  void Later(double seconds) {
    // The frames move the clock as well, so a call passes about 1.05 s more than it is given.
    game->clock().AdvanceSeconds(seconds);
    game->Advance(1.05);
  }
  double Since(const std::string& start) const {
    // The text must be a valid ISO 8601 time, as the parse result is dereferenced unchecked.
    return (engine::UtcNow() - *engine::DateTime::ParseIso8601(start)).TotalSeconds();
  }

  // Declared before game and so destroyed after it: the folder outlives the game that saves into
  // it.
  TempDir dir;  // the save file's folder, which a restart keeps
  std::unique_ptr<TestGame> game;
  // Belongs to the game's world, so it has to be looked up again after each restart.
  PowerUpTimers* timers = nullptr;
};

TEST_F(PowerUpTimersTest, ATokenStartsIsExtendedAndEndsAtTheTickAfterItsLength) {
  Launch();
  EXPECT_FALSE(RowShown("Token2x"));
  timers->x2TokenKullanildi();
  game->Advance(0.1);
  EXPECT_EQ(GM::BonusToken2x, 2);
  // The booster runs for 5 x 59 = 295 s, but its label counts down from 5 x 60 = 300 s, which is
  // why it reads 4:59 after a tenth of a second and not 4:54.
  EXPECT_EQ(P::token2x_EarnKacDakikaMax, 295);
  EXPECT_EQ(P::token2x_EarnKacMinDeger, 5);
  EXPECT_TRUE(RowShown("Token2x"));
  EXPECT_EQ(timers->_token2x_earnkackaldi->text, "4:59");
  EXPECT_EQ(game->save().Load<std::string>("Token2xTimerPUS"), P::token2x_EarnTimerPus);
  EXPECT_EQ(game->save().Load<int>("Token2xTimerLastOdulint"), 5);
  EXPECT_EQ(game->save().Load<float>("BonusToken2x"), 2.f);

  Later(199);
  // About 200 s have passed, so three whole minutes are used. The second token adds its five to
  // the two left and moves the start to now.
  timers->x2TokenKullanildi();
  EXPECT_EQ(P::token2x_EarnKacDakikaMax, 590) << "295 + 295, counted from the second token";
  EXPECT_EQ(P::token2x_EarnKacMinDeger, 7) << "5 - 3 + 5";
  EXPECT_EQ(game->save().Load<int>("Token2xTimerLastOdulint"), 7);
  EXPECT_EQ(P::boostersStarted, 2);

  // About 588 s after the second token: past the label's 7 x 60 = 420 s, so it stays at 0:00, yet
  // short of 590 s. The next call reaches about 591 s and the tick ends the booster.
  Later(587);
  EXPECT_EQ(GM::BonusToken2x, 2) << Since(P::token2x_EarnTimerPus) << " s in";
  EXPECT_EQ(timers->_token2x_earnkackaldi->text, "0:00") << "its minutes are used up";
  Later(2);
  EXPECT_EQ(GM::BonusToken2x, 0) << Since(P::token2x_EarnTimerPus) << " s in";
  EXPECT_EQ(game->save().Load<float>("BonusToken2x"), 0.f);
  EXPECT_FALSE(RowShown("Token2x"));
}

TEST_F(PowerUpTimersTest, AfterARestartARunningTokenLastsItsMinutesFromItsSavedStart) {
  Launch();
  timers->x2TokenKullanildi();
  game->Advance(0.1);
  const std::string started = P::token2x_EarnTimerPus;
  Restart();
  EXPECT_EQ(P::token2x_EarnTimerPus, started);
  EXPECT_EQ(P::token2x_EarnKacDakikaMax, 300) << "5 minutes of 60 s, not 295 s";
  EXPECT_TRUE(RowShown("Token2x"));
  // Lands about 297 s after the start, between the 295 s of the first run and the 300 s after a
  // restart. Time spent launching is taken off, as the clock ran on through it.
  Later(296 - Since(started));
  EXPECT_EQ(GM::BonusToken2x, 2) << "past 295 s, still running";
  Later(4);
  EXPECT_EQ(GM::BonusToken2x, 0);
}

TEST_F(PowerUpTimersTest, ADamagedStartTextEndsItsBoosterAloneAndTheTickGoesOn) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("BonusToken5x", 5.f);
    s.Set("Token5xTimerPUS", "yesterday");
    s.Set("Token5xTimerLastOdulint", 3);
    s.Set("BonusToken30Percent", 1.3f);
    s.Set("Token30ProccesTimerPUS",
          engine::DateTime::FromCivil(2026, 12, 27, 14, 59, 0).ToIso8601());
    s.Set("Token30ProccesTimerLastOdulint", 3);
  };
  Launch(setup);
  Later(0);
  EXPECT_EQ(GM::BonusToken5x, 0);
  EXPECT_EQ(game->save().Load<float>("BonusToken5x"), 0.f);
  EXPECT_FALSE(RowShown("Token5x"));
  EXPECT_FLOAT_EQ(GM::BonusToken30Percent, 1.3f) << "the other booster runs on";
  EXPECT_TRUE(RowShown("Token30"));
  // However much of its 180 s had gone at launch, another 180 s and a tick pass the end.
  Later(180);
  EXPECT_EQ(GM::BonusToken30Percent, 0) << "and ends after its three minutes";
}

TEST_F(PowerUpTimersTest, AClockSetBackKeepsTheTimeABoosterHasLeft) {
  Launch();
  timers->x5TokenKullanildi();
  Later(60);
  // About 61 s are used by now. The tick has to shift the saved start back by the same six hours,
  // or the elapsed time would turn negative.
  game->clock().Set(engine::UtcNow() - TimeSpan::FromHours(6));
  Later(0);
  // 180 - 62 leaves about 118 s, so the label reads 1:5x; only the prefix is compared, as the
  // frames blur the last digit.
  EXPECT_EQ(timers->_token5x_earnkackaldi->text.substr(0, 3), "1:5") << "not 2:59, not 0:00";
  const double since = Since(game->save().Load<std::string>("Token5xTimerPUS"));
  EXPECT_GT(since, 60) << "the saved start moved with the clock";
  EXPECT_LT(since, 65);
  // About 163 s in, short of 3 x 59 = 177 s; the 20 s after it lead to about 184 s.
  Later(100);
  EXPECT_EQ(GM::BonusToken5x, 5) << "not ended by the six hours";
  Later(20);
  EXPECT_EQ(GM::BonusToken5x, 0) << "its 177 s, the minute before the clock moved counted";
}

TEST_F(PowerUpTimersTest, TheAdvertBoostersLengthAndFactorFollowThePermanentUpgrades) {
  Launch();
  EXPECT_TRUE(timers->_anasayfaredlight->activeSelf()) << "no booster runs";
  GM::Permanent_ReklamSaniyesiUzatma = 100;
  GM::Permanent_ReklamKazanciArtisi = 50;
  timers->x2Reklamiizlendi();
  game->Advance(0.1);
  EXPECT_EQ(P::EarnKacDakikaMax, 7080);
  EXPECT_EQ(P::EarnKacMinDeger, 64);
  EXPECT_EQ(GM::KazancBooster, 4);
  EXPECT_EQ(timers->_earnkackaldi->text, "1:04");
  EXPECT_EQ(timers->kazancTop->text, "x4");
  EXPECT_TRUE(RowShown("AdvertEarnings"));
  EXPECT_TRUE(timers->kazancTop->gameObject()->activeInHierarchy());
  EXPECT_EQ(game->save().Load<float>("EarnBoosted"), 4.f);
  Restart();
  // Rebuilt from the 64 minutes at 60 s each, 3840 s, not from the 7080 s of the first run.
  EXPECT_EQ(P::EarnKacDakikaMax, 64 * 60);
  EXPECT_FALSE(timers->_anasayfaredlight->activeSelf());
  EXPECT_TRUE(RowShown("AdvertEarnings"));
}

TEST_F(PowerUpTimersTest, TheSpeedBoosterRestartsWhenUsedAgainAndIsGoneAfterARestart) {
  Launch();
  timers->x2SpeedReklamizlendi();
  EXPECT_EQ(GM::SpeedBooster, 2);
  EXPECT_TRUE(RowShown("Speed")) << "at once";
  Later(150);
  timers->x2SpeedReklamizlendi();
  EXPECT_EQ(P::_speedup_EarnKacDakikaMax, 180) << "restarts, not extended";
  // About 252 s after the first use but only 101 s after the second, so the booster runs on only
  // if the second use moved its start.
  Later(100);
  EXPECT_EQ(GM::SpeedBooster, 2);
  EXPECT_FALSE(game->save().Exists("SpeedBooster")) << "nothing of it is saved while it runs";
  Restart();
  EXPECT_EQ(GM::SpeedBooster, 0);
  EXPECT_FALSE(RowShown("Speed"));
}

TEST_F(PowerUpTimersTest, TheRangeIsReadyTwelveMinutesAfterItWasOpened) {
  Launch();
  EXPECT_TRUE(timers->poligonHazir) << "no wait saved: ready at once";
  EXPECT_EQ(timers->_poligonTimer->text, Lang::Get().ready());
  EXPECT_TRUE(timers->_infoverPoligon->activeSelf());
  timers->PoligonAcildi();
  EXPECT_FALSE(timers->poligonHazir);
  Later(30);
  EXPECT_EQ(timers->_poligonTimer->text, Lang::Get().ready()) << "the range is switched off";
  EXPECT_FALSE(timers->poligonHazir);

  // While this is 0 the tick leaves the label alone, though the wait itself already counts from
  // PoligonAcildi().
  GM::PoligonAcik = 1;
  Later(0);
  // About 32 s of the 720 are gone, which leaves 11:27 or so. The prefix is the ten characters of
  // the sprite tag and four of the time.
  EXPECT_EQ(timers->_poligonTimer->text.substr(0, 14), "<sprite=4>11:2") << "half a minute in";
  EXPECT_FALSE(timers->_infoverPoligon->activeSelf());
  // Reaches about 693 s, still short of 720; the next 30 s pass it.
  Later(660);
  EXPECT_FALSE(timers->poligonHazir);
  Later(30);
  EXPECT_TRUE(timers->poligonHazir);
  EXPECT_EQ(timers->_poligonTimer->text, Lang::Get().ready());
  EXPECT_LT(Since(game->save().Load<std::string>("PoligonTime")), 2)
      << "the wait starts again when the range becomes ready";
  Restart();
  EXPECT_FALSE(timers->poligonHazir) << "a restart within 12 minutes counts from then";
  EXPECT_EQ(timers->_poligonTimer->text, "00:00");

  // A clock set back starts the wait again from then: never hours of it, never a negative time.
  GM::PoligonAcik = 1;
  // The saved start now lies six hours ahead of the clock, so the tick has to begin a full wait
  // from the new time.
  game->clock().Set(engine::UtcNow() - TimeSpan::FromHours(6));
  Later(0);
  const std::string& left = timers->_poligonTimer->text;
  EXPECT_TRUE(left == "<sprite=4>12:00" || left.rfind("<sprite=4>11:5", 0) == 0) << left;
  Later(720);
  EXPECT_TRUE(timers->poligonHazir);
}

}  // namespace
