#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/net/FakeWebClient.h"
#include "events/EventTimers.h"
#include "tests/events/ScheduleText.h"
#include "tests/support/TempDir.h"

// An engine with a fake web and a fake clock, and one object carrying EventTimers with its five
// event buttons (each with a countdown label) and the range button, as the main scene has them.
// Every reply is `reply`, a good schedule unless the test sets another. The save file starts as
// the start-up load leaves it: the five end-date keys hold "0".
class ScheduleRig {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // Five days before the first end date of the good schedule.
  static inline const engine::DateTime kStart = engine::DateTime::FromCivil(2027, 1, 5, 12, 0, 0);

  struct Options {
    std::string host = "https://schedule.example/";
    // Starts the component at once (otherwise the test calls Begin).
    bool begin = true;
  };

  ScheduleRig() : ScheduleRig(Options{}) {}
  explicit ScheduleRig(Options options) {
    auto clock = std::make_unique<engine::ManualClock>(kStart);
    clock_ = clock.get();
    engine::RuntimeConfig config;
    config.dataDir = dir_.path();
    config.clock = std::move(clock);
    auto web = std::make_unique<engine::FakeWebClient>();
    web_ = web.get();
    web_->reply = [this](const engine::WebRequest&) { return reply; };
    config.web = std::move(web);
    if (!options.host.empty()) config.settings.Set(EventTimers::kHostSetting, options.host);
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    for (const char* key :
         {"conquesteventtimesaved", "radareventtimesaved", "merdiveneventtimesaved",
          "Policeeventtimesaved", "Chesteventtimesaved"})
      save().Set(key, "0");
    if (options.begin) Begin();
  }

  // Creates the object; its Start (the first fetch) runs in the next frame.
  void Begin() {
    engine::World& w = runtime_->world();
    engine::Object* o = w.CreateObject("GameManager");
    timers_ = o->AddComponent<EventTimers>();
    EventTimers& t = *timers_;
    const std::array<std::pair<engine::Handle<engine::Object> EventTimers::*,
                               engine::Handle<engine::Label> EventTimers::*>,
                     5>
        buttons = {{{&EventTimers::conquestbtn, &EventTimers::_conquestTimerbtnustu},
                    {&EventTimers::radarbtn, &EventTimers::_radarTimerbtnustu},
                    {&EventTimers::merdivenbtn, &EventTimers::_merdivenTimerbtnustu},
                    {&EventTimers::polisbtn, &EventTimers::_polisTimerbtnustu},
                    {&EventTimers::chesteventbtn, &EventTimers::_chestEventTimerbtnustu}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      engine::Object* button = w.CreateObject("EventButton" + std::to_string(i));
      button->SetActive(false);
      t.*buttons[i].first = button;
      t.*buttons[i].second = w.CreateObject("Timer", button)->AddComponent<engine::Label>();
      t._eventtext[i] = w.CreateObject("Name", button)->AddComponent<engine::Label>();
    }
    engine::Object* range = w.CreateObject("PoligonButton");
    range->SetActive(false);
    t.poligonbtn = range;
  }

  void Advance(double seconds) {
    const auto frames = static_cast<long long>(seconds / kFrame + 0.5);
    for (long long i = 0; i < frames; ++i)
      Frame();
  }
  // Runs frames until every request sent has been answered and its answer used.
  void Settle() {
    Frame();
    Frame();
  }
  void Frame() {
    clock_->AdvanceSeconds(kFrame);
    runtime_->Frame(kFrame);
  }

  static engine::WebResponse Ok(std::string body) {
    engine::WebResponse r;
    r.status = 200;
    r.body.assign(body.begin(), body.end());
    return r;
  }

  EventTimers& timers() { return *timers_; }
  engine::SaveStore& save() { return runtime_->saveFile(); }
  engine::ManualClock& clock() { return *clock_; }
  engine::FakeWebClient& web() { return *web_; }
  engine::World& world() { return runtime_->world(); }

  engine::WebResponse reply = Ok(ScheduleText({}));

 private:
  TempDir dir_;
  engine::ManualClock* clock_ = nullptr;
  engine::FakeWebClient* web_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Handle<EventTimers> timers_;
};
