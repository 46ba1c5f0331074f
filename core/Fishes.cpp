/*
 * Sends the agent to a new random point whenever its timer runs out.
 */
#include "core/Fishes.h"

#include "engine/nav/NavAgent.h"

void Fishes::Start() {
  timer = 9;
}

void Fishes::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= kSeconds) return;
  const Area a = AreaOf(insandir);
  const engine::Vec3 local{static_cast<float>(engine::Random::Range(a.minX, a.maxX)), 0,
                           static_cast<float>(engine::Random::Range(a.minZ, a.maxZ))};
  const engine::Object* area = gameObject()->parent();
  // The point is local to the parent, so it becomes a world position before the agent gets it.
  if (_controller)
    _controller->SetDestination(area ? area->transform().TransformPoint(local) : local);
  timer = 0;
}
