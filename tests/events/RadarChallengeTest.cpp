/*
 * Plays the radar event page inside a whole test game: task rows turn counters into points, and
 * points or the paid pack claim the ladder's steps in order. Progress lives both in static fields
 * of ChallangeEventManager and in save keys, so many checks come in pairs. Page() and Row() find
 * the live components, Open() shows the page, and Copies() counts a card for before-and-after
 * comparisons. Save values are seeded through prepareSave before launch, while tiers and prices
 * are set on the components after launch and before Open().
 */
#include <gtest/gtest.h>

#include <string>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/ui/Slider.h"
#include "events/ChallangeEventManager.h"
#include "events/ChallangeEventTekli.h"
#include "monetization/inPurchase.h"
#include "scenes/GameStatics.h"
#include "tests/monetization/MarketRig.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using M = ChallangeEventManager;
using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kPage = "RadarEventPage/";
const std::string kTasks = kPage + "Panel/Tasks/";
// Steps count from 0, so kStep + "4" is the fifth step, the one the pack also pays for.
const std::string kStep = kPage + "Panel/Ladder/Step";

// The true argument lets the search find the page while it is closed, which is how Open() and the
// tests that set values beforehand need it. The scene must already be launched.
M& Page() {
  return *engine::TheWorld().FindObjectOfType<M>(true);
}
ChallangeEventTekli& Row(const std::string& id) {
  return *Page().gameObject()->Find("Panel/Tasks/" + id)->GetComponent<ChallangeEventTekli>();
}
void Open(TestGame& game) {
  Page().OpenitEventten(nullptr);
  // Gives the page time to come up before it is looked for.
  game.Advance(0.2);
  ASSERT_TRUE(Shown("RadarEventPage"));
}
// Gives -1 when no card has the number, so an unknown card cannot pass a later check for two more
// copies.
int Copies(int card) {
  for (const auto& c : kartlar::Tumkartlar)
    if (c->kartNum == card) return c->KartSayisi;
  return -1;
}

TEST(RadarChallengeTest, ATaskRowClaimsItsTiersAndKeepsTheSurplus) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ChallangeEventTamamlanan", 0);  // the counters are loaded only with the ladder's key
    s.Set("Event_UpgradedManager", 25);
    s.Set("Event_OyunOynamaSuresi", 12);
  };
  TestGame game(setup);
  game.LaunchToShop();
  // Each pair is a goal and its base reward. They replace the row's own tiers before the page
  // opens, so the first drawing already shows them.
  Row("UpgradedManager").Gorevs = {{10, 25}, {20, 33}};
  Row("OyunOynamaSuresi").Gorevs = {{30, 1}};
  Open(game);
  const std::string row = kTasks + "UpgradedManager/";
  EXPECT_EQ(Text(row + "Title"), Lang::Get().Event_UpgradedManager());
  EXPECT_EQ(Text(row + "Bar/Progress"), "25/10");
  EXPECT_EQ(Text(row + "ClaimButton/Reward"), "<sprite=1>30") << "25 x 1.2";
  EXPECT_EQ(Text(kTasks + "OyunOynamaSuresi/Bar/Progress"), "12/30 minute");
  EXPECT_FALSE(Usable(kTasks + "OyunOynamaSuresi/ClaimButton"));

  ASSERT_TRUE(game.Tap(row + "ClaimButton"));
  EXPECT_EQ(M::Event_UpgradedManager, 15) << "the goal is taken off, the surplus stays";
  EXPECT_EQ(game.save().Load("Event_UpgradedManager", 0), 15);
  EXPECT_EQ(M::Event_Materyali, 30);
  EXPECT_EQ(game.save().Load("ChallangeEventEvent_Materyali", 0), 30);
  EXPECT_EQ(game.save().Load("ChallangeEventToplanmaSayisiKim0", 0), 1);
  EXPECT_EQ(Text(row + "Bar/Progress"), "15/20");
  EXPECT_EQ(Text(row + "ClaimButton/Reward"), "<sprite=1>39") << "33 x 1.2, cut";
  EXPECT_FALSE(Usable(row + "ClaimButton"));
  // Calls the claim directly, past the unusable button, to show that the goal is checked in the
  // claim itself.
  Row("UpgradedManager").GetReward();
  EXPECT_EQ(M::Event_Materyali, 30) << "15 of 20: nothing";

  // Meets the second goal exactly. The row must be drawn again before its button can be tapped,
  // and the claim then adds 39 to the 30 points already held.
  Row("UpgradedManager").set_AktifSayi(20);
  Row("UpgradedManager").Draw();
  ASSERT_TRUE(game.Tap(row + "ClaimButton"));
  EXPECT_EQ(M::Event_Materyali, 69);
  EXPECT_EQ(Row("UpgradedManager")._odul->text, "MAX") << "shown with its hidden button";
  EXPECT_FALSE(Shown(row + "ClaimButton"));
  EXPECT_FLOAT_EQ(Element(row + "Bar")->GetComponent<engine::Slider>()->maxValue(), 10000);
}

TEST(RadarChallengeTest, TheLadderHandsOutItsStepsInOrderForPoints) {
  TestGame game;
  game.LaunchToShop();
  M& m = Page();
  // The index is the step's number: step 0 is free and each of the other eight costs 50. Fixed
  // prices keep the sums below independent of the shipped ones.
  m.fiyatlarsirayla = {0, 50, 50, 50, 50, 50, 50, 50, 50};
  Open(game);
  EXPECT_EQ(Text(kPage + "Panel/LadderTitle"), Lang::Get().radarodulleri());
  EXPECT_EQ(Text(kStep + "1/PriceBack/Price"), "<sprite=1>50");
  EXPECT_FALSE(Usable(kStep + "1"));
  ASSERT_TRUE(game.Tap(kPage + "Panel/PackButton"));
  EXPECT_TRUE(Shown(kPage + "Earlier")) << "the pack's step is not reached";
  EXPECT_EQ(Text(kPage + "Earlier/Text"), Lang::Get().merdiven_kaynakyok3());
  ASSERT_TRUE(game.Tap(kPage + "Earlier"));
  EXPECT_TRUE(game.market().purchases.empty());

  const int chests = GM::KartChest[0];
  ASSERT_TRUE(game.Tap(kStep + "0")) << "no points, a price of 0";
  EXPECT_EQ(GM::KartChest[0], chests + 2);
  EXPECT_EQ(M::Event_ListOdulKacta, 1);
  EXPECT_EQ(game.save().Load("ChallangeEventTamamlanan", 0), 1);
  EXPECT_TRUE(Shown(kStep + "0/Claimed"));
  // Step 1 is next in order but costs 50 with no points held, so the tap brings up the notice and
  // the progress stays at 1.
  ASSERT_TRUE(game.Tap(kStep + "1"));
  EXPECT_TRUE(Shown(kPage + "NoPoints"));
  EXPECT_EQ(M::Event_ListOdulKacta, 1);
  ASSERT_TRUE(game.Tap(kPage + "NoPoints"));

  // Points are put straight into the static field. Three steps at 50 each take 150 of them, which
  // leaves the 850 checked both in memory and in the save.
  M::Event_Materyali = 1000;
  const int crystals = GM::Crystal;
  const int copies = Copies(m._OdulKart1);
  const int golden = GM::Chest_Golden;
  // The order matters, because a step opens only once the one before it is claimed.
  for (int step : {1, 2, 3})
    ASSERT_TRUE(game.Tap(kStep + std::to_string(step)));
  EXPECT_EQ(GM::Crystal, crystals + 60);
  EXPECT_EQ(Copies(m._OdulKart1), copies + 2);
  EXPECT_EQ(GM::Chest_Golden, golden + 2);
  EXPECT_EQ(M::Event_Materyali, 850);
  EXPECT_EQ(game.save().Load("ChallangeEventEvent_Materyali", 0), 850);
  EXPECT_TRUE(Usable(kStep + "4"));
  EXPECT_FALSE(Usable(kStep + "5")) << "not before the paid step";
  EXPECT_TRUE(Usable(kPage + "Panel/PackButton"));

  // Claiming this step with points also uses up the pack's offer: the price label reads as bought,
  // the pack button goes dead and step 5 opens.
  ASSERT_TRUE(game.Tap(kStep + "4"));  // the paid step, claimed with points
  EXPECT_EQ(GM::Crystal, crystals + 60 + 400);
  EXPECT_EQ(M::Event_ListOdulKacta, 5);
  EXPECT_EQ(Text(kStep + "4/PriceBack/Price"), Lang::Get().satinalindi());
  EXPECT_FALSE(Usable(kPage + "Panel/PackButton"));
  EXPECT_TRUE(Usable(kStep + "5"));
}

// The pack delivered while the radar page is closed, and the game stopped before the page ran:
// the next start pays it once.
TEST(RadarChallengeStopTest, ThePackDeliveredWhileThePageIsClosedIsPaidOnceAtTheNextStart) {
  // Declared before both games so that the folder outlives them and the second game reads what the
  // first one saved.
  TempDir dir;
  TestGame::Setup setup;
  setup.dataDir = dir.path();
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("ChallangeEventTamamlanan", 4); };
  {
    TestGame game(setup);
    market_rig::LaunchToMarket(game);
    // The purchase arrives with the page closed, so it is only noted, in the static flag and in a
    // save key, and the ladder stays at 4.
    market_rig::Deliver(game, game.market().Signed(inPurchase::RADAREVENTPACK));
    EXPECT_TRUE(M::satinalimyapildi);
    EXPECT_TRUE(game.save().Exists("RadarSatinAlim"));
    EXPECT_EQ(M::Event_ListOdulKacta, 4) << "not paid while the page is closed";
  }
  // Clears what the first game left in static fields, so the flag seen after the restart can only
  // come from the save.
  ResetGameStatics();
  // Without this the second launch would seed the save again instead of starting from the first
  // game's state.
  setup.prepareSave = {};
  TestGame game(setup);
  game.LaunchToShop();
  EXPECT_TRUE(M::satinalimyapildi);
  // Taken before Open(), since opening the page is what pays the pack.
  const int crystals = GM::Crystal;
  const int copies = Copies(Page()._OdulKart3Parali);
  Open(game);
  EXPECT_FALSE(M::satinalimyapildi);
  EXPECT_FALSE(game.save().Exists("RadarSatinAlim"));
  EXPECT_EQ(M::Event_ListOdulKacta, 5);
  EXPECT_EQ(game.save().Load("ChallangeEventTamamlanan", 0), 5);
  EXPECT_EQ(GM::Crystal, crystals + 300);
  EXPECT_EQ(game.save().Load("CRYSTAL", 0), crystals + 300);
  EXPECT_EQ(Copies(Page()._OdulKart3Parali), copies + 2);
  EXPECT_TRUE(Shown(kStep + "4/Claimed"));
  // A second opening would pay again if the flag or its key had survived the first.
  Page().Closeit();
  game.Advance(0.3);
  Open(game);
  EXPECT_EQ(GM::Crystal, crystals + 300) << "paid once";
  EXPECT_EQ(M::Event_ListOdulKacta, 5);
}

TEST(RadarChallengeTest, AClaimWithPointsWhileThePackIsBoughtDoesNotSkipTheNextStep) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ChallangeEventTamamlanan", 4);
    s.Set("ChallangeEventEvent_Materyali", 1000);
  };
  setup.prepareMarket = [](engine::FakeMarket& m) {
    // The market holds the purchase until DeliverHeld(), which leaves room to claim the same step
    // with points in between.
    m.answer = engine::FakeMarket::Answer::DeliverLate;
  };
  TestGame game(setup);
  market_rig::LaunchToMarket(game);
  Open(game);
  ASSERT_TRUE(game.Tap(kPage + "Panel/PackButton"));
  game.Advance(0.1);
  EXPECT_EQ(game.market().purchases.size(), 1u);
  EXPECT_FALSE(Usable(kPage + "Panel/PackButton")) << "a purchase waits for the market";
  const int crystals = GM::Crystal;
  ASSERT_TRUE(game.Tap(kStep + "4"));
  EXPECT_EQ(M::Event_ListOdulKacta, 5);
  game.market().DeliverHeld();
  // The flag is also down before the delivery arrives, so the grant count is needed to tell a
  // finished payment from one not yet begun.
  game.RunUntil([] { return !M::satinalimyapildi && inPurchase::purchasesGranted == 1; }, 2,
                "the pack's grant");
  game.Advance(0.1);
  EXPECT_EQ(M::Event_ListOdulKacta, 5) << "the pack pays its goods; step 5 is still ahead";
  // Both rewards are due: 400 from the claim with points and 300 from the pack. Only the step
  // itself must not be counted twice.
  EXPECT_EQ(GM::Crystal, crystals + 400 + 300);
  EXPECT_TRUE(Usable(kStep + "5"));
  EXPECT_FALSE(Shown(kStep + "5/Claimed"));
}

}  // namespace
