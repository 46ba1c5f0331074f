#pragma once

#include "engine/Engine.h"

// Slides its object towards `target`, ever slower, and switches it off within half a unit.
class LerpGo : public engine::Component {
 public:
  engine::Handle<engine::Object> target;

  void Update() override;
};
