/*
 * Converts between local and world values by recursing through the parents' transforms; nothing is
 * cached, so a parent's move shows in the next read. The world setters store whatever local value
 * gives the requested one under the parent's present pose.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace engine {

Vec3 Transform::position() const {
  const Object* p = owner_.parent();
  return p ? p->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(Vec3 world) {
  const Object* p = owner_.parent();
  localPosition_ = p ? p->transform().InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Object* p = owner_.parent();
  return p ? p->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(Quat world) {
  const Object* p = owner_.parent();
  // The inverse goes on the left because rotation() computes parent * local.
  localRotation_ = p ? p->transform().rotation().inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
  const Object* p = owner_.parent();
  return p ? Vec3::Scale(p->transform().lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 d = rotation().inverse() * (world - position());
  Vec3 s = lossyScale();
  // An axis of scale 0 is divided by 1 to keep the result finite: scale (2, 0, 1) turns the offset
  // (4, 3, 5) into (2, 3, 5).
  auto safe = [](float v) { return v == 0 ? 1.f : v; };
  return {d.x / safe(s.x), d.y / safe(s.y), d.z / safe(s.z)};
}

void Transform::LookAt(Vec3 worldTarget) {
  Vec3 d = worldTarget - position();
  // Within a millionth of a unit there is no usable direction, so the rotation is kept.
  if (d.sqrMagnitude() < 1e-12f) return;
  set_rotation(Quat::LookRotation(d));
}

}  // namespace engine
