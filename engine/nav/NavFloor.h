#pragma once

#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// A walkable rectangle of floor, level at min.y, spanning min.x..max.x and min.z..max.z.
struct NavRect {
  Vec3 min;
  Vec3 max;
};

// A footprint that agents walk around: a box on the floor, centre and full size in x and z,
// turned by `yaw` degrees about the vertical axis.
struct NavBox {
  Vec3 center;
  Vec3 size;
  float yaw = 0;
};

// What the navigation mesh is built from.
struct NavFloor {
  std::vector<NavRect> walkable;
  std::vector<NavBox> obstacles;
  // Clearance kept from obstacles and from the floor's edges.
  float agentRadius = 0.3f;
  // Horizontal size of one voxel of the build; smaller follows corners more closely.
  float cellSize = 0.15f;
};

}  // namespace engine
