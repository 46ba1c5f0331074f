/*
 * Moves the object's children back along x at the pace of the driving animator and brings those
 * that pass -span/2 round again.
 */
#include "scenes/GroundScroll.h"

void GroundScroll::Update() {
  const engine::Animator* a = drive.get();
  // A span of zero or less must stop here, as the wrapping loop below would never end with it.
  if (!a || !a->enabled() || a->speed == 0 || span <= 0) return;
  const float dx = engine::Time::deltaTime() * metresPerSecond * a->speed;
  engine::Object* self = gameObject();
  for (int i = 0; i < self->childCount(); ++i) {
    engine::Transform& t = self->GetChild(i)->transform();
    engine::Vec3 p = t.localPosition();
    p.x -= dx;
    // With a span of 60, a child at -31 comes back at 29. The loop covers a long frame that moves
    // it by more than one span.
    while (p.x < -span / 2)
      p.x += span;
    t.set_localPosition(p);
  }
}
