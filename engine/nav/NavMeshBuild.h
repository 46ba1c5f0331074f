#pragma once

#include <memory>
#include <string>

#include "engine/nav/NavFloor.h"

class dtNavMesh;

namespace engine {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Voxelises the floor, carves the obstacles out with the agents' clearance and builds a
// single-tile navigation mesh. nullptr, with the reason in `error`, when nothing walkable is left.
NavMeshPtr BuildNavMesh(const NavFloor& floor, std::string* error);

}  // namespace engine
