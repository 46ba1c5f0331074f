#pragma once

#include "engine/Engine.h"

namespace engine {
class NavAgent;
}

// A ship of the scenery: its path-following agent, set up by the scene with a destination and a
// speed, moves it; the ship only takes hold of the agent when it starts.
class Gemi : public engine::Component {
 public:
  engine::Handle<engine::NavAgent> _nav;

  void Start() override;
};
