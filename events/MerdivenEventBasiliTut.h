#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"

class CoinEventPage;

// The spend button of a coin event's page: held, it spends one unit after a first delay and then
// one every interval, each repeat a little sooner, until one unit goes every frame.
class MerdivenEventBasiliTut : public engine::Component {
 public:
  bool btnbasildi = false;
  float btntimer = 0, btntimerCheck = 0;
  engine::Handle<engine::Button> upgradebtn;
  engine::Handle<CoinEventPage> _manager;
  int upgradeseriligi = 0;
  float seriliktimer1 = 0.1f, seriliktimer2 = 0.07f;
  // The press now held (or just lifted) has spent by repeating, so its click spends nothing more.
  bool repeated = false;

  // A plain tap spends one unit; a hold spends by repeating only.
  void Clicked();

  void OnEnable() override;
  void Start() override;
  void Update() override;
};
