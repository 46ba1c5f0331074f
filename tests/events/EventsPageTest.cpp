/*
 * Runs the game against a local schedule host and checks what the player sees of the events: the
 * head-up buttons and the overview page with its five entries. The host's chest event is already
 * over and the other four are live, so both looks of an entry can be checked at once. Launch has
 * to come first, then Veteran to let live events come on, then OpenOverview. The countdown texts
 * are statics that EventTimers writes once a minute, and the page copies them once a second.
 */
#include "events/EventPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "events/EventTimers.h"
#include "services/VornikCloud.h"
#include "tests/events/ScheduleHost.h"
#include "tests/support/RealTimeWait.h"

namespace {

using GM = GameManager;

EventTimers& Timers() {
  return *engine::TheWorld().FindObjectOfType<EventTimers>();
}

// The real game against a local schedule host whose chest event ended a week before the game's
// clock (2026-12-27 15:00) while the other four run into January.
class EventsPageTest : public ::testing::Test {
 protected:
  // This body runs after game has been built, yet the schedule is still in time, because the first
  // fetch goes out with Launch.
  EventsPageTest() {
    ScheduleLines lines;
    lines[11] = "20.12.2026 15:00:00";
    host.Serve(lines);
  }
  void Launch() {
    game.LaunchToShop();
    pages = engine::TheWorld().FindObjectOfType<PageReferences>();
    ASSERT_TRUE(pages && pages->EventsPage);
    page = pages->EventsPage->GetComponent<EventPage>();
    ASSERT_TRUE(page);
  }
  // The tutorial done and six play periods in: live events come on at their next step, and the
  // events button shows on the next tick.
  void Veteran() {
    GM::GuideDone = true;
    VornikCloud::OynadigiTumZamanSaniyesi = 6;
    game.Advance(61);
  }
  void OpenOverview() {
    ASSERT_TRUE(game.Tap("MiniButtons/EventsButton"));
    ASSERT_TRUE(pages->EventsPage->activeSelf());
    game.Advance(0.15);  // the page canvas shows with the registry's next check
  }

  // host comes before game because game's initialiser calls host.Setup(), and because members are
  // destroyed in reverse order, which keeps the host alive for as long as the game.
  ScheduleHost host;
  TestGame game{host.Setup()};
  PageReferences* pages = nullptr;
  EventPage* page = nullptr;
};

TEST_F(EventsPageTest, TheHudShowsTheLiveEventsWithTheirCountdowns) {
  Launch();
  RunUntilAnswered(
      game, [] { return Timers().DataCekildi; }, "the schedule");
  EventTimers& t = Timers();
  EXPECT_FALSE(t.conquestbtn->activeSelf()) << "not before the tutorial is done";
  Veteran();
  EXPECT_TRUE(t.conquestbtn->activeInHierarchy());
  EXPECT_TRUE(t.polisbtn->activeInHierarchy());
  EXPECT_FALSE(t.chesteventbtn->activeSelf()) << "the chest event has ended";
  EXPECT_EQ(t._eventtext[0]->text, "Conquest");
  EXPECT_EQ(t._eventtext[2]->text, "Captain");
  EXPECT_EQ(t._conquestTimerbtnustu->text, EventTimers::ConquestKalanZaman);
  // From 27 December 15:00 to 10 January 12:00 is 13 days and 21 hours. Just the start of the text
  // is compared, since the hours and minutes depend on the time already run.
  EXPECT_EQ(EventTimers::ConquestKalanZaman.rfind("<sprite=4> 13 Day", 0), 0u)
      << EventTimers::ConquestKalanZaman;
}

TEST_F(EventsPageTest, TheOverviewShowsEachEventsStateAndCountdown) {
  Launch();
  RunUntilAnswered(
      game, [] { return Timers().DataCekildi; }, "the schedule");
  Veteran();
  OpenOverview();
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(page->_title->text, "EVENTS");
  // Member pointers let one loop check the five entries. text points to the static string itself,
  // so the countdown is read when the row is checked, not when the table is built.
  struct Row {
    engine::Handle<engine::Label> EventPage::*title;
    engine::Handle<engine::Label> EventPage::*state;
    engine::Handle<engine::Label> EventPage::*countdown;
    engine::Handle<engine::Object> EventPage::*marker;
    engine::Handle<engine::Image> EventPage::*background;
    engine::Handle<engine::Image> EventPage::*timeBackground;
    const char* name;
    const std::string* text;
    bool live;
  };
  using P = EventPage;
  const std::vector<Row> rows = {
      {&P::conquesteventtitle, &P::conquestsstartsends, &P::conquestzaman, &P::conquestLiveObj,
       &P::conquestBackground, &P::conquestTimeBackground, "Conquest Event",
       &EventTimers::ConquestKalanZaman, true},
      {&P::radareventtitle, &P::radarsstartsends, &P::radarzaman, &P::radarLiveObj,
       &P::radarBackground, &P::radarTimeBackground, "Radar Event", &EventTimers::RadarKalanZaman,
       true},
      {&P::merdiveneventtitle, &P::merdivensstartsends, &P::merdivenzaman, &P::merdivenLiveObj,
       &P::merdivenBackground, &P::merdivenTimeBackground, "Captain",
       &EventTimers::MerdivenKalanZaman, true},
      {&P::poliseventtitle, &P::polissstartsends, &P::poliszaman, &P::polisLiveObj,
       &P::polisBackground, &P::polisTimeBackground, "Chief Officer", &EventTimers::PolisKalanZaman,
       true},
      {&P::chesteventtitle, &P::chestsstartsends, &P::chestzaman, &P::chestLiveObj,
       &P::chestBackground, &P::chestTimeBackground, "Chest", &EventTimers::ChestEventKalanZaman,
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ((page->*r.title)->text, r.name);
    EXPECT_EQ((page->*r.state)->text, r.live ? "Ends in:" : "Starts in:");
    EXPECT_EQ((page->*r.marker)->activeSelf(), r.live);
    EXPECT_EQ((page->*r.background)->color, r.live ? P::kLiveColor : P::kOffColor);
    EXPECT_EQ((page->*r.timeBackground)->color, r.live ? P::kLiveTimeColor : P::kOffTimeColor);
    EXPECT_EQ((page->*r.countdown)->text, *r.text);
  }
  // The chest event ended on 20 December and its next start, five days later, has passed too, so
  // there is no countdown left to show.
  EXPECT_EQ(page->chestzaman->text, "Starts soon!") << "a week after its end";

  // The labels follow the countdowns once a second.
  page->timer = 0;  // just refreshed
  EventTimers::ConquestKalanZaman = "<sprite=4> 1 Day 2h 3m";
  // 0.9 s is short of the one-second refresh and 1.1 s is past it. The planted text lasts that
  // long because the countdown itself writes once a minute.
  game.Advance(0.9);
  EXPECT_NE(page->conquestzaman->text, EventTimers::ConquestKalanZaman);
  game.Advance(0.2);
  EXPECT_EQ(page->conquestzaman->text, EventTimers::ConquestKalanZaman);
}

TEST_F(EventsPageTest, AnEntryOpensItsEventsPageAndTheCloseButtonsClose) {
  Launch();
  Veteran();
  OpenOverview();
  ASSERT_TRUE(game.Tap("EventsPage/Panel/Entries/Radar"));
  EXPECT_FALSE(pages->EventsPage->activeSelf());
  engine::Object* radar = engine::TheWorld().Find("PageCanvas/RadarEventPage");
  ASSERT_TRUE(radar) << "the radar event's page is open";
  // The overview closes and the radar page opens within the one tap, so PageAcildi has to end up
  // true in spite of the close.
  EXPECT_TRUE(GM::PageAcildi);
  ASSERT_TRUE(game.Tap("RadarEventPage/CloseButton"));
  game.Advance(0.2);  // the page goes 0.15 s after its close button
  EXPECT_FALSE(radar->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);

  game.Advance(0.3);
  OpenOverview();
  ASSERT_TRUE(game.Tap("EventsPage/CloseButton"));
  EXPECT_FALSE(pages->EventsPage->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_LT(CameraHandler::lokasyonclicktimer, 0.1f) << "the click guard starts again";
}

// Opening the overview after a failed fetch tries the schedule again.
TEST_F(EventsPageTest, OpeningTheOverviewAfterAFailedFetchFetchesAgain) {
  // This is set before Launch, which sends the first fetch. The status has to be 200 again before
  // OpenOverview, which sends the second.
  host.status = 503;
  Launch();
  RunUntilAnswered(
      game, [] { return EventTimers::ConquestKalanZaman == "Connection error"; },
      "the failed fetch");
  host.status = 200;
  Veteran();
  EXPECT_FALSE(GM::ConquestEventAktif);
  OpenOverview();
  EXPECT_EQ(page->conquestzaman->text, "Connection error");
  RunUntilAnswered(
      game, [] { return Timers().DataCekildi; }, "the second fetch");
  EXPECT_EQ(host.requests().size(), 2u);
  // No further minute has to pass: the tutorial and the play periods are already in place, and a
  // countdown takes its first step when the reply arrives.
  EXPECT_TRUE(GM::ConquestEventAktif);
  game.Advance(1.1);
  EXPECT_EQ(page->conquestzaman->text, EventTimers::ConquestKalanZaman);
  EXPECT_EQ(page->conquestsstartsends->text, "Ends in:");

  // Closed and opened again, it does not fetch once a fetch has succeeded.
  ASSERT_TRUE(game.Tap("EventsPage/CloseButton"));
  game.Advance(0.3);
  OpenOverview();
  game.Advance(0.5);
  EXPECT_EQ(host.requests().size(), 2u);
}

}  // namespace
