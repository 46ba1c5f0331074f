#pragma once

#include <deque>

#include "engine/Engine.h"
#include "engine/ui/Label.h"

// The frame-rate overlay of developer builds: frames per second over the last 60 frames, by their
// unscaled times.
class FPS : public engine::Component {
 public:
  static constexpr int MaxFrames = 60;
  std::deque<float> frameTimes;
  engine::Handle<engine::Label> _text;

  void Start() override;
  void Update() override;
};
