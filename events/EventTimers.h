#pragma once

#include "engine/scene/Component.h"

// The remote schedule and tuning of the main scene. Until the schedule file has been read, the
// shop runs on the fallback tuning, which is put in force as soon as the main scene starts so
// that nothing is ever priced with a growth base of 0.
class EventTimers : public engine::Component {
 public:
  // Income growth 1.07, price growth 1.1085 + 0.0005 x (age + 1), advert money x1, range off.
  static void SetFallbackTuning();

  void Awake() override;
};
