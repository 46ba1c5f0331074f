/*
 * Connects the events overview page and the event buttons of the head-up display to the fields of
 * EventPage and EventTimers, and gives their buttons click handlers. Two tables of member pointers
 * hold one row per event, and a loop over each builds the element paths from the row's id. Rows
 * are matched with other data by position alone: row i of the page table goes with
 * t.eventPages[i], row i of the button table with slot i of _eventtext. The handlers keep plain
 * pointers, so the targets must be filled before the bindings run and must live as long as the
 * buttons can be clicked.
 */
#include "scenes/EventPageBindings.h"

#include <string>

#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/EventChestKart.h"
#include "events/EventPage.h"
#include "events/EventTimers.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"

namespace event_pages {

namespace {

using engine::Handle;
using engine::Image;
using engine::Label;
using engine::Object;

// One entry of the overview page, in event order.
struct Entry {
  // The element name under Panel/Entries/: "Radar" makes the paths "Panel/Entries/Radar/Title",
  // "Panel/Entries/Radar/State" and so on, so it must match the page file.
  const char* id;
  // Pointers to members instead of handles: the table stays constexpr and is applied to whichever
  // EventPage the targets carry.
  Handle<Label> EventPage::*title;
  Handle<Label> EventPage::*state;
  Handle<Label> EventPage::*countdown;
  Handle<Object> EventPage::*live;
  Handle<Image> EventPage::*background;
  Handle<Image> EventPage::*timeBackground;
};

// The order must be that of kEventPageIds, from which BuildHud fills t.eventPages. Entry 1,
// "Radar", opens page 1, "RadarEventPage"; a row moved here alone would open another event's page.
constexpr Entry kEntries[] = {
    {"Conquest", &EventPage::conquesteventtitle, &EventPage::conquestsstartsends,
     &EventPage::conquestzaman, &EventPage::conquestLiveObj, &EventPage::conquestBackground,
     &EventPage::conquestTimeBackground},
    {"Radar", &EventPage::radareventtitle, &EventPage::radarsstartsends, &EventPage::radarzaman,
     &EventPage::radarLiveObj, &EventPage::radarBackground, &EventPage::radarTimeBackground},
    {"Ladder", &EventPage::merdiveneventtitle, &EventPage::merdivensstartsends,
     &EventPage::merdivenzaman, &EventPage::merdivenLiveObj, &EventPage::merdivenBackground,
     &EventPage::merdivenTimeBackground},
    {"Police", &EventPage::poliseventtitle, &EventPage::polissstartsends, &EventPage::poliszaman,
     &EventPage::polisLiveObj, &EventPage::polisBackground, &EventPage::polisTimeBackground},
    {"Chest", &EventPage::chesteventtitle, &EventPage::chestsstartsends, &EventPage::chestzaman,
     &EventPage::chestLiveObj, &EventPage::chestBackground, &EventPage::chestTimeBackground},
};

// One event button of the head-up display, in event order.
struct EventButton {
  const char* id;
  Handle<Object> EventTimers::*button;
  Handle<Label> EventTimers::*timer;
};

// The position counts here too, as it also picks the name label's slot in EventTimers::_eventtext.
constexpr EventButton kButtons[] = {
    {"ConquestButton", &EventTimers::conquestbtn, &EventTimers::_conquestTimerbtnustu},
    {"RadarButton", &EventTimers::radarbtn, &EventTimers::_radarTimerbtnustu},
    {"LadderButton", &EventTimers::merdivenbtn, &EventTimers::_merdivenTimerbtnustu},
    {"PoliceButton", &EventTimers::polisbtn, &EventTimers::_polisTimerbtnustu},
    {"ChestButton", &EventTimers::chesteventbtn, &EventTimers::_chestEventTimerbtnustu},
};

// An event's page opened from the overview: the overview goes, the event's page comes, with no
// further check, as the page is already open.
void OpenFromOverview(Object* overview, Object* page) {
  overview->SetActive(false);
  page->SetActive(true);
  // Set after both pages have been switched, so it ends up true whatever hiding the overview did
  // to it.
  GameManager::PageAcildi = true;
  // Without a sound manager the page still opens, only silently.
  if (SoundManager::instance) SoundManager::instance->CashSound({SoundManager::_click});
}

}  // namespace

void EventsPage(PageBinder& b, const PageTargets& t) {
  EventPage* p = t.events;
  b.Bind("", Field(t.pages, &PageReferences::EventsPage));
  b.Bind("Panel/Title", Field(p, &EventPage::_title));
  // The empty path is the page's root, the object that the click handlers hide.
  Object* overview = b.Element("");
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& e = kEntries[i];
    const std::string entry = std::string("Panel/Entries/") + e.id;
    b.Bind(entry + "/Title", Field(p, e.title));
    b.Bind(entry + "/State", Field(p, e.state));
    b.Bind(entry + "/TimeBackground/Countdown", Field(p, e.countdown));
    b.Bind(entry + "/Live", Field(p, e.live));
    b.Bind(entry, Field(p, e.background));
    b.Bind(entry + "/TimeBackground", Field(p, e.timeBackground));
    Object* page = t.eventPages[i];
    // The chest event's page is opened by its own component, which is handed the overview. If
    // there is no such component, this entry takes the plain route like the others.
    if (EventChestKart* chest = t.eventChest; chest && page == chest->gameObject())
      b.OnClick(entry, [chest, overview] { chest->OpenitEventten(overview); });
    else
      b.OnClick(entry, [overview, page] { OpenFromOverview(overview, page); });
  }
  b.OnClick("CloseButton", [p] { p->Close(); });
}

// The click handlers call the event components without a null check, so all five must be in the
// targets before this runs. BuildHud adds them to their pages ahead of the binding pass.
void EventButtonsCanvas(PageBinder& b, const PageTargets& t) {
  EventTimers* timers = t.timers;
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const EventButton& e = kButtons[i];
    const std::string button = std::string("EventButtons/") + e.id;
    b.Bind(button, Field(timers, e.button));
    b.Bind(button + "/Timer", Field(timers, e.timer));
    // The index selects one slot of the _eventtext array, so button 2, the ladder's, fills slot 2.
    b.Bind(button + "/Name", Field(timers, &EventTimers::_eventtext, i));
  }
  // The buttons of the events whose pages are built open them.
  ConquestEvent* conquest = t.conquest;
  // The components are copied into locals so that the handlers capture the pointers by value. The
  // targets are a local of BuildHud and are gone by the time a button is clicked.
  ChallangeEventManager* radar = t.radar;
  b.OnClick("EventButtons/ConquestButton", [conquest] { conquest->Openit(); });
  b.OnClick("EventButtons/RadarButton", [radar] { radar->Openit(); });
  MerdivenEventManager* ladder = t.ladder;
  PoliceEventManager* police = t.police;
  b.OnClick("EventButtons/LadderButton", [ladder] { ladder->Openit(); });
  b.OnClick("EventButtons/PoliceButton", [police] { police->Openit(); });
  EventChestKart* chest = t.eventChest;
  b.OnClick("EventButtons/ChestButton", [chest] { chest->OpenChest_icon(); });
}

}  // namespace event_pages
