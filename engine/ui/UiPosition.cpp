/*
 * Reads and writes an object's position through its RectTransform if it has one, ignoring z, and
 * through its plain transform otherwise.
 */
#include "engine/ui/UiPosition.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec3 PositionOf(const Object& o) {
  if (const RectTransform* rt = o.GetComponent<RectTransform>()) {
    Vec2 p = rt->position();
    return {p.x, p.y, 0};
  }
  return o.transform().position();
}

void SetPositionOf(Object& o, Vec3 p) {
  if (RectTransform* rt = o.GetComponent<RectTransform>()) {
    rt->set_position({p.x, p.y});
    return;
  }
  o.transform().set_position(p);
}

}  // namespace engine
