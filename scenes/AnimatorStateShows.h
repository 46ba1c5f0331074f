#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"

// Shows `target` exactly while `animator` plays `state` (a notice that belongs to an animation).
class AnimatorStateShows : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  std::string state;
  engine::Handle<engine::Object> target;

  void LateUpdate() override;
};
