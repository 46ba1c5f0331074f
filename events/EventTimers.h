#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "events/ScheduleFile.h"

// The remote schedule and tuning of the main scene: fetches the schedule file whenever the main
// scene starts, puts its switches and tuning values into GameManager, resets an event's saved
// progress when its end date changes, and runs one countdown per event, which raises and lowers
// the event's flag and button and keeps its countdown text. Until a schedule has been read, and
// whenever a fetch fails, the shop runs on the fallback tuning, put in force as soon as the main
// scene starts so that nothing is ever priced with a growth base of 0.
class EventTimers : public engine::Component {
 public:
  // The deployment setting with the web host that serves the schedule file.
  static constexpr const char* kHostSetting = "schedule.host";
  static constexpr const char* kFilePath = "/events/harnvelevents.txt";

  // Each event's countdown text, for the life of the process; never saved.
  static inline std::string ConquestKalanZaman;
  static inline std::string RadarKalanZaman;
  static inline std::string MerdivenKalanZaman;
  static inline std::string PolisKalanZaman;
  static inline std::string ChestEventKalanZaman;

  // The end-date lines of the last schedule read, unparsed.
  std::string ConquestBitisTarihi;
  std::string RadarBitisTarihi;
  std::string MerdivenBitisTarihi;
  std::string PolisBitisTarihi;
  std::string ChestEventBitisTarihi;
  // A fetch has succeeded since this component was created.
  bool DataCekildi = false;

  // The head-up display's event buttons and the countdown label on each; the range button.
  engine::Handle<engine::Object> conquestbtn, radarbtn, merdivenbtn, polisbtn, chesteventbtn;
  engine::Handle<engine::Object> poligonbtn;
  engine::Handle<engine::Label> _conquestTimerbtnustu, _radarTimerbtnustu, _merdivenTimerbtnustu,
      _polisTimerbtnustu, _chestEventTimerbtnustu;
  // The names on the five event buttons, in event order.
  std::array<engine::Handle<engine::Label>, kLiveEventCount> _eventtext;

  // Income growth 1.07, price growth 1.1085 + 0.0005 x (age + 1), advert money x1, range off.
  static void SetFallbackTuning();

  void Awake() override;
  void Start() override;

  // Fetches the schedule unless a fetch has already succeeded.
  void timeCek();
  // Fetches the schedule whatever came before (a button target).
  void ExtraTimeCek();
  engine::Routine TimerCek();
  // 2 s after a schedule was read: the range button shows when the range is on and the player
  // has played more than five 30-second periods.
  engine::Routine checkLater();

  engine::Routine ConquestEVENT_GeriSayimiBaslat();
  engine::Routine radarEVENT_GeriSayimiBaslat();
  engine::Routine merdivenEVENT_GeriSayimiBaslat();
  engine::Routine polisEVENT_GeriSayimiBaslat();
  engine::Routine chestEVENT_GeriSayimiBaslat();

  // Put an event's saved progress back to its start, for a new end date. The chest event keeps
  // its stock across end dates.
  static void ConquestResetle();
  static void RadarEventResetle();
  static void MerdivenEventResetle();
  static void PolisEventResetle();

  static void ResetStatics();

 private:
  void FetchFailed();
  void Apply(const ScheduleFile& file);
  engine::Routine Countdown(LiveEvent event);

  std::array<std::optional<engine::DateTime>, kLiveEventCount> ends_{};
  std::array<engine::RoutineHandle, kLiveEventCount> countdowns_{};
};
