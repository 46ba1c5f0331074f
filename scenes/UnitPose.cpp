/*
 * Poses the body each LateUpdate from its animator's flags: death tips it 80 degrees and overrides
 * sitting, which lowers it by 0.25.
 */
#include "scenes/UnitPose.h"

namespace {

constexpr float kLying = 80;
constexpr float kSittingLower = 0.25f;

}  // namespace

void UnitPose::LateUpdate() {
  const engine::Animator* a = anim.get();
  engine::Object* b = body.get();
  if (!a || !b) return;
  const bool dead = a->GetBool("death");
  b->transform().set_localEulerAngles({dead ? kLying : 0.f, 0, 0});
  b->transform().set_localPosition({0, a->GetBool("sitting") && !dead ? -kSittingLower : 0.f, 0});
}
