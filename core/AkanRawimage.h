#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"

// A background whose picture drifts: the image's texture rectangle moves by (`_x`, `_y`) per
// second, showing a part `datax` by `datay` pictures large, chosen for the screen's shape when it
// starts (`uzun` tall, `ortauzun` medium, else short).
class AkanRawimage : public engine::Component {
 public:
  engine::Handle<engine::Image> _backgroundScroll;
  float _x = 0, _y = 0;
  bool uzun = false, ortauzun = false;
  float datax = 9, datay = 16;

  void Start() override;
  void Update() override;
};

// The texture size the background shows on a screen of aspect ratio `aspect` (width / height).
engine::Vec2 AkanRawimageTextureSize(float aspect, bool uzun, bool ortauzun);
