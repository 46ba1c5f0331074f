#pragma once

#include "engine/Engine.h"

// The daily-gift page: the ladder's day and the time of the last claim, and the home button
// whose badges light when a gift is due.
class GunlukHediye : public engine::Component {
 public:
  int currentDay = 0;
  engine::DateTime lastRewardDate{};
  engine::Handle<engine::Object> _gunlukHediyeUiBtn;
};
