#pragma once

#include "engine/Engine.h"
#include "engine/ui/Animator.h"

// The road's stripes running past the vehicle, as fast as the ground's animation plays: each of
// the object's children moves backwards along x and comes round again after `span` metres.
class GroundScroll : public engine::Component {
 public:
  engine::Handle<engine::Animator> drive;
  float metresPerSecond = 8;
  float span = 60;

  void Update() override;
};
