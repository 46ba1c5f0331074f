#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/nav/NavFloor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class NavAgent;

// The path-finding service of one floor: the navigation mesh built from `floor` (a Recast
// build), and the crowd that moves every enabled NavAgent along it (Detour). The mesh exists
// only after BuildNavMesh, which may be called again at any time to rebuild it; agents keep
// their destinations across a rebuild. Agents move in LateUpdate, after the game's Update.
// Agents avoid each other by simple separation and collision; there is no velocity sampling.
// Each surface serves one agent type (people, vehicles, ...): agents move on the surface of
// their own type and never meet the agents of another.
class NavSurface : public Component {
 public:
  NavFloor floor;
  int agentTypeID = 0;
  // The most agents that may move at once, and the widest of them.
  int maxAgents = 512;
  float maxAgentRadius = 1.5f;

  NavSurface();
  ~NavSurface() override;

  // Builds (or rebuilds) the mesh and places every enabled agent on it. False, with the reason
  // logged, when the floor leaves nothing walkable; the previous mesh is kept then.
  bool BuildNavMesh();
  bool built() const;
  // The surface agents of `agentTypeID` move on: the one of that type built last that still
  // exists.
  static NavSurface* Current(int agentTypeID = 0);

  // The nearest point of the mesh within `maxDistance` (horizontally) of `p`.
  bool SamplePosition(Vec3 p, float maxDistance, Vec3* hit) const;
  // The corners of the shortest path between two points; false when there is none.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>* corners) const;

  // Moves the agents by `seconds`; LateUpdate calls it with the frame time.
  void Step(float seconds);
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend class NavAgent;
  struct Impl;
  void Attach(NavAgent* agent);
  void Detach(NavAgent* agent);
  void SyncParams(NavAgent* agent);
  void RequestMove(NavAgent* agent);
  void StopMove(NavAgent* agent);
  Vec3 VelocityOf(const NavAgent* agent) const;

  std::unique_ptr<Impl> impl_;
  static inline std::map<int, Handle<NavSurface>> current_{};
};

}  // namespace engine
