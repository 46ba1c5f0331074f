#pragma once

#include "engine/Engine.h"
#include "engine/ui/Slider.h"

// The countdown on an advert offer icon: while no page is open and no store area is selected it
// fills over `maxvalue` seconds, then hides the icon.
class ReklamSlider : public engine::Component {
 public:
  engine::Handle<engine::Slider> _slider;
  float maxvalue = 30;

  void OnEnable() override;
  void Update() override;
};
