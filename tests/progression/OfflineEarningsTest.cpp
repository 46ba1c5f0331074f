/*
 * Sends the running shop to the background, moves the clock and brings it back, then checks what
 * the offline panel offers and what each way of collecting pays. Launch starts without an income,
 * Away plays one absence, and Collected waits for the panel to close and dismisses the VIP offer
 * that follows. The buttons pay the amount once, twice for an advert or three times for crystals.
 * The balance is compared in memory and in the save, because a payment has to be stored at once.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "engine/ui/Label.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/VipPackOffer.h"
#include "progression/OfflineEarnings.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using Answer = engine::FakeAdvertService::Answer;
const std::string kWindow = "OfflineEarnings/Panel/Window/";

// A label of the panel, which lies on the pop-up canvas.
std::string Text(const std::string& id) {
  // A path that leads to no label gives a text with its id, so a comparison fails readably instead
  // of crashing.
  engine::Object* o = engine::Find("PopupCanvas/" + id);
  auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
  return label ? label->text : "<no label " + id + ">";
}

// The shop, left and taken up again: the application goes to the background with an income per
// second, the clock moves on, and it comes back.
class OfflineEarningsTest : public ::testing::Test {
 protected:
  void Launch(TestGame::Setup setup = {}) {
    game = std::make_unique<TestGame>(std::move(setup));
    game->LaunchToShop();
    // This pointer belongs to the world of the current game, so it must be looked up again
    // whenever game is replaced.
    offline = engine::TheWorld().FindObjectOfType<OfflineEarnings>();
    ASSERT_NE(offline, nullptr);
    ASSERT_FALSE(PanelShown()) << "no income saved yet";
  }
  bool PanelShown() const { return offline->_collectarea->activeSelf(); }
  // Away for `seconds` with this income per second; runs until the panel would show.
  void Away(double seconds, double income = 10) {
    // The income has to be in place before the pause, and the clock moves while the game is
    // paused, so no frames run during the absence. The 1.2 seconds at the end leave time for the
    // panel to appear.
    GM::toplamsaniyelikkazanc = income;
    game->runtime().SetPaused(true);
    game->clock().AdvanceSeconds(seconds);
    game->runtime().SetPaused(false);
    game->Advance(1.2);
  }
  // The collect closes the panel and opens the VIP offer, which the player closes.
  void Collected() {
    // PageAcildi is still set while the offer is open, and closing the offer clears it. Without
    // this step the next absence in a test would begin with a page open.
    game->RunUntil([this] { return !PanelShown() && VipShown(); }, 1, "the VIP offer");
    EXPECT_TRUE(GM::PageAcildi);
    ASSERT_TRUE(game->Tap("VipOffer/Panel/CloseButton"));
    EXPECT_FALSE(GM::PageAcildi);
  }
  static bool VipShown() { return page_canvas::Shown("VipOffer/Panel"); }
  // The balance is stored as text, and this expects the key to hold a readable number.
  double SavedMoney() { return *engine::ParseDouble(game->save().Load<std::string>("Para")); }
  std::string SavedAway() { return game->save().Load<std::string>("timesavedOffline"); }

  std::unique_ptr<TestGame> game;
  OfflineEarnings* offline = nullptr;
};

TEST_F(OfflineEarningsTest, ThePanelShowsFromTwoMinutesAwayWithAnIncome) {
  Launch();
  Away(119);
  EXPECT_FALSE(PanelShown()) << "119 s away";
  Away(120);
  ASSERT_TRUE(PanelShown()) << "120 s away";
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(Text(kWindow + "Title"), Lang::Get().offlinetitle());
  // Each absence counts by itself: with the earlier 119 seconds added, the label would not read 2
  // min.
  EXPECT_EQ(Text(kWindow + "Time"), "2 min / 120 min");
  // Kept for the running total, which at the end has to equal this plain collect plus the doubled
  // second one.
  const double first = offline->ToplamKazanc;
  ASSERT_TRUE(game->Tap(kWindow + "CloseButton"));
  Collected();
  // Ten hours are far beyond the two-minute limit, so only the income can keep the panel away.
  Away(36000, 1.0);
  EXPECT_FALSE(PanelShown()) << "an income of exactly 1 per second: no check at all";

  // Ten hours away count the two hours of the window, with the permanent and pack percentages.
  GM::Permanent_OfflineKazancArtisi = 20;
  GM::offlinepackkazanc = 3;
  Away(36000);
  ASSERT_TRUE(PanelShown());
  // 36000 seconds are cut to 7200, and at 10 per second that is 72000. The percentages add 72000 x
  // 20 x 3 / 100 = 43200, so 115200 is on offer.
  const double amount = 72000 + 72000 * 20 * 3 / 100.0;
  EXPECT_DOUBLE_EQ(offline->ToplamKazanc, amount);
  EXPECT_EQ(Text(kWindow + "Amount"),
            "<sprite index=0>" + ShortScaleString::parseDouble(amount, 1, 1000000, false));
  EXPECT_EQ(Text(kWindow + "Time"), "120 min / 120 min");
  EXPECT_EQ(Text(kWindow + "AdvertButton/Text"), "<sprite=2>" + Lang::Get().izle());
  const double money = GM::Para;
  ASSERT_TRUE(game->Tap(kWindow + "AdvertButton"));
  game->Advance(0.1);
  EXPECT_DOUBLE_EQ(GM::Para, money + 2 * amount) << "the advert pays twice";
  EXPECT_EQ(SavedMoney(), GM::Para);
  EXPECT_DOUBLE_EQ(OfflineEarnings::collectedTotal, first + 2 * amount);
  Collected();
}

TEST_F(OfflineEarningsTest, ACollectPaysOnceUnderADoublePressAndALateAdvert) {
  Launch();
  Away(1000);
  ASSERT_TRUE(PanelShown());
  const double offered = offline->ToplamKazanc;
  // The tolerance is 1.5 seconds of income, which puts the offer between 9985 and 10015.
  EXPECT_NEAR(offered, 10 * 1000, 10 * 1.5) << "the time away with the start-up's frames";
  // The advert is asked for and answers late; meanwhile the player collects plainly.
  game->adverts().answer = Answer::Late;
  ASSERT_TRUE(game->Tap(kWindow + "AdvertButton"));
  const double money = GM::Para;
  ASSERT_TRUE(game->Tap(kWindow + "CloseButton"));
  // The panel is already closing, so this press may or may not land. Both outcomes are valid, and
  // it is only mentioned in the failure message.
  const auto second = game->TryTap(kWindow + "CloseButton");
  // Asks for the payment directly, so the refusal is checked even when the second press did not
  // arrive.
  EXPECT_FALSE(offline->Collectit(1)) << "nothing left on offer";
  // The advert answers after the plain collect has emptied the offer, so it must neither pay nor
  // count as a granted reward.
  game->adverts().AnswerLate(true);
  game->Advance(0.2);
  EXPECT_DOUBLE_EQ(GM::Para, money + offered)
      << "paid once" << (second.delivered ? " (pressed twice)" : "");
  EXPECT_EQ(RewardAdsManager::rewardsGranted, 0) << "the late advert granted nothing";
  EXPECT_EQ(SavedMoney(), GM::Para);
  EXPECT_LT(engine::UtcNow() - *engine::DateTime::ParseIso8601(SavedAway()),
            engine::TimeSpan::FromSeconds(1))
      << "the away clock starts again at the collect";
  EXPECT_DOUBLE_EQ(OfflineEarnings::collectedTotal, offered);
  Collected();

  // An advert answer that comes twice pays twice the amount once.
  game->adverts().answer = Answer::Reward;
  Away(1000);
  ASSERT_TRUE(PanelShown());
  const double before = GM::Para;
  ASSERT_TRUE(game->Tap(kWindow + "AdvertButton"));
  // Repeats the answer to the same advert. The balance must rise by twice the offer, not four
  // times.
  game->adverts().AnswerAgain(true);
  game->Advance(0.1);
  EXPECT_DOUBLE_EQ(GM::Para, before + 2 * offline->ToplamKazanc);
  // The late advert above added nothing to this counter, so the 1 belongs to this absence alone.
  EXPECT_EQ(RewardAdsManager::rewardsGranted, 1);
}

TEST_F(OfflineEarningsTest, TheCrystalCollectTakesTwentyCrystals) {
  Launch();
  Away(600);
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Text(kWindow + "CrystalButton/Text"), "<sprite=1>20  x3");
  // One below the price. The tap still lands, so it is the collect that refuses, and the panel
  // stays open with the money unchanged.
  GM::Crystal = 19;
  const double money = GM::Para;
  ASSERT_TRUE(game->Tap(kWindow + "CrystalButton"));
  game->Advance(0.1);
  EXPECT_TRUE(PanelShown()) << "with 19 crystals nothing happens";
  EXPECT_EQ(GM::Para, money);
  // Exactly the price is enough and leaves 0. The offer is paid three times.
  GM::Crystal = 20;
  ASSERT_TRUE(game->Tap(kWindow + "CrystalButton"));
  EXPECT_DOUBLE_EQ(GM::Para, money + 3 * offline->ToplamKazanc);
  EXPECT_EQ(GM::Crystal, 0);
  EXPECT_EQ(game->save().Load<int>("CRYSTAL"), 0);
  EXPECT_EQ(SavedMoney(), GM::Para) << "saved with the crystals it cost";
  Collected();
}

TEST_F(OfflineEarningsTest, TheVipOfferFollowsACollectUnlessAdvertsAreRemoved) {
  Launch();
  Away(600);
  ASSERT_TRUE(game->Tap(kWindow + "CloseButton"));
  Collected();
  const auto home = engine::TheWorld().FindObjectOfType<VipPackOffer>(true)->_homeBtnOffer;
  EXPECT_TRUE(home->activeInHierarchy()) << "the offer's home button shows";
  EXPECT_EQ(VipPackOffer::openedAfterCollect, 1);

  // Written while the game runs, so the entry has to be looked up again at the next collect.
  game->save().Set("NoAds", 1);
  Away(600);
  ASSERT_TRUE(game->Tap(kWindow + "AdvertButton")) << "pays at once without adverts";
  game->RunUntil([this] { return !PanelShown() && !GM::PageAcildi; }, 1, "the panel to close");
  // Gives an offer time to appear before its absence is checked.
  game->Advance(0.2);
  EXPECT_FALSE(VipShown()) << "no offer once the bundle is owned";
  EXPECT_FALSE(home->activeInHierarchy());
  EXPECT_EQ(VipPackOffer::openedAfterCollect, 1);
}

TEST_F(OfflineEarningsTest, AClockSetBackPaysNothing) {
  Launch();
  GM::toplamsaniyelikkazanc = 10;
  game->runtime().SetPaused(true);
  // The saved moment now lies five hours ahead of the clock, which makes the time away negative.
  game->clock().Set(engine::UtcNow() - engine::TimeSpan::FromHours(5));
  game->runtime().SetPaused(false);
  game->Advance(1.2);
  EXPECT_FALSE(PanelShown());
  EXPECT_LT(engine::UtcNow() - *engine::DateTime::ParseIso8601(SavedAway()),
            engine::TimeSpan::FromSeconds(2))
      << "the away clock starts from the clock's new time";
  // This works only if the return rewrote the saved moment. Otherwise 200 seconds would be set
  // against the five hours and the result would still be negative.
  Away(200);
  EXPECT_TRUE(PanelShown()) << "time away after that counts";
}

TEST_F(OfflineEarningsTest, ThePanelOfTheSecondAgeArmsTheRatingPrompt) {
  for (int age : {1, 2}) {
    SCOPED_TRACE(age);
    TestGame::Setup setup;
    setup.prepareSave = [age](engine::SaveStore& s) { s.Set("BulundugumBolum", age); };
    // This local game hides the fixture's member and ends with each pass, so the two ages do not
    // share a save. No absence is played: the launch alone writes the key.
    TestGame game(setup);
    game.LaunchToShop();
    EXPECT_EQ(game.save().Exists("ikincibolumratesordu"), age == 2);
  }
}

}  // namespace
