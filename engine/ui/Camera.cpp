/*
 * Converts between screen pixels and world space for an orthographic view, and finds the main
 * camera. Both conversions read the screen size on each call, so they follow a resize. A screen
 * point shifts the ray's origin and not its direction, since all rays of this view are parallel.
 */
#include "engine/ui/Camera.h"


#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

float Camera::aspect() const {
  Vec2 s = Ui::screenSize();
  return s.y > 0 ? s.x / s.y : 1;
}

Ray Camera::ScreenPointToRay(Vec2 p) const {
  Vec2 s = Ui::screenSize();
  // Maps pixels to -1..1 across the view: x 270 on a 1080 wide screen gives -0.5. A screen without
  // size gives the centre.
  float nx = s.x > 0 ? p.x / s.x * 2 - 1 : 0;
  float ny = s.y > 0 ? p.y / s.y * 2 - 1 : 0;
  const Transform& t = transform();
  Vec3 origin = t.position() + t.right() * (nx * orthographicSize * aspect()) +
                t.up() * (ny * orthographicSize);
  return {origin + t.forward() * nearClipPlane, t.forward()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = transform();
  Vec3 local = t.rotation().inverse() * (world - t.position());
  Vec2 s = Ui::screenSize();
  float halfW = orthographicSize * aspect();
  float x = halfW != 0 ? (local.x / halfW + 1) / 2 * s.x : 0;
  float y = orthographicSize != 0 ? (local.y / orthographicSize + 1) / 2 * s.y : 0;
  return {x, y, local.z};
}

Camera* Camera::main() {
  return Runtime::HasCurrent() ? main(Runtime::Current().world()) : nullptr;
}

Camera* Camera::main(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : InstanceList<Camera>::ActiveIn(world)) {
    if (c->gameObject()->tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
