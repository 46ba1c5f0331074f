#pragma once

#include "engine/Engine.h"

// Slides an effect towards `_goPos`, ever slower, and switches it off once it is close.
class EffectGoPos : public engine::Component {
 public:
  engine::Handle<engine::Object> _goPos;

  void Update() override;
};
