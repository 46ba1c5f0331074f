/*
 * Moves its object a share of the remaining way to the target each frame.
 */
#include "core/LerpGo.h"

#include <algorithm>

#include "engine/ui/UiPosition.h"

void LerpGo::Update() {
  const engine::Object* t = target.get();
  if (!t) return;
  // At 0.02 s per frame the share is 2.6 percent; the cap at 1 keeps a long frame from
  // overshooting.
  const engine::Vec3 goal = engine::PositionOf(*t);
  const engine::Vec3 now = engine::Vec3::Lerp(engine::PositionOf(*gameObject()), goal,
                                              std::min(1.f, 1.3f * engine::Time::deltaTime()));
  engine::SetPositionOf(*gameObject(), now);
  if (engine::Vec3::Distance(goal, now) < 0.5f) gameObject()->SetActive(false);
}
