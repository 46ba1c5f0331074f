#pragma once

#include "engine/Engine.h"

namespace engine {
class NavAgent;
}

// A wanderer of the scenery (a fish, or with `insandir` a person, who roams a wider area): every
// 10 s, the first time 1 s after it starts, its agent heads for a random point of its area. The
// area is drawn in the space of the wanderer's parent, so that a scene can put it anywhere (in
// the world's space for a wanderer without a parent).
class Fishes : public engine::Component {
 public:
  // Destinations are integers x in [minX, maxX) and z in [minZ, maxZ).
  struct Area {
    int minX, maxX, minZ, maxZ;
  };
  static constexpr Area kNarrow{-7, 6, -14, 14};
  static constexpr Area kWide{-17, 16, -24, 24};
  static constexpr Area AreaOf(bool insandir) { return insandir ? kWide : kNarrow; }
  static constexpr float kSeconds = 10;

  engine::Handle<engine::NavAgent> _controller;
  float timer = 0;
  bool insandir = false;

  void Start() override;
  void Update() override;
};
