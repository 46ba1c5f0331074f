/*
 * Draws the five event entries through one table that ties each event's widgets to the flag and
 * countdown text kept elsewhere in static variables. Opening the page writes the titles once;
 * after that Update polls the statics about once a second and Refresh repaints state, colors and
 * countdown. Nothing notifies the page of a change, so a new countdown text shows at the next
 * poll.
 */
#include "events/EventPage.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "events/EventTimers.h"

namespace {

// One entry of the page and what it shows.
struct Entry {
  engine::Handle<engine::Label> EventPage::*title;
  engine::Handle<engine::Label> EventPage::*state;
  engine::Handle<engine::Label> EventPage::*countdown;
  engine::Handle<engine::Object> EventPage::*live;
  engine::Handle<engine::Image> EventPage::*background;
  engine::Handle<engine::Image> EventPage::*timeBackground;
  const bool* flag;
  const std::string* text;
};

const std::array<Entry, kLiveEventCount>& Entries() {
  using P = EventPage;
  // The rows must stay in the order of the titles array in OnEnable, which is matched to them by
  // index; a swapped row would carry another event's name. The flags and texts are statics, so
  // their addresses stay valid for the life of the process.
  static const std::array<Entry, kLiveEventCount> entries = {{
      {&P::conquesteventtitle, &P::conquestsstartsends, &P::conquestzaman, &P::conquestLiveObj,
       &P::conquestBackground, &P::conquestTimeBackground, &GameManager::ConquestEventAktif,
       &EventTimers::ConquestKalanZaman},
      {&P::radareventtitle, &P::radarsstartsends, &P::radarzaman, &P::radarLiveObj,
       &P::radarBackground, &P::radarTimeBackground, &GameManager::RadarEventAktif,
       &EventTimers::RadarKalanZaman},
      {&P::merdiveneventtitle, &P::merdivensstartsends, &P::merdivenzaman, &P::merdivenLiveObj,
       &P::merdivenBackground, &P::merdivenTimeBackground, &GameManager::MerdivenEventAktif,
       &EventTimers::MerdivenKalanZaman},
      {&P::poliseventtitle, &P::polissstartsends, &P::poliszaman, &P::polisLiveObj,
       &P::polisBackground, &P::polisTimeBackground, &GameManager::PoliceEventAktif,
       &EventTimers::PolisKalanZaman},
      {&P::chesteventtitle, &P::chestsstartsends, &P::chestzaman, &P::chestLiveObj,
       &P::chestBackground, &P::chestTimeBackground, &GameManager::ChestEventAktif,
       &EventTimers::ChestEventKalanZaman},
  }};
  return entries;
}

void SetColor(const engine::Handle<engine::Image>& image, engine::Color color) {
  if (image) image->color = color;
}

}  // namespace

void EventPage::OnEnable() {
  if (_eventtimer) _eventtimer->timeCek();
  const Lang& lang = Lang::Get();
  engine::SetText(_title, lang.eventtitle());
  const std::array<std::string, kLiveEventCount> titles = {lang.conquesteventname(),
                                                           lang.radareventname(), lang.captain(),
                                                           lang.policeevent(), lang.ChestEvent()};
  for (std::size_t i = 0; i < kLiveEventCount; ++i)
    engine::SetText(this->*Entries()[i].title, titles[i]);
  // Any value above 1 makes the next Update refresh at once instead of leaving old texts up for a
  // second.
  timer = 10;
}

void EventPage::Update() {
  timer += engine::Time::deltaTime();
  if (timer > 1.f) {
    Refresh();
    timer = 0;
  }
}

void EventPage::Refresh() {
  const Lang& lang = Lang::Get();
  for (const Entry& e : Entries()) {
    const bool live = *e.flag;
    engine::SetText(this->*e.state, live ? lang.endsin() : lang.startsin());
    if (const auto& marker = this->*e.live) marker->SetActive(live);
    SetColor(this->*e.background, live ? kLiveColor : kOffColor);
    SetColor(this->*e.timeBackground, live ? kLiveTimeColor : kOffTimeColor);
  }
  // The texts are copied as they stand, so a connection error written by EventTimers shows here in
  // place of a time.
  for (const Entry& e : Entries())
    engine::SetText(this->*e.countdown, *e.text);
}

void EventPage::Close() {
  CameraHandler::lokasyonclicktimer = 0;
  // The hold-to-spend button drops its press as soon as its Update sees this flag false.
  GameManager::PageAcildi = false;
  if (SoundManager::instance) SoundManager::instance->RandomizeSfx({SoundManager::_close});
  gameObject()->SetActive(false);
}
