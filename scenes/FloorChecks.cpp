/*
 * Tests whether a circle of the agent's radius fits on the floor: the point must lie in a walkable
 * rectangle shrunk by that radius and outside every blocking box grown by it.
 */
#include "scenes/FloorChecks.h"

#include <algorithm>
#include <cmath>

namespace {

bool Inside(const engine::NavBox& box, engine::Vec3 p, float grow) {
  const float rad = box.yaw * 3.14159265f / 180.f;
  const float c = std::cos(rad), sn = std::sin(rad);
  const float dx = p.x - box.center.x, dz = p.z - box.center.z;
  // Turns the offset into the box's own axes, so that a yawed box is tested as a plain rectangle;
  // height plays no part.
  const float lx = dx * c - dz * sn, lz = dx * sn + dz * c;
  // A box 2 wide with a grow of 0.5 reaches to 1.5 from its centre, that edge itself being
  // outside.
  return std::abs(lx) < box.size.x * 0.5f + grow && std::abs(lz) < box.size.z * 0.5f + grow;
}

}  // namespace

bool Standable(const engine::NavFloor& nav, const std::vector<engine::NavBox>& blocks,
               engine::Vec3 p) {
  const float r = nav.agentRadius;
  const bool onFloor = std::any_of(nav.walkable.begin(), nav.walkable.end(), [&](const auto& w) {
    // One rectangle must hold the full radius, so a point on the seam of two adjoining rectangles
    // fails.
    return p.x >= w.min.x + r && p.x <= w.max.x - r && p.z >= w.min.z + r && p.z <= w.max.z - r;
  });
  return onFloor &&
         std::none_of(blocks.begin(), blocks.end(), [&](const auto& b) { return Inside(b, p, r); });
}
