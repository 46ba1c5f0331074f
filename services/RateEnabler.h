#pragma once

#include "engine/Engine.h"

// The rating-prompt gate. Armed at most once per application run by the first caller; an armed
// gate shows the rating page once 35 s have passed with no page open, then hides itself.
class RateEnabler : public engine::Component {
 public:
  static inline bool bugunactik = false;

  bool ready = false;
  float timer = 0;
  engine::Handle<engine::Object> _rateuspage;

  void OpenRater();
  void Update() override;

  static void ResetStatics() { bugunactik = false; }
};
