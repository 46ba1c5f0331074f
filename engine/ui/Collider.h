#pragma once

#include <optional>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Camera.h"

namespace engine {

// A box in its object's space (centre and size before the object's scale and rotation) that ray
// casts hit: what makes a world object tappable.
class BoxCollider : public Component {
 public:
  BoxCollider() { SkipFrameCalls(); }

  Vec3 center{};
  Vec3 size{1, 1, 1};

  // The distance along the ray to the box's surface (0 when the ray starts inside), or nullopt.
  std::optional<float> Raycast(const Ray& ray) const;
  Vec3 worldCenter() const;
};

// What a component on a collider's object implements to hear taps on it. OnMouseDown comes when
// a finger goes down on the object (and not on the interface), OnMouseUp when that finger lifts,
// and OnMouseUpAsButton right after it when the finger lifts over the same object.
class WorldPointerHandler {
 public:
  virtual ~WorldPointerHandler() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
