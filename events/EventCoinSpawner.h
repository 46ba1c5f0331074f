#pragma once

#include "engine/Engine.h"

struct CoinEvent;

// Shows a coin event's coins in the shop one at a time while the event is live (the ladder's
// under "EventCoinlerPool", the police's under "EventCoinlerPoolPolice"); it stops once the
// event is complete, or after ten idle ticks with the event not live.
class EventCoinSpawner : public engine::Component {
 public:
  explicit EventCoinSpawner(const CoinEvent& event) : event_(event) {}

  float timer = 0;
  engine::Handle<engine::Object> _CoinPool;
  int deneme = 0;

  static constexpr double kBindDelay = 5;
  static constexpr float kTick = 27;
  static constexpr int kIdleTicks = 10;

  void Start() override;
  void Update() override;
  // One tick of the spawner.
  void Tick();

 private:
  engine::Routine BindLater();
  const CoinEvent& event_;
};
