#pragma once

#include "engine/Engine.h"
#include "engine/ui/Animator.h"

// Developer builds only: tries out animations. Once a second it switches its own animation
// controller off or, on an object without one, switches on the controller of the nearest object
// tagged "Siparis".
class testscript : public engine::Component {
 public:
  engine::Handle<engine::Animator> _anim;
  float timer = 0;

  void Start() override;
  void Update() override;
  // The nearest object tagged "Siparis" (nullptr when there is none); each nearer candidate is
  // written to the log.
  engine::Object* FindClosestEnemy() const;
};
