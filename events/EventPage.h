#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/ScheduleFile.h"

class EventTimers;

// The events overview page: one entry per live event with its state and countdown, refreshed
// once a second from the countdown texts and event flags that EventTimers keeps. Opening it
// fetches the schedule again when the last fetch failed.
class EventPage : public engine::Component {
 public:
  engine::Handle<engine::Label> _title;

  engine::Handle<engine::Label> conquesteventtitle, radareventtitle, merdiveneventtitle,
      poliseventtitle, chesteventtitle;
  // "Ends in:" or "Starts in:".
  engine::Handle<engine::Label> conquestsstartsends, radarsstartsends, merdivensstartsends,
      polissstartsends, chestsstartsends;
  engine::Handle<engine::Label> conquestzaman, radarzaman, merdivenzaman, poliszaman, chestzaman;
  engine::Handle<engine::Object> conquestLiveObj, radarLiveObj, merdivenLiveObj, polisLiveObj,
      chestLiveObj;
  engine::Handle<engine::Image> conquestBackground, radarBackground, merdivenBackground,
      polisBackground, chestBackground;
  engine::Handle<engine::Image> conquestTimeBackground, radarTimeBackground, merdivenTimeBackground,
      polisTimeBackground, chestTimeBackground;

  engine::Handle<EventTimers> _eventtimer;
  // Seconds since the last refresh.
  float timer = 0;

  static constexpr engine::Color kLiveColor = engine::Color::FromRgb(0x2CDB4D);
  static constexpr engine::Color kLiveTimeColor = engine::Color::FromRgb(0x82BE1E);
  static constexpr engine::Color kOffColor = engine::Color::FromRgb(0xDB2C3B);
  static constexpr engine::Color kOffTimeColor = engine::Color::FromRgb(0xEC2E31);

  void OnEnable() override;
  void Update() override;
  // The close button.
  void Close();

 private:
  void Refresh();
};
