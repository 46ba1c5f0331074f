/*
 * Checks when the game asks for a rating and what each answer leads to. The gate tests arm
 * RateEnabler directly, by advert presses or by starting at a later age, then advance game time
 * past its 35 seconds. The page tests script the review service, open the page through that gate
 * and follow the outcome into GM::Rated, the saved "Feedlendi" and the opened links. A last test
 * covers the separate review button in the shop. The gate's flag and the rating are statics that
 * outlive a game, so a test that builds several games resets them in between.
 */
#include <gtest/gtest.h>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/ui/Ui.h"
#include "monetization/Reklamlar.h"
#include "scenes/GameStatics.h"
#include "services/RateEnabler.h"
#include "services/RateUsPage.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

constexpr const char* kMarket = "https://market.example/brellik";
constexpr const char* kRateButton = "RateUsPage/Window/RateButton";
constexpr const char* kClose = "RateUsPage/Window/CloseButton";

RateEnabler& Gate() {
  // The true argument also finds inactive objects, which matters because the gate's object is
  // switched off once its chance is used.
  auto* gate = engine::TheWorld().FindObjectOfType<RateEnabler>(true);
  if (!gate) throw std::runtime_error("the shop has no rating gate");
  return *gate;
}

// Finds the page even while it is hidden, so PageShown() can ask about it at any moment after the
// launch. A shop without the page throws instead of reading as "not shown".
RateUsPage& Page() {
  auto* page = engine::TheWorld().FindObjectOfType<RateUsPage>(true);
  if (!page) throw std::runtime_error("the shop has no rating page");
  return *page;
}

bool PageShown() {
  return Page().gameObject()->activeInHierarchy();
}

// Starts a player at a given age by writing the save before the game reads it, for example
// AtAge(2) for the second age.
TestGame::Setup AtAge(int age) {
  TestGame::Setup setup;
  setup.prepareSave = [age](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("BulundugumBolum", age);
  };
  return setup;
}

TEST(RatingGateTest, TheFirstArmingOfARunOpensTheRatingPage35SecondsLaterOnce) {
  TestGame game;
  game.LaunchToShop();
  Gate().OpenRater();
  EXPECT_TRUE(RateEnabler::bugunactik);
  EXPECT_TRUE(Gate().gameObject()->activeSelf());
  game.Advance(20);
  // Had this call restarted the wait, the page would come at 20 + 35 = 55 s. The checks at 34.5 s
  // and 35.5 s pin it to the first call.
  Gate().OpenRater();  // a second caller: the 35 s still run from the first
  game.Advance(14.5);
  EXPECT_FALSE(PageShown());
  game.Advance(1);
  ASSERT_TRUE(PageShown());
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_FALSE(Gate().gameObject()->activeSelf());

  // The close button appears only 3.4 s after the page opens, so a tap before that would not be
  // delivered.
  game.Advance(3.5);
  ASSERT_TRUE(game.Tap(kClose));
  Gate().OpenRater();
  game.Advance(40);
  EXPECT_FALSE(PageShown()) << "once per run";
}

TEST(RatingGateTest, TheSeventhWatchPressOnTheAdvertOffersPanelArmsTheGate) {
  TestGame game;
  game.LaunchToShop();
  auto* panel = engine::TheWorld().FindObjectOfType<Reklamlar>(true);
  ASSERT_NE(panel, nullptr);
  // Counting starts from zero here, so the seventh press is the seventh of this loop whatever the
  // launch left in the counter.
  panel->reklamkac = 0;
  for (int press = 1; press <= 7; ++press) {
    // Checked before each press, so arming on press six or earlier fails at the next round; the
    // check after the loop catches arming too late.
    EXPECT_FALSE(RateEnabler::bugunactik) << "before press " << press;
    panel->Reklamizle();
    game.Advance(1);
  }
  EXPECT_TRUE(RateEnabler::bugunactik);
}

TEST(RatingGateTest, APageOpenAtThe35thSecondDelaysTheRatingPageUntilItCloses) {
  TestGame game;
  game.LaunchToShop();
  Gate().OpenRater();
  ASSERT_TRUE(game.Tap("TopButtons/MenuButton"));
  // The 35 s run out while the menu is open. The page then appears within 0.1 s of closing it,
  // which shows that the gate was waiting and did not start a new countdown.
  game.Advance(40);
  EXPECT_FALSE(PageShown());
  game.Advance(0.2);
  ASSERT_TRUE(game.Tap("Menu/CloseButton"));
  game.Advance(0.1);
  EXPECT_TRUE(PageShown());
}

TEST(RatingGateTest, APlayerWhoHasRatedUsesUpTheRunsChance) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("Feedlendi", 1);
  };
  TestGame game(setup);
  game.LaunchToShop();
  ASSERT_EQ(GM::Rated, 1);
  Gate().OpenRater();
  EXPECT_TRUE(RateEnabler::bugunactik);
  EXPECT_FALSE(Gate().gameObject()->activeSelf());
  // With the rating cleared, a page that stays away can only be due to the chance used up by the
  // first call, not to the player having rated.
  GM::Rated = 0;
  Gate().OpenRater();
  game.Advance(40);
  EXPECT_FALSE(PageShown());
}

// The inner block destroys the first game before the statics are reset and the second is built;
// otherwise the first run's flag could decide the second result.
TEST(RatingGateTest, TheStartOfASecondAgeZoneArmsTheGateAndTheFirstAgesDoesNot) {
  {
    TestGame game;
    game.LaunchToShop();
    game.Advance(1);
    EXPECT_FALSE(RateEnabler::bugunactik) << "the first age's zone has no gate";
  }
  ResetGameStatics();
  TestGame game(AtAge(2));
  game.LaunchToShop();
  game.Advance(1);
  EXPECT_TRUE(RateEnabler::bugunactik);
  EXPECT_TRUE(Gate().ready);
  // One second has already passed since the launch, so this reaches 36 s, just past the gate's 35.
  game.Advance(35);
  EXPECT_TRUE(PageShown());
}

// The rating page itself, opened by the gate in a shop whose market page is configured.
class RatingPageTest : public ::testing::Test {
 protected:
  static TestGame::Setup Configured() {
    TestGame::Setup setup;
    setup.settings.Set("links.market", kMarket);
    return setup;
  }
  // Review answers must be scripted before this call, because the page sends its first request in
  // the frame that ends it. The 36 s limit leaves one second beyond the gate's wait.
  void OpenPage() {
    game.LaunchToShop();
    Gate().OpenRater();
    const engine::Object& page = *Page().gameObject();
    game.RunUntil([&page] { return page.activeInHierarchy(); }, 36, "the rating page");
    game.Advance(TestGame::kFrame);  // the page's start asks for the review
  }
  engine::ScriptedReviewService& review() { return game.review(); }

  TestGame game{Configured()};
};

TEST_F(RatingPageTest, AGrantedRequestOpensTheReviewASecondLaterAndADoneReviewRates) {
  review().requestAnswers = {{true, "ticket-7", ""}};
  review().launchAnswers = {{true, "", ""}};
  OpenPage();
  const Lang& lang = Lang::Get();
  EXPECT_EQ(Page()._title->text, lang.rateusbtntext());
  EXPECT_EQ(Page()._subtitle->text, lang.rateustitle());
  EXPECT_EQ(Page()._btnrate->text, lang.rateus());
  EXPECT_FALSE(Page()._closebtn->activeSelf());
  EXPECT_EQ(review().calls, (std::vector<std::string>{"request"}));
  // The launch is due one second after the request: at 0.9 s there is still a single call, at 1.1
  // s the second has been made with the ticket from the first answer.
  game.Advance(0.9);
  EXPECT_EQ(review().calls.size(), 1u);
  game.Advance(0.2);
  EXPECT_EQ(review().calls, (std::vector<std::string>{"request", "launch ticket-7"}));
  EXPECT_EQ(GM::Rated, 1);
  EXPECT_EQ(game.save().Load<int>("Feedlendi"), 1);
  EXPECT_FALSE(PageShown());
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_TRUE(game.links().opened.empty());
}

TEST_F(RatingPageTest, AFailedReviewOpensTheMarketPage) {
  review().requestAnswers = {{true, "ticket-7", ""}};
  review().launchAnswers = {{false, "", "the review flow failed"}};
  OpenPage();
  game.Advance(1.1);
  EXPECT_EQ(game.links().opened, (std::vector<std::string>{kMarket}));
  // A failed launch must not count as a rating, or the player would not be asked in a later run.
  EXPECT_EQ(GM::Rated, 0);
  EXPECT_TRUE(PageShown()) << "the player may still close it";
}

TEST_F(RatingPageTest, ARefusedRequestAsksAgainOnTheRateButtonThenOpensTheMarketAndCloseUnrates) {
  OpenPage();  // the review answers nothing but refusals
  game.Advance(1.5);
  EXPECT_EQ(review().calls, (std::vector<std::string>{"request"}));
  EXPECT_TRUE(game.links().opened.empty()) << "a refusal of the first request opens nothing";
  ASSERT_TRUE(game.Tap(kRateButton));
  EXPECT_EQ(review().calls, (std::vector<std::string>{"request", "request"}));
  EXPECT_EQ(game.links().opened, (std::vector<std::string>{kMarket}));
  EXPECT_TRUE(PageShown());

  EXPECT_FALSE(game.TryTap(kClose).delivered) << "the close button waits 3.4 s";
  // Together with the 1.5 s above this makes 3.5 s, just past the close button's 3.4 s.
  game.Advance(2);
  // Any value well above zero will do; the check below under 0.1 shows that closing sets the timer
  // back.
  CameraHandler::lokasyonclicktimer = 5;
  ASSERT_TRUE(game.Tap(kClose));
  EXPECT_EQ(GM::Rated, 0);
  EXPECT_EQ(game.save().Load<int>("Feedlendi"), 0) << "a later run may ask again";
  EXPECT_FALSE(PageShown());
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_LT(CameraHandler::lokasyonclicktimer, 0.1f);
}

TEST_F(RatingPageTest, TheStarsRateAndOpenTheMarketPage) {
  OpenPage();
  ASSERT_TRUE(game.Tap("RateUsPage/Window/Stars"));
  EXPECT_EQ(GM::Rated, 1);
  EXPECT_EQ(game.save().Load<int>("Feedlendi"), 1);
  EXPECT_EQ(game.links().opened, (std::vector<std::string>{kMarket}));
  EXPECT_FALSE(PageShown());
  EXPECT_FALSE(GM::PageAcildi);
}

TEST_F(RatingPageTest, LeavingTheApplicationPutsThePageAway) {
  OpenPage();
  // Losing focus must clear the modal flag as well as hide the page, since the gate holds back
  // while another page is open.
  game.runtime().SetFocus(false);
  EXPECT_FALSE(PageShown());
  EXPECT_FALSE(GM::PageAcildi);
}

TEST(ReviewButtonTest, TheReviewButtonShowsFromTheThirdAgeUntilPressed) {
  struct Case {
    int age;
    bool marketPage;
    bool shown;
  };
  // Both conditions are needed: age 2 fails with a market page, age 3 fails without one. Age 5
  // shows that the third age is a lower bound and not an exact match.
  const Case cases[] = {{2, true, false}, {3, true, true}, {3, false, false}, {5, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << " market page " << c.marketPage);
    ResetGameStatics();
    TestGame::Setup setup = AtAge(c.age);
    if (c.marketPage) setup.settings.Set("links.market", kMarket);
    TestGame game(setup);
    game.LaunchToShop();
    game.Advance(0.1);
    const bool shown = engine::Ui::FindItem("MiniButtons/ReviewButton") != nullptr;
    EXPECT_EQ(shown, c.shown);
    // The hidden cases end here; the rest presses the button and checks that it stays away, even
    // after another launch.
    if (!shown) continue;
    ASSERT_TRUE(game.Tap("MiniButtons/ReviewButton"));
    EXPECT_EQ(game.links().opened, (std::vector<std::string>{kMarket}));
    EXPECT_EQ(game.save().Load<int>("ReviewTiklandi"), 1);
    EXPECT_EQ(engine::Ui::FindItem("MiniButtons/ReviewButton"), nullptr);
    game.LaunchToShop();
    game.Advance(0.1);
    EXPECT_EQ(engine::Ui::FindItem("MiniButtons/ReviewButton"), nullptr) << "gone for good";
  }
}

}  // namespace
