/*
 * Downloads the schedule, and only once a reply has parsed does it touch the running events: old
 * countdowns stop, events whose end line changed are reset, new countdowns start and the tuning is
 * replaced. A table with one row per event lets a single countdown routine serve all five. The
 * flags and texts it writes are statics that the events page polls. A failed fetch leaves the end
 * dates and saved progress alone, shows an error text and returns to the fallback tuning.
 */
#include "events/EventTimers.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/CountdownText.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "services/VornikCloud.h"

using engine::SaveFile;

namespace {

// What differs between the five countdowns.
struct EventSlot {
  std::string EventTimers::*endText;
  bool* flag;
  engine::Handle<engine::Object> EventTimers::*button;
  engine::Handle<engine::Label> EventTimers::*label;
  std::string* countdown;
  const char* key;  // the end-date line last read
  void (*reset)();  // nullptr: kept across end dates
  engine::Routine (EventTimers::*routine)();
};

const std::array<EventSlot, kLiveEventCount>& Slots() {
  // Rows must follow the numbering of LiveEvent: SlotOf uses the event's value as index, and Apply
  // pairs row i with entry i of the file's end texts and dates. A row out of place would count
  // down to another event's end.
  static const std::array<EventSlot, kLiveEventCount> slots = {{
      {&EventTimers::ConquestBitisTarihi, &GameManager::ConquestEventAktif,
       &EventTimers::conquestbtn, &EventTimers::_conquestTimerbtnustu,
       &EventTimers::ConquestKalanZaman, "conquesteventtimesaved", &EventTimers::ConquestResetle,
       &EventTimers::ConquestEVENT_GeriSayimiBaslat},
      {&EventTimers::RadarBitisTarihi, &GameManager::RadarEventAktif, &EventTimers::radarbtn,
       &EventTimers::_radarTimerbtnustu, &EventTimers::RadarKalanZaman, "radareventtimesaved",
       &EventTimers::RadarEventResetle, &EventTimers::radarEVENT_GeriSayimiBaslat},
      {&EventTimers::MerdivenBitisTarihi, &GameManager::MerdivenEventAktif,
       &EventTimers::merdivenbtn, &EventTimers::_merdivenTimerbtnustu,
       &EventTimers::MerdivenKalanZaman, "merdiveneventtimesaved",
       &EventTimers::MerdivenEventResetle, &EventTimers::merdivenEVENT_GeriSayimiBaslat},
      {&EventTimers::PolisBitisTarihi, &GameManager::PoliceEventAktif, &EventTimers::polisbtn,
       &EventTimers::_polisTimerbtnustu, &EventTimers::PolisKalanZaman, "Policeeventtimesaved",
       &EventTimers::PolisEventResetle, &EventTimers::polisEVENT_GeriSayimiBaslat},
      {&EventTimers::ChestEventBitisTarihi, &GameManager::ChestEventAktif,
       &EventTimers::chesteventbtn, &EventTimers::_chestEventTimerbtnustu,
       &EventTimers::ChestEventKalanZaman, "Chesteventtimesaved", nullptr,
       &EventTimers::chestEVENT_GeriSayimiBaslat},
  }};
  return slots;
}

const EventSlot& SlotOf(LiveEvent e) {
  return Slots()[static_cast<std::size_t>(e)];
}

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void SaveZeros(std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    SaveFile().Set(key, 0);
}

}  // namespace

void EventTimers::SetFallbackTuning() {
  GameManager::EklentiKazancDegisken = 1.07f;
  GameManager::EklentiHarcamaDegisken = PriceGrowthForAge(1.1085f, GameManager::BulunduguBolum);
  GameManager::AdKazancDegisken = 1.f;
  GameManager::PoligonAcik = 0;
}

void EventTimers::Awake() {
  SetFallbackTuning();
}

void EventTimers::Start() {
  timeCek();
  const Lang& lang = Lang::Get();
  const std::array<std::string, kLiveEventCount> names = {
      lang.fethet(), lang.radar(), lang.captain(), lang.policeevent(), lang.ChestEvent()};
  for (std::size_t i = 0; i < kLiveEventCount; ++i) {
    if (_eventtext[i]) _eventtext[i]->text = names[i];
  }
}

// DataCekildi turns true only in Apply and false again in FetchFailed, so a later call, such as
// opening the events page, retries after a failure and does nothing after a success.
void EventTimers::timeCek() {
  if (!DataCekildi) StartCoroutine(TimerCek());
}

void EventTimers::ExtraTimeCek() {
  StartCoroutine(TimerCek());
}

engine::Routine EventTimers::TimerCek() {
  std::string host = engine::Setting(kHostSetting);
  if (host.empty()) {
    engine::Log::Info(std::string("the schedule file is not fetched: no ") + kHostSetting +
                      " is configured");
    FetchFailed();
    co_return;
  }
  while (host.ends_with('/'))
    host.pop_back();
  const engine::WebResponse reply =
      co_await engine::Web().Send(engine::WebRequest::Get(host + kFilePath));
  // The status matters only when a reply came at all; a 304 or 404 counts as a failure just like a
  // lost connection.
  if (reply.transportFailed() || reply.status < 200 || reply.status > 299) {
    engine::Log::Warning(
        "the schedule file could not be fetched: " +
        (reply.transportFailed() ? reply.error : "HTTP status " + std::to_string(reply.status)));
    FetchFailed();
    co_return;
  }
  // A reply is used only once all of it has been read as a schedule: a portal page or a cut-off
  // file must not reset any event's progress nor leave the tuning half changed.
  std::string problem;
  std::optional<ScheduleFile> file = ScheduleFile::Parse(reply.text(), &problem);
  if (!file) {
    engine::Log::Warning("the reply to the schedule fetch is not a schedule: " + problem);
    FetchFailed();
    co_return;
  }
  if (!problem.empty()) engine::Log::Warning("the schedule file has bad lines: " + problem);
  Apply(*file);
}

// Countdowns already running from an earlier schedule are not stopped here; each writes its own
// text over the error at its next wake-up, within about a minute.
void EventTimers::FetchFailed() {
  for (const EventSlot& slot : Slots())
    *slot.countdown = kConnectionErrorText;
  DataCekildi = false;
  SetFallbackTuning();
  SetShown(poligonbtn, false);
}

void EventTimers::Apply(const ScheduleFile& file) {
  // Must come before the new routines start: two countdowns for one event would both write its
  // flag, button and text, possibly against different end dates.
  for (engine::RoutineHandle& countdown : countdowns_) {
    StopCoroutine(countdown);
    countdown = {};
  }
  for (std::size_t i = 0; i < kLiveEventCount; ++i) {
    this->*Slots()[i].endText = file.endTexts[i];
    ends_[i] = file.ends[i];
  }
  DataCekildi = true;
  for (const EventSlot& slot : Slots()) {
    const std::string& line = this->*slot.endText;
    // The lines are compared as text, so a date merely written differently counts as a new event
    // and resets its progress.
    if (SaveFile().TryLoad<std::string>(slot.key) == line) continue;
    // The reset and the new end date go into the file together, so that an interrupted save
    // can neither reset an event twice nor carry old progress into the new event.
    SaveFile().Batch([&] {
      if (slot.reset) slot.reset();
      SaveFile().Set(slot.key, line);
    });
  }
  // Started after the resets, so that a new countdown does not raise a flag over the old event's
  // progress.
  for (std::size_t i = 0; i < kLiveEventCount; ++i)
    countdowns_[i] = StartCoroutine((this->*Slots()[i].routine)());
  // The file can only switch PvP on; without the switch the flag keeps its value.
  if (file.pvpOn) GameManager::PvPEnabled = true;
  SetShown(poligonbtn, false);
  // A value the file does not give in its plausible range keeps its fallback.
  SetFallbackTuning();
  if (file.incomeGrowth) GameManager::EklentiKazancDegisken = *file.incomeGrowth;
  if (file.priceGrowth)
    GameManager::EklentiHarcamaDegisken =
        PriceGrowthForAge(*file.priceGrowth, GameManager::BulunduguBolum);
  if (file.advertMoney) GameManager::AdKazancDegisken = *file.advertMoney;
  if (file.range) GameManager::PoligonAcik = *file.range;
  StartCoroutine(checkLater());
}

engine::Routine EventTimers::checkLater() {
  co_await engine::WaitSeconds(2);
  // Exactly five periods are not enough: the sixth, after 3 minutes of play, is the first to pass.
  SetShown(poligonbtn, GameManager::PoligonAcik == 1 && VornikCloud::OynadigiTumZamanSaniyesi > 5);
}

// Runs in two phases: before the end it counts down, past the end it keeps the event lowered. The
// clock is read anew on every pass, so waits that run long do not add up to an error. Passes are a
// minute apart: an end that falls 20 s after one is acted on some 40 s late.
engine::Routine EventTimers::Countdown(LiveEvent event) {
  const EventSlot& slot = SlotOf(event);
  // An end line that is not a date stops only this event: its flag, button and text stay.
  const std::optional<engine::DateTime> parsed = ends_[static_cast<std::size_t>(event)];
  if (!parsed) co_return;
  const engine::DateTime end = *parsed;
  for (engine::DateTime now = engine::UtcNow(); now < end; now = engine::UtcNow()) {
    // Tested on each pass, so a player who finishes the guide during the event gets the button at
    // a later pass; until then the countdown text runs on without it.
    if (GameManager::GuideDone && VornikCloud::OynadigiTumZamanSaniyesi > 5) {
      *slot.flag = true;
      SetShown(this->*slot.button, true);
    }
    *slot.countdown = CountdownText(end - now);
    if (const auto& label = this->*slot.label) label->text = *slot.countdown;
    co_await engine::WaitSeconds(60);
  }
  // Ended: off until a schedule with a new end date arrives. (A clock set back before the end
  // during this phase ends the routine.)
  for (engine::DateTime now = engine::UtcNow(); now > end; now = engine::UtcNow()) {
    *slot.flag = false;
    SetShown(this->*slot.button, false);
    *slot.countdown = AfterEndText(end, now);
    co_await engine::WaitSeconds(60);
  }
}

// The slot table holds routines without a parameter, so this one and the four below each fix the
// event for Countdown.
engine::Routine EventTimers::ConquestEVENT_GeriSayimiBaslat() {
  return Countdown(LiveEvent::Conquest);
}
engine::Routine EventTimers::radarEVENT_GeriSayimiBaslat() {
  return Countdown(LiveEvent::Radar);
}
engine::Routine EventTimers::merdivenEVENT_GeriSayimiBaslat() {
  return Countdown(LiveEvent::Merdiven);
}
engine::Routine EventTimers::polisEVENT_GeriSayimiBaslat() {
  return Countdown(LiveEvent::Polis);
}
engine::Routine EventTimers::chestEVENT_GeriSayimiBaslat() {
  return Countdown(LiveEvent::Chest);
}

// Both the saved value and the static are zeroed: with the save alone, the running game would go
// on with the old progress.
void EventTimers::ConquestResetle() {
  SaveFile().Set("ConquestKazanilanSavas", 0);
  ConquestEvent::ConquestKazanilanSavas = 0;
  SaveFile().Set("ConquestMedal", 0);
  ConquestEvent::ConquestMedal = 0;
  SaveFile().Set("TamamlananConquest", 0);
  ConquestEvent::TamamlananConquest = 0;
  // The medal shop's stocks and the exclusive card; the conquest pack is not touched.
  SaveZeros({"_chest1kacadetkaldi", "_chest2kacadetkaldi", "_chest3kacadetkaldi",
             "_chest4kacadetkaldi", "_ekipman1kacadetkaldi", "_ekipman2kacadetkaldi",
             "_kristalkacadetkaldi", "_mcoinkacadetkaldi", "_kazikacadetkaldi",
             "_rozetkacadetkaldi", "samurayalindi"});
}

// The task counters are walked through their own table, so one added there is reset here too, both
// saved and live.
void EventTimers::RadarEventResetle() {
  SaveFile().Set("ChallangeEventEvent_Materyali", 0);
  for (const ChallangeEventManager::Counter& c : ChallangeEventManager::TaskCounters())
    SaveFile().Set(c.key, 0);
  SaveFile().Set("ChallangeEventTamamlanan", 0);
  ChallangeEventManager::Event_Materyali = 0;
  ChallangeEventManager::Event_ListOdulKacta = 0;
  for (const ChallangeEventManager::Counter& c : ChallangeEventManager::TaskCounters())
    *c.value = 0;
  // How often each reward of the radar ladder was collected; the pack bought stays bought.
  for (int i = 0; i <= 10; ++i)
    SaveFile().Set("ChallangeEventToplanmaSayisiKim" + std::to_string(i), 0);
}

// The key MedivenEventExpSayisi must keep this spelling, the same as in
// MerdivenEventManager::Event(); any other would leave the saved count in place. The paid-row
// flags are not reset, so a purchase still waiting for its grant survives a new end date.
void EventTimers::MerdivenEventResetle() {
  for (int* value :
       {&MerdivenEventManager::MerdivenMateryali, &MerdivenEventManager::MerdivenSeviyesi,
        &MerdivenEventManager::upgsayisi, &MerdivenEventManager::OdulKacaKadarToplandi,
        &MerdivenEventManager::MerdivenEventTamamlandi}) {
    *value = 0;
  }
  SaveZeros({"MerdivenMateryali", "MerdivenSeviyesi", "MedivenEventExpSayisi", "MerdivenEventKacta",
             "MerdivenEventTamamlandi"});
}

// Same pattern as the ladder event, with the keys that PoliceEventManager::Event() names; the two
// lists must agree.
void EventTimers::PolisEventResetle() {
  for (int* value : {&PoliceEventManager::PoliceMateryali, &PoliceEventManager::PoliceSeviyesi,
                     &PoliceEventManager::upgsayisi, &PoliceEventManager::OdulKacaKadarToplandi,
                     &PoliceEventManager::PoliceEventTamamlandi}) {
    *value = 0;
  }
  SaveZeros({"PoliceMateryali", "PoliceSeviyesi", "PoliceEventExpSayisi", "PoliceEventKacta",
             "PoliceEventTamamlandi"});
}

void EventTimers::ResetStatics() {
  for (const EventSlot& slot : Slots())
    slot.countdown->clear();
}
