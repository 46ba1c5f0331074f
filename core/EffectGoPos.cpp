/*
 * Moves the effect a share of the remaining distance each frame, so a cut-off has to end the
 * approach.
 */
#include "core/EffectGoPos.h"

#include <algorithm>

#include "engine/ui/UiPosition.h"

void EffectGoPos::Update() {
  const engine::Object* target = _goPos.get();
  if (!target) return;
  // A frame of 1/60 s covers 5% of the distance.
  const engine::Vec3 goal = engine::PositionOf(*target);
  const engine::Vec3 now = engine::Vec3::Lerp(engine::PositionOf(*gameObject()), goal,
                                              std::min(1.f, 3 * engine::Time::deltaTime()));
  engine::SetPositionOf(*gameObject(), now);
  if ((goal - now).sqrMagnitude() < 0.6f) gameObject()->SetActive(false);
}
