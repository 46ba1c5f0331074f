#pragma once

#include "engine/math/Vec.h"

namespace engine {

class Object;

// Position, rotation and scale of a scene object, local to its parent. World values are
// computed through the parent chain on every read; the shop's trees are shallow.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void set_localPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void set_localRotation(Quat q) { localRotation_ = q; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }
  Vec3 localScale() const { return localScale_; }
  void set_localScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void set_position(Vec3 world);
  Quat rotation() const;
  void set_rotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vec3 e) { set_rotation(Quat::Euler(e)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void LookAt(Vec3 worldTarget);
  void Translate(Vec3 worldDelta) { set_position(position() + worldDelta); }

  Object& object() const { return owner_; }

 private:
  Object& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
