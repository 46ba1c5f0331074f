/*
 * Tests a ray against a box by moving the ray into the box's own space and narrowing the range of
 * distances at which it lies between each pair of faces.
 */
#include "engine/ui/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Object.h"

namespace engine {

Vec3 BoxCollider::worldCenter() const {
  return transform().TransformPoint(center);
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  // The ray is divided by the scale below, so a box flattened on any axis cannot be hit.
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return std::nullopt;
  // Into the box's own space; the direction keeps its length ratio, so distances carry over.
  Quat inv = t.rotation().inverse();
  Vec3 o = inv * (ray.origin - t.position());
  Vec3 d = inv * ray.direction;
  o = {o.x / scale.x, o.y / scale.y, o.z / scale.z};
  d = {d.x / scale.x, d.y / scale.y, d.z / scale.z};
  Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;

  // Starting at 0 rejects boxes behind the ray and gives 0 from inside.
  float tmin = 0, tmax = std::numeric_limits<float>::max();
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(ds[i]) < 1e-9f) {
      if (os[i] < los[i] || os[i] > his[i]) return std::nullopt;
      continue;
    }
    // For faces at -0.5 and 0.5, origin -5 and direction 1, the range is 4.5 to 5.5.
    float t1 = (los[i] - os[i]) / ds[i], t2 = (his[i] - os[i]) / ds[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  return tmin;
}

}  // namespace engine
