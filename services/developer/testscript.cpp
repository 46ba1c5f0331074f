/*
 * Counts scaled time and acts each time it passes one second, either on the object's own animator
 * or on one found by searching the tagged objects. The timer restarts from zero, dropping the
 * overshoot.
 */
#include "services/developer/testscript.h"

#include <limits>

void testscript::Start() {
  _anim = GetComponent<engine::Animator>();
}

void testscript::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= 1) return;
  timer = 0;
  if (_anim) {
    _anim->set_enabled(false);
    return;
  }
  engine::Object* nearest = FindClosestEnemy();
  if (auto* anim = nearest ? nearest->GetComponent<engine::Animator>() : nullptr)
    anim->set_enabled(true);
}

engine::Object* testscript::FindClosestEnemy() const {
  engine::Object* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  const engine::Vec3 here = transform().position();
  for (engine::Object* o : engine::TheWorld().FindAllWithTag("Siparis")) {
    const engine::Vec3 d = o->transform().position() - here;
    // Squared distances order the same as real ones, so no root is needed. On a tie the object
    // found first stays.
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (squared < best) {
      best = squared;
      closest = o;
      engine::Log::Debug("testscript: nearer \"Siparis\": " + o->path());
    }
  }
  return closest;
}
