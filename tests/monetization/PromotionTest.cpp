/*
 * Follows a product promotion through its three states: choosing, running and waiting. A tap on a
 * row starts a promotion, its time or a pause turns it into a wait, and the wait ends on the open
 * page or through an advert. The formula test pins the lengths and countdown texts, and the
 * fixture tests then move the game clock to both sides of these limits. Time is measured against
 * stamps kept in the save file, so a promotion goes on while the game is closed. The state is
 * compared in memory and in the save after the steps that change it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "monetization/Promosyon.h"
#include "monetization/PromosyonUi.h"
#include "monetization/PromotionFormulas.h"
#include "scenes/GameStatics.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
namespace pf = promotion_formulas;

const std::string kPage = "PromotionArea/Panel/";
// Ends without a number; the callers append the index of the row, counted from 0.
const std::string kRows = kPage + "Choosing/List/Content/Row";
// The head-up badge, shown or not.
engine::Object* Badge() {
  // The tests ask for activeSelf() on a hidden badge too, so this lookup has to return the object
  // even while it is inactive.
  return engine::Find("TopCanvas")->Find("PromoBadge");
}
// The restart test dates its saved start 100 s before this moment. It has to lie near the start of
// the game's clock, or the promotion would already be over when the game loads.
const engine::DateTime kBoot = engine::DateTime::FromCivil(2026, 12, 27, 15, 0, 0);

TEST(PromotionFormulasTest, LengthsCountdownsAndEarnings) {
  EXPECT_EQ(pf::Started(1).seconds, 236);
  EXPECT_EQ(pf::Started(1).minutes, 4);
  // The length scales with the factor, 1.5 × 236 = 354 s, and is saved in whole minutes: 5.9
  // becomes 6. Only the minutes survive a restart, so 236 s come back as 4 × 60 = 240 s.
  EXPECT_EQ(pf::Started(1.5f).seconds, 354);
  EXPECT_EQ(pf::Started(1.5f).minutes, 6);
  EXPECT_EQ(pf::FromMinutes(4).seconds, 240) << "after a restart";
  struct Case {
    int minutes;
    double elapsed;
    const char* text;
  };
  // The countdown starts at the given minutes and 59 seconds. After 61 s, 299 − 61 = 238 s are
  // left, shown as 3:58; after 235.5 s it shows 1:04, so a begun second still counts. A negative
  // elapsed time holds the display at its start value.
  const Case cases[] = {{4, 0, "4:59"},
                        {4, 61, "3:58"},
                        {4, 235.5, "1:04"},
                        {9, -114, "9:59"},  // a wait that has not begun
                        {9, 539, "1:00"}};
  for (const Case& c : cases)
    EXPECT_EQ(pf::Countdown(c.minutes, engine::TimeSpan::FromSeconds(c.elapsed)), c.text)
        << c.minutes << " " << c.elapsed;
  // 300 s at 2.5 s each make 120 products, and 120 × 10 × 2 = 2400. With a preparation time of 0
  // there is nothing to divide by, and the result must be 0.
  EXPECT_DOUBLE_EQ(pf::FiveMinuteEarnings(10, 2.5f, 2), 2400);
  EXPECT_DOUBLE_EQ(pf::FiveMinuteEarnings(10, 0, 2), 0) << "no preparation time, no rate";
}

// Its Launch can be called again within a test, each time for a game with cleared statics.
class PromotionTest : public ::testing::Test {
 protected:
  // A shop with two stations built, and what `prepare` adds to its save.
  void Launch(std::function<void(engine::SaveStore&)> prepare = {}) {
    TestGame::Setup setup;
    setup.prepareSave = [prepare](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      s.Set("EklentiKuruldu1", true);
      // Runs after the two stations are set, so a test can add to these keys or override them.
      if (prepare) prepare(s);
    };
    game.reset();
    ResetGameStatics();
    game = std::make_unique<TestGame>(setup);
    game->LaunchToShop();
    game->Advance(1.2);
    // The rows and states used below are indexes into this list, so the tests go on only if both
    // products exist.
    ASSERT_EQ(MusteriHizmetleri::Urunler.size(), 2u);
  }
  void OpenPage() {
    ASSERT_TRUE(game->Tap("TopButtons/PromoButton"));
    game->Advance(0.2);
    ASSERT_TRUE(Shown("PromotionArea"));
  }
  // Game time passes with the game closed, then a second of play.
  void Later(double seconds) {
    // The clock jumps without any frames being played. The 1.1 s of play that follow let the
    // once-a-second check notice the jump, and they add to the time that has passed.
    game->clock().AdvanceSeconds(seconds);
    game->Advance(1.1);
  }
  // 0 or more is the index of the promoted product, -1 means that one can be chosen, and -2 is the
  // wait after a promotion.
  int State() const { return GM::PromosyonluUrunNumarasi; }
  int Saved(const char* key) const { return game->save().Load<int>(key); }

  std::unique_ptr<TestGame> game;
};

TEST_F(PromotionTest, APromotedProductRunsItsTimeThenTheWaitEndsOnlyWithThePageOpen) {
  Launch();
  ASSERT_EQ(State(), -1);
  EXPECT_TRUE(engine::Find("TopCanvas")->Find("TopButtons/PromoButton")->activeSelf())
      << "shown once more than one product is built";
  OpenPage();
  EXPECT_TRUE(Shown(kPage + "Choosing"));
  EXPECT_FALSE(Shown(kPage + "Running"));
  EXPECT_TRUE(Shown(kRows + "1"));
  EXPECT_FALSE(Shown(kRows + "2")) << "only as many rows as products";
  Eklenti* second = MusteriHizmetleri::Urunler[1].get();
  EXPECT_EQ(Text(kRows + "1/Name"), second->_langname);
  EXPECT_EQ(Text(kRows + "1/PromoteButton/Text"), Lang::Get().promote());
  EXPECT_EQ(Text(kRows + "1/Earnings/Text").rfind(Lang::Get().beklenenkazanc(), 0), 0u);

  ASSERT_TRUE(game->Tap(kRows + "1/PromoteButton"));
  // Read right after the tap, with no time advanced in between, because the saved stamp below is
  // compared as text and must match to the last digit.
  const engine::DateTime start = engine::UtcNow();
  EXPECT_EQ(State(), 1);
  EXPECT_EQ(Saved("Promosyon"), 1);
  // The save holds two numbers for the product: its index in the list and the station's own
  // number.
  EXPECT_EQ(Promosyon::PromosyonluUrunKendiNumarasi, second->EklentiNumarasi);
  EXPECT_EQ(Saved("PromosyonluUrunKendiNumarasi"), second->EklentiNumarasi);
  EXPECT_EQ(Saved("YapilanPromosyonSayisi"), 1);
  EXPECT_EQ(Saved("PromosyonLastOdulint"), 4);
  // The wait is stamped 350 s after the start, although the promotion lasts 236 s. When it ends,
  // the stamp still lies 114 s ahead; this is the negative elapsed time in the countdown table.
  EXPECT_EQ(game->save().Load<std::string>("Bekleme_PromosyonTimerPus"),
            (start + engine::TimeSpan::FromSeconds(350)).ToIso8601());
  EXPECT_FALSE(Shown("PromotionArea")) << "the page closes";
  EXPECT_TRUE(engine::Find("PopupCanvas")->Find("PromotionInfo")->activeSelf()) << "with the notice";
  ASSERT_TRUE(game->Tap("PromotionInfo/Panel/CloseButton"));
  game->Advance(1.1);
  EXPECT_TRUE(Badge()->activeSelf());
  // Only the first three characters are compared, so a second more or less on the display does not
  // matter.
  EXPECT_EQ(Badge()->Find("Time")->GetComponent<engine::Label>()->text.substr(0, 3), "4:5")
      << "4 minutes and 59 seconds less the first second";
  EXPECT_EQ(Promosyon::PromosyonDakikaMax, 236);

  // Each Later adds 1.1 s of play to its argument. The first call therefore lands close to the end
  // of the 236 s, and the second goes 2.1 s further, past it.
  Later(234);
  EXPECT_EQ(State(), 1) << "236 s have not passed";
  Later(1);
  EXPECT_EQ(State(), -2);
  EXPECT_EQ(Saved("Promosyon"), -2);
  EXPECT_FALSE(Badge()->activeSelf());

  // The wait: 350 s + 9 min after the start, counted while the page is open.
  game->clock().AdvanceSeconds(890 - (engine::UtcNow() - start).TotalSeconds() + 5);
  game->Advance(0.2);
  EXPECT_EQ(State(), -2) << "not while the page is closed";
  OpenPage();
  EXPECT_EQ(State(), -1);
  EXPECT_EQ(Saved("Promosyon"), -1);
  EXPECT_EQ(Saved("Bekleme_PromosyonMinDeger"), 9);
  EXPECT_TRUE(Shown(kPage + "Choosing"));
}

TEST_F(PromotionTest, APauseStartsTheFullWaitFromNowAndTheAdvertEndsItAtOnce) {
  // Saves a wait of nine minutes, which is the length the timer text shows after the pause.
  Launch([](engine::SaveStore& s) { s.Set("Bekleme_PromosyonMinDeger", 9); });
  GM::ReklamKuponu = 1;  // the advert is granted at once
  OpenPage();
  ASSERT_TRUE(game->Tap(kRows + "0/PromoteButton"));
  game->Advance(0.2);
  ASSERT_TRUE(game->Tap("PromotionInfo/Panel/CloseButton"));
  game->Advance(0.6);
  // 60 s is well inside the 236 s, so the page must open on the running view with its pause
  // button.
  game->clock().AdvanceSeconds(60);
  OpenPage();
  EXPECT_TRUE(Shown(kPage + "Running"));
  EXPECT_EQ(Text(kPage + "Running/PauseButton/Text"), Lang::Get().promoduraklat());
  ASSERT_TRUE(game->Tap(kPage + "Running/PauseButton"));
  game->Advance(0.2);
  EXPECT_EQ(State(), -2);
  EXPECT_TRUE(Shown(kPage + "Waiting"));
  // The countdown begins at its full nine minutes and 59 seconds; the time the promotion had
  // already run is not taken off.
  EXPECT_EQ(Text(kPage + "Waiting/Timer"), "9:59");
  EXPECT_EQ(Text(kPage + "Waiting/AdvertButton/Text"),
            "<sprite=7>" + Lang::Get().promosyonresetle());
  ASSERT_TRUE(game->Tap(kPage + "Waiting/AdvertButton"));
  game->Advance(0.2);
  EXPECT_EQ(State(), -1);
  EXPECT_EQ(Saved("Promosyon"), -1);
  // The advert skipped the wait once. The clock was not moved, so the end of the wait cannot come
  // from time passing.
  EXPECT_EQ(PromosyonUi::waitsSkipped, 1);
  EXPECT_TRUE(Shown(kPage + "Choosing"));
}

TEST_F(PromotionTest, ARestartKeepsTheRunningPromotionAndDamagedKeysEndIt) {
  struct Case {
    const char* what;
    int state;
    const char* timer;  // nullptr: no key
    int expectedAfter;  // the state after a second
  };
  // Kept as a named string, because the table below holds only pointers into its characters.
  const std::string started = (kBoot - engine::TimeSpan::FromSeconds(100)).ToIso8601();
  // The first row is a sound save. The others each spoil one thing: the text of the start, its
  // key, or the product's index, where 5 points past the two products built. All three have to end
  // in the wait and not in a promotion without an end.
  const Case cases[] = {
      {"running, 100 s in", 0, started.c_str(), 0},
      {"a start that does not read", 0, "soon", -2},
      {"no start saved", 1, nullptr, -2},
      {"a product that is not built", 5, started.c_str(), -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch([&c](engine::SaveStore& s) {
      s.Set("ilkgiris", 1);  // no first-run defaults
      s.Set("Promosyon", c.state);
      s.Set("PromosyonLastOdulint", 4);
      if (c.timer) s.Set("PromosyonTimer", std::string(c.timer));
    });
    // Launch has already played more than a second, so the check of the loaded keys has run by
    // now.
    EXPECT_EQ(State(), c.expectedAfter);
    EXPECT_EQ(Saved("Promosyon"), c.expectedAfter);
    EXPECT_EQ(Badge()->activeSelf(), c.expectedAfter >= 0);
    // The damaged saves are finished here; only a promotion that still runs has an end to measure.
    if (c.expectedAfter < 0) continue;
    EXPECT_EQ(Promosyon::PromosyonDakikaMax, 240) << "60 s for each saved minute";
    const double since =
        (engine::UtcNow() - (kBoot - engine::TimeSpan::FromSeconds(100))).TotalSeconds();
    // The clock lands at 238.5 s after the saved start, and the 1.1 s of play bring it to 239.6,
    // just short of 240. The next call ends at 242.7, past the limit.
    Later(240 - since - 1.5);
    EXPECT_EQ(State(), 0);
    Later(2);
    EXPECT_EQ(State(), -2);
  }
}

}  // namespace
