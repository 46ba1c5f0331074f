/*
 * Exercises the page that builds, levels and evolves a station, by playing a booted TestGame. A
 * test usually describes stations in the save with Built, which Boot hands on as the prepare
 * callback, then sets static values such as GM::Para, opens the page by tapping the station in the
 * world, and taps its buttons. The checks compare four places that have to agree: the page's texts
 * and buttons, the station component, the GameManager statics and the save. Time passes through
 * Advance, or through RunFine where a wait has to be measured in milliseconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BasiliTut.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "core/UpgradeUi.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/Promosyon.h"
#include "tests/support/PageFit.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

const std::string kPage = "EklentiUpgPage";
const std::string kLevelButton = kPage + "/Upgrade/Income/LevelButton";
const std::string kSpeedButton = kPage + "/Upgrade/Speed/SpeedButton";
const std::string kEvolveButton = kPage + "/Upgrade/Income/EvolveButton";
const std::string kBuildButton = kPage + "/Build/BuildButton";

// The number is the station's child index in the first zone. The tests use the same number as the
// suffix of the save keys in Built, so the two have to stay in step. The lookups are not checked
// for null, so the shop must be loaded first.
engine::Object* StationObject(int number) {
  engine::Object* zone = engine::TheWorld().Find("Bolumler")->GetChild(0);
  return zone->Find("Eklentiler")->GetChild(number);
}
Eklenti& Station(int number) {
  return *StationObject(number)->GetComponent<Eklenti>();
}

// Writes the five keys that describe a built station. Nothing here checks that the values agree,
// so the caller has to pass a level, evolve count and next milestone that belong together, such as
// 24, 1 and 25. A station left out of the save is not built, and its page shows the Build panel
// instead of Upgrade.
void Built(engine::SaveStore& s, int number, int level, int evolves, int next, int speed) {
  const std::string k = std::to_string(number);
  s.Set("EklentiKuruldu" + k, true);
  s.Set("EklentiUpgradeSayisi" + k, level);
  s.Set("EklentiMilestoneSayisi" + k, evolves);
  s.Set("EklentiSiradakiMileStone" + k, next);
  s.Set("EklentiCooldown" + k, speed);
}

using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

class StationPageTest : public ::testing::Test {
 protected:
  // Statics such as GM::Para are set after this call, while saved state has to go through
  // `prepare`. On a second Boot the new game is constructed before the assignment destroys the old
  // one, which is why the tests that boot in a loop call game.reset() at the end of each round.
  void Boot(std::function<void(engine::SaveStore&)> prepare = {}) {
    TestGame::Setup setup;
    setup.prepareSave = std::move(prepare);
    game = std::make_unique<TestGame>(setup);
    game->LaunchToShop();
    game->Advance(2);
  }
  // Taps the station in the world and waits for its page.
  void Open(int station = 0) {
    // A failed ASSERT in a helper returns from the helper only, so the test itself carries on
    // after it.
    ASSERT_TRUE(game->TapWorld(*StationObject(station)));
    // A built station opens the Upgrade panel and an unbuilt one the Build panel. Waiting for
    // either close button lets Open serve both.
    game->RunUntil(
        [] {
          return engine::Ui::FindItem(kPage + "/Upgrade/CloseButton") ||
                 engine::Ui::FindItem(kPage + "/Build/CloseButton");
        },
        2, "the station page");
  }
  // Looked up afresh on each call, so a test that boots several games does not hold on to the page
  // of an earlier one.
  UpgradeUi& page() { return *engine::TheWorld().FindObjectOfType<UpgradeUi>(true); }
  engine::SaveStore& save() { return game->save(); }

  // Presses a button and keeps the finger down; Release lifts it.
  void Press(const std::string& id) {
    ASSERT_TRUE(finger_.Press(game->runtime().world(), id)) << id << " is not on screen";
  }
  // A tap on the page's background, above the page's panel.
  void TapBeside() {
    engine::TapDriver(game->runtime().world(), [this] {
      game->Advance(TestGame::kFrame);
    }).TapAt({540, 1500});
    // The tap goes to a fixed point, so this catches a layout change that puts something else
    // under it.
    EXPECT_EQ(engine::Ui::lastClick().id, kPage + "/Background");
  }
  // The frame after the lift lets the game react to the release before the test reads the button's
  // state.
  void Release() {
    finger_.Lift();
    game->Advance(TestGame::kFrame);
  }
  // Frames of `dt` seconds for `seconds`, calling `each` after every frame.
  void RunFine(double dt, double seconds, const std::function<void(double)>& each) {
    // The clock and the frame move by the same dt. `each` receives the time at the end of the
    // frame just run, and since t is tested before the frame, the last one may end up to one dt
    // past `seconds`.
    double t = 0;
    while (t < seconds) {
      game->clock().AdvanceSeconds(dt);
      game->runtime().Frame(dt);
      t += dt;
      each(t);
    }
  }

  std::unique_ptr<TestGame> game;

 private:
  page_canvas::HeldFinger finger_;
};

TEST_F(StationPageTest, AStationAt24Of25TakesOneLevelThenEvolvesTo26Of50) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 24, 1, 25, 0); });
  GM::Para = 100000;
  Open();
  EXPECT_EQ(Text(kPage + "/Upgrade/HeadTitle"), "Upgrade");
  EXPECT_EQ(Text(kPage + "/Upgrade/Station/LevelRange"), "Lv.24/25");
  EXPECT_EQ(Text(kPage + "/Upgrade/Station/IconFrame/Level/Text"), "24");
  EXPECT_EQ(Text(kPage + "/Upgrade/Income/ValueName"), "Income:");
  EXPECT_EQ(Text(kPage + "/Upgrade/Speed/ValueName"), "Time:");
  EXPECT_TRUE(Shown(kLevelButton));
  EXPECT_FALSE(Shown(kEvolveButton));

  // Read before the tap, because afterwards the station stands at level 25 and would be asked for
  // a different price.
  const double price = Station(0).Fiyat();
  ASSERT_TRUE(game->Tap(kLevelButton));
  EXPECT_EQ(Station(0).upgradeSayisi, 25);
  EXPECT_DOUBLE_EQ(GM::Para, 100000 - price);
  game->Advance(0.1);
  EXPECT_EQ(Text(kPage + "/Upgrade/Station/LevelRange"), "Lv.25/25");
  EXPECT_FALSE(Shown(kLevelButton)) << "the milestone is reached: no more levels";
  ASSERT_TRUE(Shown(kEvolveButton));
  EXPECT_EQ(Text(kEvolveButton + "/Text"), "Evolve");
  EXPECT_FALSE(Shown(kPage + "/Upgrade/Evolved"));

  ASSERT_TRUE(game->Tap(kEvolveButton));
  // Evolving also grants a level: 25 becomes 26, the evolve count goes from 1 to 2 and the next
  // milestone from 25 to 50. The level button can then return, since 26 is below 50.
  EXPECT_EQ(Station(0).upgradeSayisi, 26);
  EXPECT_EQ(Station(0).milestone, 2);
  EXPECT_EQ(Station(0).SiradakiMileStone, 50);
  EXPECT_EQ(save().Load<int>("EklentiUpgradeSayisi0"), 26) << "the evolve saves at once";
  EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para));
  game->Advance(0.1);
  EXPECT_EQ(Text(kPage + "/Upgrade/Station/LevelRange"), "Lv.26/50");
  EXPECT_TRUE(Shown(kLevelButton));
  EXPECT_FALSE(Shown(kEvolveButton));
  ASSERT_TRUE(Shown(kPage + "/Upgrade/Evolved"));
  EXPECT_EQ(Text(kPage + "/Upgrade/Evolved/Title"), "EVOLVED");
  EXPECT_EQ(Text(kPage + "/Upgrade/Evolved/Subtitle"), "Complete");
}

TEST_F(StationPageTest, TheProgressBarShowsTheLevelWithinItsMilestoneSegment) {
  struct Case {
    int level, evolves, next;
    float max, value;
    const char* range;
  };
  // The bar covers only the stretch since the previous milestone. At level 24 of 25 that stretch
  // began at 10, so the maximum is 25 - 10 = 15 and the value 24 - 10 = 14. At 120 of 150 it began
  // at 100, which gives 50 and 20. Before the first evolve it begins at 0.
  const Case cases[] = {
      {3, 0, 10, 10, 3, "Lv.3/10"},        {11, 1, 25, 15, 1, "Lv.11/25"},
      {24, 1, 25, 15, 14, "Lv.24/25"},     {26, 2, 50, 25, 1, "Lv.26/50"},
      {120, 4, 150, 50, 20, "Lv.120/150"},
  };
  Boot([&](engine::SaveStore& s) {
    // Each case gets a station of its own, so one boot covers all five.
    for (int i = 0; i < 5; ++i)
      Built(s, i, cases[i].level, cases[i].evolves, cases[i].next, 0);
  });
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(cases[i].range);
    Open(i);
    auto* slider = Element(kPage + "/Upgrade/Station/Progress")->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->maxValue(), cases[i].max);
    EXPECT_EQ(slider->value(), cases[i].value);
    EXPECT_EQ(Text(kPage + "/Upgrade/Station/LevelRange"), cases[i].range);
    ASSERT_TRUE(game->Tap(kPage + "/Upgrade/CloseButton"));
    // The page goes 0.1 s after the tap on its close button. It has to be gone before the next
    // station is tapped.
    game->Advance(0.5);
  }
}

TEST_F(StationPageTest, AtTheHighestLevelThePriceReadsMaxAndTheStationCannotEvolve) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 2000, 41, 2000, 0); });
  // The saved level only tests the cap while the cap is 2000, so a changed constant stops the test
  // here.
  ASSERT_EQ(GM::MaksimumUpgradeSayisi, 2000);
  // With this much money, a button that cannot be used is held back by the cap and not by the
  // price.
  GM::Para = 1e300;
  GM::BankadaBirikenCrystal = 0;
  Open();
  game->Advance(0.1);
  EXPECT_EQ(Text(kLevelButton + "/Price"), "MAX");
  EXPECT_TRUE(Shown(kLevelButton));
  EXPECT_FALSE(Usable(kLevelButton));
  // The level equals the next milestone here, which below the cap is when the evolve button
  // replaces the level button. At the cap the level button stays instead and reads MAX.
  EXPECT_FALSE(Shown(kEvolveButton)) << "the evolve is hidden at the highest level";
  auto* slider = Element(kPage + "/Upgrade/Station/Progress")->GetComponent<engine::Slider>();
  EXPECT_EQ(slider->value(), slider->maxValue());

  // Called directly, past the buttons, to show that the handlers themselves refuse at the cap.
  page().Evolveit();
  page().UpgradeMe();
  EXPECT_EQ(Station(0).upgradeSayisi, 2000);
  EXPECT_EQ(Station(0).milestone, 41);
  EXPECT_EQ(GM::BankadaBirikenCrystal, 0) << "no evolve, no crystals";
  game->Advance(0.1);
  EXPECT_FALSE(Shown(kPage + "/Upgrade/Evolved"));
}

TEST_F(StationPageTest, TheSpeedPriceReadsMaxOnceThePreparationTimeIsAtItsMinimum) {
  struct Case {
    int speed;
    float booster;
    bool max;
  };
  // Station 0 prepares in 5 s less 0.2 s a speed level, down to its minimum of 1 s.
  const Case cases[] = {{19, 0, false}, {20, 0, true}, {14, 2, false}, {15, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Boot([&](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, c.speed); });
    GM::Para = 1e12;
    GM::SpeedBooster = c.booster;
    Open();
    game->Advance(0.1);
    EXPECT_EQ(Text(kSpeedButton + "/Price") == "MAX", c.max) << Text(kSpeedButton + "/Price");
    EXPECT_EQ(Usable(kSpeedButton), !c.max);
    // Bypasses the button, so the handler has to apply the limit itself: below it the speed level
    // rises by one, at it nothing changes.
    page().UpgradeMeCD();
    EXPECT_EQ(Station(0).CooldownUpgradeSayisi, c.max ? c.speed : c.speed + 1);
    game.reset();
  }
}

TEST_F(StationPageTest, ButtonsAreUsableExactlyWhenThePriceIsAffordable) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, 0); });
  Open();
  const double level = Station(0).Fiyat();
  const double speed = Station(0).FiyatCooldown();
  // Formats the expected price with the game's own formatter, so the test checks which price is
  // shown and not how numbers are shortened.
  auto money = [](double v) {
    return "<sprite=0>" + ShortScaleString::parseDouble(v, 1, 1000000, false);
  };
  EXPECT_EQ(Text(kLevelButton + "/Price"), money(level));
  EXPECT_EQ(Text(kSpeedButton + "/Price"), money(speed));
  // Tries each price exactly and one hundredth below it. Holding exactly the price is enough, and
  // each button follows its own price whatever the other one costs.
  for (double held : {level - 0.01, level, speed - 0.01, speed}) {
    SCOPED_TRACE(held);
    GM::Para = held;
    game->Advance(TestGame::kFrame);
    EXPECT_EQ(Usable(kLevelButton), held >= level);
    EXPECT_EQ(Usable(kSpeedButton), held >= speed);
  }
  GM::Para = level - 0.01;
  // TryTap reports whether the tap was delivered, so a refused tap can be checked here instead of
  // failing the test.
  auto r = game->TryTap(kLevelButton);
  EXPECT_FALSE(r.delivered);
  EXPECT_EQ(Station(0).upgradeSayisi, 5);
  EXPECT_EQ(GM::Para, level - 0.01);
}

TEST_F(StationPageTest, LevelsAreSavedWithTheMoneyHalfASecondAfterTheLastUpgradeAndAtTheClose) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, 0); });
  GM::Para = 1000;
  Open();
  game->Advance(1);  // the visit's first save has been made
  ASSERT_TRUE(game->Tap(kLevelButton));
  ASSERT_TRUE(game->Tap(kSpeedButton));
  // Still inside the half-second wait: the save has the old levels although both upgrades are
  // already bought. The 0.2 s that follow bring the total to 0.6 s, past the wait.
  game->Advance(0.4);
  EXPECT_EQ(save().Load<int>("EklentiUpgradeSayisi0"), 5);
  EXPECT_EQ(save().Load<int>("EklentiCooldown0"), 0);
  game->Advance(0.2);
  EXPECT_EQ(save().Load<int>("EklentiUpgradeSayisi0"), 6);
  EXPECT_EQ(save().Load<int>("EklentiCooldown0"), 1);
  EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para));

  // Bought and closed with no wait between, so level 7 can reach the save only through the close.
  ASSERT_TRUE(game->Tap(kLevelButton));
  ASSERT_TRUE(game->Tap(kPage + "/Upgrade/CloseButton"));
  EXPECT_EQ(save().Load<int>("EklentiUpgradeSayisi0"), 7) << "the close saves at once";
  EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para));
}

// Leaving the game inside the page's half-second wait, or while a hold keeps buying, must not
// save the money without the levels it bought: they go into the file together.
TEST_F(StationPageTest, LevelsBoughtInTheSaveWaitAreSavedWithTheMoneyWhenTheGameIsLeft) {
  for (bool pause : {true, false}) {
    SCOPED_TRACE(pause ? "paused" : "focus lost");
    Boot([](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, 0); });
    GM::Para = 1000;
    Open();
    game->Advance(1);
    ASSERT_TRUE(game->Tap(kLevelButton));
    ASSERT_TRUE(game->Tap(kSpeedButton));
    // No time is advanced after the two taps, so the page's delayed save is not yet due and the
    // levels have to be written by the pause or the loss of focus.
    if (pause)
      game->runtime().SetPaused(true);
    else
      game->runtime().SetFocus(false);
    EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para));
    EXPECT_EQ(save().Load<int>("EklentiUpgradeSayisi0"), 6);
    EXPECT_EQ(save().Load<int>("EklentiCooldown0"), 1);
    game.reset();
  }
}

TEST_F(StationPageTest, TheCloseHidesThePageAfterATenthOfASecondAndZoomsBack) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, 0); });
  Open();
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(CameraHandler::BolgeTiklandi);
  ASSERT_TRUE(game->Tap(kPage + "/Upgrade/CloseButton"));
  EXPECT_TRUE(Shown(kPage)) << "it closes 0.1 s later";
  // The closing animation plays during the 0.1 s in which the page is still shown.
  EXPECT_EQ(Element(kPage)->GetComponent<engine::Animator>()->currentState(),
            "Base Layer.UpgradeUiClosing");
  game->Advance(0.1);
  EXPECT_FALSE(Shown(kPage));
  // These flags are static and outlive the page, so the close has to clear them itself.
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(CameraHandler::BolgeTiklandi);
  EXPECT_TRUE(CameraHandler::yirmibes);
}

TEST_F(StationPageTest, ATapBesideThePageClosesItOnlyOnceTheTutorialIsDone) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, 0); });
  GM::GuideDone = false;
  Open();
  TapBeside();
  // Twice the closing delay, so a close that had wrongly begun would be visible by now. GuideDone
  // is the only thing changed before the second tap, which does close the page.
  game->Advance(0.2);
  EXPECT_TRUE(Shown(kPage));
  GM::GuideDone = true;
  TapBeside();
  game->Advance(0.2);
  EXPECT_FALSE(Shown(kPage));
}

TEST_F(StationPageTest, BuildingFromThePagePaysOnceAndCloses) {
  Boot();
  // One short of the price of 500, so the button shows its price but cannot be used.
  GM::Para = 499;
  Open();
  EXPECT_TRUE(Shown(kPage + "/Build"));
  EXPECT_FALSE(Shown(kPage + "/Upgrade"));
  EXPECT_EQ(Text(kPage + "/Build/HeadTitle"), "NEW PRODUCT");
  EXPECT_EQ(Text(kBuildButton + "/Text"), "Build");
  EXPECT_EQ(Text(kBuildButton + "/Price"), "<sprite=0>500");
  EXPECT_FALSE(Usable(kBuildButton));
  // Enough for two builds. A second payment would therefore go through and leave 200, while a
  // single one leaves 700.
  GM::Para = 1200;
  game->Advance(TestGame::kFrame);
  ASSERT_TRUE(game->Tap(kBuildButton));
  page().SatinAl();  // a second press before the page has gone
  EXPECT_TRUE(Station(0).Kurulu);
  EXPECT_EQ(GM::Para, 700) << "built once, paid once";
  EXPECT_EQ(save().Load<std::string>("Para"), "700");
  game->Advance(0.1);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
}

TEST_F(StationPageTest, AnEvolveFillsTheCrystalBankByTwentyOnlyBelowItsCapacity) {
  struct Case {
    int bank;
    float card, permanent;
    int after;
  };
  // Capacity: card value × (400 + 4 × permanent percentage).
  const Case cases[] = {
      {0, 1, 0, 20}, {390, 1, 0, 410}, {400, 1, 0, 400}, {400, 1, 50, 420}, {700, 2, 0, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    Boot([](engine::SaveStore& s) { Built(s, 0, 10, 0, 10, 0); });
    GM::BankadaBirikenCrystal = c.bank;
    GM::Kart_KristalBankasiArtisi = c.card;
    GM::Permanent_BankaYuzdesi = c.permanent;
    Open();
    ASSERT_TRUE(game->Tap(kEvolveButton));
    EXPECT_EQ(GM::BankadaBirikenCrystal, c.after);
    // The starting bank is set in memory after the boot, so when the evolve adds nothing the save
    // still reads 0.
    EXPECT_EQ(save().Load<int>("BankadaBirikenCrystal"), c.after == c.bank ? 0 : c.after);
    game.reset();
  }
}

TEST_F(StationPageTest, ThePromotionBadgeShowsOnThePromotedStationOnly) {
  Boot([](engine::SaveStore& s) {
    Built(s, 0, 5, 0, 10, 0);
    Built(s, 1, 5, 0, 10, 0);
  });
  // Both numbers name station 1. The two stations are saved with equal levels, so only the
  // promotion can make their pages differ.
  GM::PromosyonluUrunNumarasi = 1;
  Promosyon::PromosyonluUrunKendiNumarasi = 1;
  Open(0);
  EXPECT_FALSE(Shown(kPage + "/Upgrade/Station/IconFrame/Promoted"));
  ASSERT_TRUE(game->Tap(kPage + "/Upgrade/CloseButton"));
  game->Advance(0.5);
  Open(1);
  EXPECT_TRUE(Shown(kPage + "/Upgrade/Station/IconFrame/Promoted"));
}

// Holding a level button: the repeats and the waits between them, measured on fine frames.
TEST_F(StationPageTest, HoldingRepeatsAfterATenthOfASecondAtARisingRate) {
  // Level 50 of 100 leaves room for 50 more levels, so the milestone does not end the hold while
  // it is being timed.
  Boot([](engine::SaveStore& s) { Built(s, 0, 50, 3, 100, 0); });
  GM::Para = 1e12;
  Open();
  Press(kLevelButton);
  std::vector<double> repeats;
  // Taken after the press, so the list records only the levels bought while the button is held.
  int level = Station(0).upgradeSayisi;
  // Successive waits differ by 0.002 s, so the frames have to be shorter than that to tell them
  // apart.
  constexpr double kDt = 0.001;
  // The seven repeats needed fall at about 0.17 + 0.378 = 0.548 s. The rest leaves room for waits
  // that end a frame or so late.
  RunFine(kDt, 0.62, [&](double t) {
    if (Station(0).upgradeSayisi != level) {
      repeats.push_back(t);
      level = Station(0).upgradeSayisi;
    }
  });
  // More than 0.1 s held, then more than 0.07 s; each later wait 0.002 s shorter.
  const std::vector<double> waits = {0.068, 0.066, 0.064, 0.062, 0.060, 0.058};
  // Has to stop the test when repeats are too few, because the loop below reads repeats[i + 1].
  ASSERT_GE(repeats.size(), waits.size() + 1);
  EXPECT_GT(repeats[0], 0.17);
  EXPECT_LE(repeats[0], 0.17 + 3 * kDt);
  for (std::size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE(i);
    const double wait = repeats[i + 1] - repeats[i];
    // A wait can end only on a frame, so it may run up to two frames long. The half frame below
    // allows for rounding in the summed times.
    EXPECT_GT(wait, waits[i] - kDt / 2);
    EXPECT_LE(wait, waits[i] + 2 * kDt);
  }
  Release();
  auto* hold = Element(kLevelButton)->GetComponent<BasiliTut>();
  // The release resets the whole hold, so the next one starts again from the slow first waits.
  EXPECT_FALSE(hold->btnbasildi);
  EXPECT_EQ(hold->upgradeseriligi, 0);
  EXPECT_EQ(hold->seriliktimer1, BasiliTut::kFirstHold);
  EXPECT_EQ(hold->seriliktimer2, BasiliTut::kFirstInterval);
}

TEST_F(StationPageTest, AHoldWhoseButtonHasGoneOutOfReachStopsShorteningItsInterval) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 50, 3, 100, 0); });
  Open();
  GM::Para = 1e12;
  Press(kLevelButton);
  game->Advance(TestGame::kFrame);
  GM::Para = 0;  // held, but nothing more is affordable
  game->Advance(1);
  auto* hold = Element(kLevelButton)->GetComponent<BasiliTut>();
  EXPECT_TRUE(hold->btnbasildi);
  // A second would be long enough for many more steps, but without a purchase the count stops at 5
  // and the interval at 0.01 s below its first value. In the rising-rate test, where the money
  // lasts, the interval goes on shrinking beyond that.
  EXPECT_EQ(hold->upgradeseriligi, 5);
  EXPECT_FLOAT_EQ(hold->seriliktimer2, BasiliTut::kFirstInterval - 5 * 0.002f);
  Release();
}

TEST_F(StationPageTest, AHoldBuysLevelsUntilTheMoneyRunsOutAndEndsWhenThePageCloses) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 50, 3, 100, 0); });
  GM::Para = 3000;
  Open();
  Press(kLevelButton);
  game->Advance(3);
  const int bought = Station(0).upgradeSayisi - 50;
  EXPECT_GT(bought, 5);
  EXPECT_LT(GM::Para, Station(0).Fiyat()) << "it buys while money lasts";
  auto* hold = Element(kLevelButton)->GetComponent<BasiliTut>();
  // Running out of money stops the buying but not the hold.
  EXPECT_TRUE(hold->btnbasildi);
  // Clears only the flag and leaves the page itself alone, which shows that the hold watches
  // PageAcildi.
  GM::PageAcildi = false;
  game->Advance(TestGame::kFrame);
  EXPECT_FALSE(hold->btnbasildi) << "no page is open: the hold ends";
  Release();
}

// Releasing an upgrade button offers extra cash when its price is out of reach and the offer is
// armed.
TEST_F(StationPageTest, ReleasingAnUnaffordableStationButtonOffersExtraCash) {
  struct Case {
    const char* button;
    bool armed;
    bool affordable;
    bool offered;
  };
  // The offer needs both conditions: it must be armed, and the price must be out of reach. The
  // last two rows each take one of them away.
  const Case cases[] = {
      {"Upgrade/Income/LevelButton", true, false, true},
      {"Upgrade/Speed/SpeedButton", true, false, true},
      {"Upgrade/Income/LevelButton", false, false, false},
      {"Upgrade/Speed/SpeedButton", true, true, false},
  };
  Boot([](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, 0); });
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.armed ? " armed" : "") +
                 (c.affordable ? " affordable" : ""));
    ExtraCashSupport::readytoshow = c.armed;
    GM::Para = c.affordable ? 1e9 : 1;
    // The button follows the money only once a frame has run.
    game->Advance(TestGame::kFrame);
    // An unaffordable button does not deliver its tap, so Tap with an assertion would not do here.
    // The offer comes from the release all the same.
    game->TryTap(kPage + "/" + c.button);
    EXPECT_EQ(engine::Find("PopupCanvas/ExtraCash") != nullptr, c.offered);
    // The popup has to go before the next case, which would otherwise find it still there. Closing
    // it also disarms the offer, which is why each case sets readytoshow anew.
    if (engine::Find("PopupCanvas/ExtraCash")) {
      ASSERT_TRUE(game->Tap("ExtraCash/Panel/CloseButton"));
      EXPECT_FALSE(ExtraCashSupport::readytoshow) << "put away";
    }
  }
}

}  // namespace

namespace {

TEST_F(StationPageTest, EachTapOfAnUpgradeButtonShowsTheNextOfSixEffectsThatThenGo) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 5, 0, 10, 0); });
  GM::Para = 1e9;
  Open();
  engine::Object* effects = Element(kLevelButton + "/Effects");
  ASSERT_TRUE(game->Tap(kLevelButton));
  ASSERT_EQ(effects->childCount(), 1);
  EXPECT_EQ(effects->GetChild(0)->name(), "Eff2");
  EXPECT_TRUE(effects->GetChild(0)->GetComponent<engine::ParticleSystem>()->isPlaying());

  auto* hold = Element(kLevelButton)->GetComponent<BasiliTut>();
  std::vector<std::string> names;
  // No time passes between these calls, so earlier effects are still present and the newest is the
  // last child. The tap showed Eff2, so the seven calls run from Eff3 to Eff6, wrap round to Eff1
  // and end at Eff3.
  for (int i = 0; i < 7; ++i) {
    hold->SpawnEffect();
    names.push_back(effects->GetChild(effects->childCount() - 1)->name());
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Eff3", "Eff4", "Eff5", "Eff6", "Eff1", "Eff2", "Eff3"}));
  game->Advance(2);
  EXPECT_EQ(effects->childCount(), 0) << "each effect goes once it has played";
}

}  // namespace

namespace {

TEST_F(StationPageTest, ThePageFitsAPhoneScreenWithFingerSizedButtons) {
  // Three stations bring up three forms of the page: station 0 at level 10 of 10 offers the
  // evolve, station 1 at 5 of 10 the next level, and station 2, absent from the save, the build.
  Boot([](engine::SaveStore& s) {
    Built(s, 0, 10, 0, 10, 0);
    Built(s, 1, 5, 0, 10, 0);
  });
  Open(0);  // the evolve shown
  ExpectButtonsForAFinger(kPage, kPage + "/Background");
  ASSERT_TRUE(game->Tap(kPage + "/Upgrade/CloseButton"));
  game->Advance(0.5);
  Open(1);
  ExpectButtonsForAFinger(kPage, kPage + "/Background");
  ASSERT_TRUE(game->Tap(kPage + "/Upgrade/CloseButton"));
  game->Advance(0.5);
  Open(2);  // not built
  ExpectButtonsForAFinger(kPage, kPage + "/Background");
}

}  // namespace
