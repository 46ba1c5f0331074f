#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"

class KasiyerUpgradeUi;
class ParkveOtoparkUi;
class UpgradeUi;

// Hold-to-repeat for an upgrade button: while the button is held its actions repeat at a rising
// rate, and releasing it offers the extra-cash pop-up when the price is out of reach. The flags
// say which actions the button repeats.
class BasiliTut : public engine::Component {
 public:
  static constexpr float kFirstHold = 0.1f;
  static constexpr float kFirstInterval = 0.07f;

  // The button is held.
  bool btnbasildi = false;
  // Seconds held, and seconds since the last repeat.
  float btntimer = 0;
  float btntimerCheck = 0;
  engine::Handle<engine::Button> upgradebtn;
  // The pages whose actions it repeats.
  engine::Handle<UpgradeUi> _center;
  engine::Handle<KasiyerUpgradeUi> _kasiyer;
  engine::Handle<ParkveOtoparkUi> _park;
  // Which actions: station level, station speed, cash-desk level, parking place, bus upgrade.
  bool eklentikazanc = false;
  bool eklenticd = false;
  bool kasiyer = false;
  bool park = false;
  bool otobus = false;
  // Repeats in the current streak.
  int upgradeseriligi = 0;
  // The effect counter of SpawnEffect.
  int effekttype = 0;
  engine::Handle<engine::Object> _EffectCanvas;
  // Hold time before repeating starts, and the interval between repeats.
  float seriliktimer1 = kFirstHold;
  float seriliktimer2 = kFirstInterval;
  engine::Handle<engine::Object> _extraCash;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void OnPointerDown();
  void OnPointerUp();
  // Shows the next of the six upgrade effects over the button.
  void SpawnEffect();

 private:
  void Repeat();
  // The price of this button's action is more than the money held.
  bool Unaffordable() const;
};
