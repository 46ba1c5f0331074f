#pragma once

#include "engine/Engine.h"
#include "engine/ui/Collider.h"

struct CoinEvent;

// One coin of a coin event standing in the shop: a tap takes it for 8 units of the event's
// material.
class EventCoinTekil : public engine::Component, public engine::WorldPointerHandler {
 public:
  explicit EventCoinTekil(const CoinEvent& event) : event_(event) {}

  static constexpr int kMaterial = 8;
  static constexpr float kTapGuard = 0.05f;

  // Takes the coin.
  void Clicked1();
  void OnMouseUpAsButton() override { Clicked1(); }

 private:
  const CoinEvent& event_;
};
