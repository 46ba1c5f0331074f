/*
 * Boots the whole shop from a first-run save, moves the game clock forward and checks what the
 * periodic tick saves, shows and opens. Boot edits the save and waits until the shop runs. The
 * tests then write GameManager's static fields directly, advance the time and read back either the
 * save or the scene objects. The first tick comes about 1 s after the boot and later ones 30 s
 * apart, so most tests advance 1.5 s first. Each further 30 s then crosses exactly one tick, with
 * half a second to spare.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/LoadingPage.h"
#include "events/ChallangeEventManager.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/OneTimeOffer.h"
#include "progression/SaatlikHediye.h"
#include "services/VornikCloud.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// Searches the scene on each call instead of keeping a pointer, and throws when nothing is found
// so that a test fails with a message rather than on a null dereference.
GameManager& Manager() {
  auto* gm = engine::TheWorld().FindObjectOfType<GameManager>();
  if (!gm) throw std::logic_error("no GameManager in the scene");
  return *gm;
}

// A path that finds nothing counts as not shown, and so does an active object under an inactive
// parent, because activeInHierarchy takes the parents into account.
bool Shown(const char* path) {
  engine::Object* o = engine::TheWorld().Find(path);
  return o && o->activeInHierarchy();
}

class TickTest : public ::testing::Test {
 protected:
  // Boots the shop from a first-run save that `change` edits.
  void Boot(const std::function<void(engine::SaveStore&)>& change = {}) {
    game.Launch();
    game.RunUntil([] { return engine::SaveFile().Exists("ilkgiris"); }, 2, "first-run defaults");
    // The edit goes in once the first-run defaults exist, so they cannot replace it, and before
    // the wait for the load, so the values loaded are the edited ones.
    if (change) change(game.save());
    game.RunUntil([] { return GM::loadingfirst; }, 2, "the load");
    game.RunUntil([] { return !GM::loading && GM::kasiyerler[0]; }, 10, "the shop to boot");
  }
  std::string Saved(const char* key) { return game.save().Load<std::string>(key); }
  TestGame game;
};

TEST_F(TickTest, TheShopBootsTheZoneOfTheCurrentAge) {
  Boot([](engine::SaveStore& s) { s.Set("BulundugumBolum", 3); });
  EXPECT_FALSE(Shown("LoadingCanvas/LoadingCover"));
  // The cover is checked as soon as Boot returns, but the zones only after another second, which
  // gives the destruction of the unused ones time to finish.
  game.Advance(1);
  engine::Object* zones = engine::TheWorld().Find("Bolumler");
  ASSERT_NE(zones, nullptr);
  ASSERT_EQ(zones->childCount(), 1) << "the other ages' zones are destroyed";
  EXPECT_EQ(zones->GetChild(0)->name(), "Desert Depot");
  EXPECT_TRUE(zones->GetChild(0)->activeInHierarchy());
  EXPECT_EQ(GM::Bolumismi, "Desert Depot");
  EXPECT_EQ(GM::StageKac, 8);
  EXPECT_EQ(GM::MaksimumUpgradeSayisi, 2000);
  EXPECT_EQ(GM::MilestoneEsya.size(), 20u);
  // EXPECT_EQ compares floats exactly. The sum is about 1.1105, but it is written out as float
  // arithmetic because a rounded literal could differ in the last bit.
  EXPECT_EQ(GM::EklentiHarcamaDegisken, 1.1085f + 4 * 0.0005f) << "fallback tuning from the start";
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.07f);
  EXPECT_EQ(GM::AdKazancDegisken, 1.f);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(GM::kasiyerler[static_cast<std::size_t>(i)]) << i;
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/GunlukHediyeButton/ReadyBadge"))
      << "the daily gift is due at once";
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/GunlukHediyeButton/ReadyGlow"));
}

TEST_F(TickTest, TheFirstTickSavesNothingAndTheSecondSavesTheRunningBusiness) {
  Boot();
  GM::Para = 4321.5;
  GM::YapilanToplamSatis = 7;
  // The values set above are in memory only. The first tick must leave the save at the starting
  // 1000 and the play counter at 1.
  game.Advance(1.5);
  EXPECT_TRUE(Manager().ilk30saniye) << "the first tick came about 1 s after the boot";
  EXPECT_EQ(Saved("Para"), "1000");
  EXPECT_EQ(Saved("OynadigiTumZamanSaniyesi"), "1");
  EXPECT_FALSE(game.save().Exists("saatlikOdulSaniyeToplam"));

  // 1.5 + 29 is 30.5 s after the boot, just short of the second tick at about 31 s. The further
  // second below reaches 31.5 s and crosses it.
  game.Advance(29);
  EXPECT_EQ(Saved("Para"), "1000") << "not before 30 s";
  game.Advance(1);
  EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 2);
  EXPECT_EQ(Saved("OynadigiTumZamanSaniyesi"), "2");
  EXPECT_EQ(Saved("Para"), "4321.5");
  EXPECT_EQ(game.save().Load<int>("ToplamSatisSayisi"), 7);
  EXPECT_EQ(Saved("SaniyelikToplamKazancPara"), "0");
  // The running total keeps counting after the tick has saved it, so the two may differ by the
  // part of a second that has passed since.
  EXPECT_NEAR(game.save().Load<float>("saatlikOdulSaniyeToplam"),
              SaatlikHediye::totalSecondsSpentInGame, 1.0);
  auto saved = engine::DateTime::ParseIso8601(Saved("timesavedOffline"));
  ASSERT_TRUE(saved);
  EXPECT_LT((game.clock().UtcNow() - *saved).TotalSeconds(), 1.0);
}

TEST_F(TickTest, LeavingTheGameSavesTheRunningBusinessWithoutCountingPlay) {
  Boot();
  GM::Para = 777;
  // No time is advanced in this test, so no tick can have written the money: the save must come
  // from the pause itself. The second amount, 778, proves that losing focus saves on its own too.
  game.runtime().SetPaused(true);
  EXPECT_EQ(Saved("Para"), "777");
  EXPECT_EQ(Saved("OynadigiTumZamanSaniyesi"), "1");
  GM::Para = 778;
  game.runtime().SetFocus(false);
  EXPECT_EQ(Saved("Para"), "778");
}

TEST_F(TickTest, PlayCounterGatesTheEventsAndRangeButtonsAndTheStarterOffer) {
  Boot([](engine::SaveStore& s) {
    // The first tick does not raise the counter, so a saved 8 is still 8 after 1.5 s and becomes 9
    // at the second tick. That is past the gates of both buttons and is the first of the two
    // qualifying ticks the offer needs.
    s.Set("OynadigiTumZamanSaniyesi", "8");
    s.Set("GuideDone", true);
  });
  GM::PoligonAcik = 1;
  game.Advance(1.5);
  EXPECT_FALSE(Shown("TopMiniCanvas/MiniButtons/EventsButton")) << "the first tick shows nothing";
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/StarterOfferButton"))
      << "the home button, the pack not owned";
  game.Advance(30);  // counter 9: one qualifying tick
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/EventsButton"));
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/PoligonButton"));
  EXPECT_FALSE(OneTimeOffer::BuGunStarterAcildi);
  GM::PageAcildi = true;  // a page is open at the next tick: the offer waits
  game.Advance(30);
  EXPECT_FALSE(OneTimeOffer::BuGunStarterAcildi);
  GM::PageAcildi = false;
  game.Advance(30);
  EXPECT_TRUE(OneTimeOffer::BuGunStarterAcildi);
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(Shown("PageCanvas/StarterOffer/Panel"));
  // The page of the offer is still open here, so this also shows that an open page does not keep
  // the tick from updating the buttons.
  GM::PoligonAcik = 0;
  game.Advance(30);
  EXPECT_FALSE(Shown("TopMiniCanvas/MiniButtons/PoligonButton"))
      << "hidden again when the range is off";
}

TEST_F(TickTest, NothingOpensBeforeThePlayCounterPassesItsGates) {
  Boot([](engine::SaveStore& s) {
    s.Set("OynadigiTumZamanSaniyesi", "4");
    s.Set("GuideDone", true);
  });
  GM::PoligonAcik = 1;
  // Together with the steps below this pins each gate to one counter value: the events button
  // appears at 6, the range button at 7, and the offer opens at 9 after qualifying ticks at 8 and
  // 9.
  game.Advance(1.5 + 30);  // counter 5
  EXPECT_FALSE(Shown("TopMiniCanvas/MiniButtons/EventsButton"));
  game.Advance(30);  // 6
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/EventsButton"));
  EXPECT_FALSE(Shown("TopMiniCanvas/MiniButtons/PoligonButton"));
  game.Advance(30);  // 7
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/PoligonButton"));
  game.Advance(30);  // 8: the first tick that counts toward the offer
  EXPECT_FALSE(OneTimeOffer::BuGunStarterAcildi);
  game.Advance(30);  // 9: the second opens it
  EXPECT_TRUE(OneTimeOffer::BuGunStarterAcildi);
}

TEST_F(TickTest, TheOnlineRewardHintShowsOnThe26thCountedTick) {
  Boot();
  // The first tick does not count, so this covers 25 counted ticks and ends just before the 26th.
  game.Advance(1.5 + 25 * 30);
  EXPECT_FALSE(Shown("TopMiniCanvas/MiniButtons/OnlineRewardInfo"));
  game.Advance(30);
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/OnlineRewardInfo"));
  EXPECT_EQ(Manager().infoForOnlineRewards, 0);
}

TEST_F(TickTest, TheTokenHintShowsWhenTheTokenCountChanges) {
  Boot();
  game.Advance(1.5);
  EXPECT_FALSE(Shown("TopMiniCanvas/MiniButtons/BonusTokenInfo"));
  // The tick before this one saw an unchanged count and showed nothing. Only the new value makes
  // the next tick show the hint.
  GM::Token_5xEarningAdet = 2;
  game.Advance(30);
  EXPECT_TRUE(Shown("TopMiniCanvas/MiniButtons/BonusTokenInfo"));
}

TEST_F(TickTest, TheChallengeSaverKeepsTheShopsUnsavedCounters) {
  Boot();
  // If the saver added to the stored number the result would be 6. It must write the static over
  // it, which gives 1.
  game.save().Set("Event_HizmetEdileninsan", 5);  // stale on disk; the static is 0
  GM::RadarEventAktif = true;
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_HizmetEdileninsan, 1);
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_AlanUpgradeEt, 1);
  EXPECT_EQ(game.save().Load<int>("Event_AlanUpgradeEt"), 0) << "kinds 1 and 4 wait for the saver";
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_OrderYap, 1);
  EXPECT_EQ(game.save().Load<int>("Event_OrderYap"), 1) << "the other kinds save at once";
  game.RunUntil([&] { return game.save().Load<int>("Event_HizmetEdileninsan") == 1; }, 31,
                "the challenge saver");
  EXPECT_EQ(game.save().Load<int>("Event_AlanUpgradeEt"), 1);
}

TEST_F(TickTest, ChallengeCountersMoveOnlyWhileTheRadarEventIsLive) {
  Boot();
  // The radar event is not live yet, so this call must leave the counter at 0.
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_OrderYap, 1);
  EXPECT_EQ(ChallangeEventManager::Event_OrderYap, 0);
  // Kinds 11 and -1 have no counter. Nothing is asserted about these calls beyond their returning
  // normally, with the event off and on for 11 and with it on for -1.
  ChallangeEventManager::EkleEventValue(11, 1);
  GM::RadarEventAktif = true;
  ChallangeEventManager::EkleEventValue(-1, 1);
  ChallangeEventManager::EkleEventValue(11, 1);
  game.Advance(61);
  EXPECT_EQ(ChallangeEventManager::Event_OyunOynamaSuresi, 1) << "one minute of play";
  EXPECT_EQ(game.save().Load<int>("Event_OyunOynamaSuresi"), 1);
}

TEST_F(TickTest, TheExtraCashOfferIsArmedEveryThirdPeriodOnceTheTutorialIsDone) {
  Boot();
  game.RunUntil([] { return GM::extracashtimer >= 4; }, 200, "four periods of the timer");
  EXPECT_FALSE(ExtraCashSupport::readytoshow) << "not while the tutorial runs";
  GM::GuideDone = true;
  // 31 s leaves room for one more period only. The timer is already past three, so the offer must
  // come at the next period instead of after three new ones.
  game.RunUntil([] { return ExtraCashSupport::readytoshow; }, 31, "the offer after the tutorial");
  EXPECT_EQ(GM::extracashtimer, 0);
}

TEST_F(TickTest, TheExtraCashOfferIsNeverArmedWhenAdvertsAreRemoved) {
  Boot([](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    s.Set("NoAds", 1);
  });
  game.RunUntil([] { return GM::extracashtimer == -50; }, 100, "the timer pushed back");
  // About ten periods of 30 s raise the timer from -50 to roughly -40, still far below the three
  // that would arm the offer.
  game.Advance(300);
  EXPECT_FALSE(ExtraCashSupport::readytoshow);
}

TEST_F(TickTest, TheProcessWideTimerKeepsCountingAcrossAReloadOfTheShop) {
  Boot();
  game.RunUntil([] { return GM::extracashtimer == 2; }, 70, "two periods");
  engine::Scenes().LoadScene("Sahne");
  // Had the reload reset the timer, a single period could bring it only to 1, so reaching 3 within
  // 31 s proves that the count survived.
  game.RunUntil([] { return GM::extracashtimer == 3; }, 31, "a third period after the reload");
}

}  // namespace
