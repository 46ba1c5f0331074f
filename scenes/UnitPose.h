#pragma once

#include "engine/Engine.h"
#include "engine/ui/Animator.h"

// What a unit model's animation flags look like: a dead unit lies on the ground and a sitting
// commander sits lower in its seat. On the model; its body is the model's first child.
class UnitPose : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Object> body;

  void LateUpdate() override;
};
