/*
 * Sends reward requests to RewardAdsManager against a fake advert service whose answer each test
 * chooses. A request is granted at once when adverts are removed or a coupon is spent, and
 * otherwise waits for the video's answer. The tests follow that answer when it is early, late,
 * repeated, refused or left without a receiver. Grants, coupons and counters are static, so Launch
 * resets them before it builds a game, and a test must call it before it uses the fixture's
 * pointers.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "events/ChallangeEventManager.h"
#include "monetization/Reklamlar.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/ShopUi.h"
#include "scenes/GameStatics.h"
#include "tests/monetization/MarketRig.h"

namespace {

using GM = GameManager;
using Answer = engine::FakeAdvertService::Answer;

// Kind 3, the shop's equipment chest, is granted by the dispatcher itself.
constexpr int kChest = 3;

// There is no SetUp: tests call Launch themselves, because the table test needs a new game for
// each case with its own prepared save.
class RewardedAdvertTest : public ::testing::Test {
 protected:
  // A fresh game, as a new start of the process would have it.
  void Launch(TestGame::Setup setup = {}) {
    // The old game goes before the statics are reset and the new one is built, so two games never
    // exist together and the old one's teardown can't touch fresh values.
    game.reset();
    // Static members outlive a TestGame. Without the reset, chests and watched adverts would carry
    // over from one case to the next.
    ResetGameStatics();
    game = std::make_unique<TestGame>(std::move(setup));
    game->LaunchToShop();
    // Looked up again at each Launch, since the previous pointer belonged to the world just
    // destroyed.
    rewards = engine::TheWorld().FindObjectOfType<RewardAdsManager>();
    ASSERT_NE(rewards, nullptr);
    GM::RadarEventAktif = true;  // so that watched adverts count
  }
  int Watched() const { return ChallangeEventManager::Event_Reklamizle; }
  // The analytics events of adverts, by their kind.
  std::vector<std::int64_t> Logged() const {
    // Keeps order and repeats, so comparing the result with a list also checks how many events
    // were sent. An event with another name or parameter fails the test here.
    std::vector<std::int64_t> kinds;
    for (const auto& e : game->analytics().events) {
      EXPECT_EQ(e.name, "BRELLIK_reklam_num_acildi");
      EXPECT_EQ(e.parameter, "reklam_num");
      kinds.push_back(e.value);
    }
    return kinds;
  }

  std::unique_ptr<TestGame> game;
  // Owned by the game's world, not by the fixture; null until Launch.
  RewardAdsManager* rewards = nullptr;
};

// The entry with adverts removed, with coupons, and with a video that is watched to its end,
// skipped, fails or finds none.
TEST_F(RewardedAdvertTest, TheEntryGrantsAtOnceOrAfterAVideoWatchedToItsEnd) {
  // The columns after the answer are expectations. "video" means that a video was asked for, so it
  // is true even when none was found; "counted" is the radar event's tally and "logged" the
  // analytics event.
  struct Case {
    const char* what;
    bool noAds;
    int coupons;
    Answer answer;
    bool granted, video, counted, logged;
    int couponsAfter;
  };
  // The cases also fix the precedence. Removed adverts win over coupons, so 2 coupons stay 2, and
  // a coupon wins over a video, so 2 become 1. In the first three the answer is never used.
  const Case cases[] = {
      {"adverts removed", true, 2, Answer::Reward, true, false, true, false, 2},
      {"a coupon", false, 2, Answer::Reward, true, false, true, true, 1},
      {"the last coupon", false, 1, Answer::Reward, true, false, true, true, 0},
      {"a video watched", false, 0, Answer::Reward, true, true, true, true, 0},
      {"a video skipped", false, 0, Answer::Skip, false, true, false, false, 0},
      {"a video that failed", false, 0, Answer::Fail, false, true, false, false, 0},
      {"no video to show", false, 0, Answer::NoFill, false, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame::Setup setup;
    setup.prepareSave = [&c](engine::SaveStore& s) {
      if (c.noAds) s.Set("NoAds", 1);
    };
    Launch(setup);
    game->adverts().startsUp = false;  // the start-up's own attempt did not get through
    game->adverts().answer = c.answer;
    GM::ReklamKuponu = c.coupons;
    // Memory and save are set alike because both are checked afterwards; a coupon spent in just
    // one of them would show.
    engine::SaveFile().Set("ReklamKuponu", c.coupons);
    const int chests = GM::Chest_Normal, rights = ShopUi::normalchestreklamhakki;
    // Read as a baseline, because the launch may already have called the service.
    const int starts = game->adverts().initializeCalls;
    const int clicks = market_rig::Clicks(*game);
    rewards->ShowRewardBasedVideo(kChest);
    EXPECT_EQ(RewardAdsManager::RewardNum, kChest);
    // Compares two truths: whether the chest arrived during the call, and whether this case grants
    // without a video. For a watched video both are false here, as its answer comes during the
    // Advance below.
    EXPECT_EQ(GM::Chest_Normal == chests + 1, c.granted && !c.video) << "granted at once";
    game->Advance(0.1);
    EXPECT_EQ(GM::Chest_Normal, chests + (c.granted ? 1 : 0));
    // A chest gained through this entry uses one of the shop's advert rights, even when a coupon
    // paid or adverts are removed.
    EXPECT_EQ(ShopUi::normalchestreklamhakki, rights - (c.granted ? 1 : 0));
    if (c.granted) {
      EXPECT_EQ(engine::SaveFile().Load<int>("ChestNormal"), GM::Chest_Normal);
      EXPECT_EQ(engine::SaveFile().Load<std::string>("ChestTimer"), ShopUi::KutuTimerS);
    }
    // Finding no video still counts as one call to show.
    EXPECT_EQ(game->adverts().showCalls, c.video ? 1 : 0);
    EXPECT_EQ(GM::ReklamKuponu, c.couponsAfter);
    EXPECT_EQ(engine::SaveFile().Load("ReklamKuponu", 0), c.couponsAfter);
    // Started on demand only when a video is needed.
    EXPECT_EQ(game->adverts().initializeCalls, starts + (c.video ? 1 : 0));
    // This key appears in the save on the video path and in no other case.
    EXPECT_EQ(engine::SaveFile().Exists("iosaddready"), c.video);
    EXPECT_EQ(Watched(), c.counted ? 1 : 0);
    // With adverts removed the reward counts for the event, yet nothing is logged.
    EXPECT_EQ(Logged(), c.logged ? std::vector<std::int64_t>{kChest} : std::vector<std::int64_t>{});
    EXPECT_EQ(market_rig::Clicks(*game), clicks + 1) << "the click plays in every case";
  }
}

TEST_F(RewardedAdvertTest, ALateAnswerPaysItsRequestOnceAndARepeatedAnswerNothing) {
  Launch();
  // The service holds its answer until AnswerLate is called.
  game->adverts().answer = Answer::Late;
  const int chests = GM::Chest_Normal;
  rewards->ShowRewardBasedVideo(kChest);
  game->Advance(1);
  EXPECT_EQ(GM::Chest_Normal, chests);
  // The request stays open however long the answer takes; this state is what refuses a second
  // request in the next test.
  EXPECT_TRUE(rewards->playing());
  game->adverts().AnswerLate(true);
  EXPECT_EQ(GM::Chest_Normal, chests + 1);
  game->adverts().AnswerAgain(true);
  EXPECT_EQ(GM::Chest_Normal, chests + 1) << "an answer that comes twice pays once";
  // The repeated answer must not raise the event's tally either.
  EXPECT_EQ(Watched(), 1);
}

TEST_F(RewardedAdvertTest, ANewRequestWhileAVideoPlaysIsRefused) {
  Launch();
  game->adverts().answer = Answer::Late;
  const int chests = GM::Chest_Normal;
  const double money = GM::Para;
  rewards->ShowRewardBasedVideo(kChest);
  // A different kind of reward, so a mix-up would show as cash paid or as a changed RewardNum.
  rewards->ShowRewardBasedVideo(8);  // the cash offer, asked while the chest's video plays
  EXPECT_EQ(game->adverts().showCalls, 1);
  // The refused call left the pending kind at 3.
  EXPECT_EQ(RewardAdsManager::RewardNum, kChest);
  game->adverts().AnswerLate(true);
  EXPECT_EQ(GM::Chest_Normal, chests + 1) << "the answer pays the request it answers";
  EXPECT_EQ(GM::Para, money);
  // Answered, the next request plays; the earlier answer repeated does not pay it.
  rewards->ShowRewardBasedVideo(kChest);
  // The answer ended the first request, so this one is accepted.
  EXPECT_EQ(game->adverts().showCalls, 2);
  game->adverts().AnswerAgain(true);  // the answer of the second request
  EXPECT_EQ(GM::Chest_Normal, chests + 2);
}

// Destroys first the panel that asked for the video and then the dispatcher, each while an answer
// is outstanding.
TEST_F(RewardedAdvertTest, AnAnswerAfterItsObjectIsGoneGrantsNothing) {
  Launch();
  game->adverts().answer = Answer::Late;
  Reklamlar* panel = engine::TheWorld().FindObjectOfType<Reklamlar>(true);
  ASSERT_NE(panel, nullptr);
  panel->Reklamminicontiklandi(0);
  game->Advance(0.5);
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  const double money = GM::Para;
  engine::Destroy(panel->gameObject());
  // Lets the destruction take effect before the answer arrives.
  game->Advance(0.1);
  game->adverts().AnswerLate(true);
  EXPECT_EQ(GM::Para, money);
  // An answer without a receiver is neither counted nor logged, unlike one for an unknown kind.
  EXPECT_EQ(Watched(), 0);
  EXPECT_TRUE(Logged().empty());

  // The dispatcher itself gone: its answer reaches nothing.
  game->adverts().answer = Answer::Late;
  rewards->ShowRewardBasedVideo(kChest);
  // Read after the request and before the answer, so a change can come from the answer alone.
  const int chests = GM::Chest_Normal;
  engine::Destroy(rewards->gameObject());
  game->Advance(0.1);
  game->adverts().AnswerLate(true);
  EXPECT_EQ(GM::Chest_Normal, chests);
}

TEST_F(RewardedAdvertTest, AKindOutsideTheTableGrantsNothingButCountsAndIsLogged) {
  Launch();
  const int chests = GM::Chest_Normal;
  const double money = GM::Para;
  // Neither number has a reward. Counting and logging go by the advert, not by whether something
  // was granted, so both still appear there.
  for (int kind : {0, 20}) {
    rewards->ShowRewardBasedVideo(kind);
    game->Advance(0.1);
  }
  EXPECT_EQ(GM::Chest_Normal, chests);
  EXPECT_EQ(GM::Para, money);
  EXPECT_EQ(Watched(), 2);
  EXPECT_EQ(Logged(), (std::vector<std::int64_t>{0, 20}));
  EXPECT_EQ(RewardAdsManager::rewardsGranted, 0);
}

}  // namespace
