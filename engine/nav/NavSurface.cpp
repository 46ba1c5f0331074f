/*
 * Turns a floor into a Detour mesh with its path query and crowd, and carries positions between
 * that crowd and the scene's objects. BuildNavMesh creates the three, records the surface under
 * its agent type and attaches the matching agents. From then on Step takes in objects the game has
 * moved, advances the crowd and writes the results back. An agent's slot_ ties the two sides
 * together: it indexes both the crowd and bySlot, and is -1 outside the crowd. Before a build,
 * queries and agent calls return early.
 */
#include "engine/nav/NavSurface.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBuild.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float kAgentHeight = 2.0f;
// How far from a requested point the mesh is searched for the nearest walkable spot.
constexpr float kSearchExtents[3] = {4.f, 2.f, 4.f};
constexpr int kMaxPath = 256;
// An object moved by more than this (squared metres) between two steps was moved by the game.
constexpr float kMovedSqr = 1e-6f;
// A stopped agent slower than this (squared metres per second) for this long has come to rest.
constexpr float kStillSqr = 0.0025f;
constexpr float kSettleSeconds = 0.5f;

struct QueryFree {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdFree {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// How far an agent looks for the agents it must keep apart from; an agent that looks nowhere
// meets nobody.
float QueryRange(const NavAgent& agent) {
  return agent.avoidsOthers() ? agent.radius() * 2.5f : 0.f;
}

}  // namespace

// The query and the crowd keep raw pointers to the mesh, so it is declared first and destroyed
// last. bySlot has one entry per crowd slot, empty where nobody stands.
struct NavSurface::Impl {
  NavMeshPtr mesh;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query;
  std::unique_ptr<dtCrowd, CrowdFree> crowd;
  std::vector<Handle<NavAgent>> bySlot;
  dtQueryFilter filter;

  // Detour reports success even when it finds no polygon and leaves the reference 0, so both are
  // tested. The extents are half sizes of the search box.
  bool Nearest(Vec3 p, const float* extents, dtPolyRef* ref, float* out) const {
    const float pos[3] = {p.x, p.y, p.z};
    return dtStatusSucceed(query->findNearestPoly(pos, extents, &filter, ref, out)) && *ref != 0;
  }
};

NavSurface::NavSurface() : impl_(std::make_unique<Impl>()) {}
NavSurface::~NavSurface() = default;

NavSurface* NavSurface::Current(int agentTypeID) {
  auto it = current_.find(agentTypeID);
  return it == current_.end() ? nullptr : it->second.get();
}

bool NavSurface::built() const {
  return impl_->crowd != nullptr;
}

bool NavSurface::BuildNavMesh() {
  std::string error;
  // Everything is built into locals first, so a failure leaves the old mesh and its agents as they
  // were. The engine:: is needed because the method hides the free function of the same name.
  NavMeshPtr mesh = engine::BuildNavMesh(floor, &error);
  if (!mesh) {
    Log::Error("navigation mesh not built for " + DebugName() + ": " + error);
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
  std::unique_ptr<dtCrowd, CrowdFree> crowd(dtAllocCrowd());
  if (!query || dtStatusFailed(query->init(mesh.get(), 2048)) || !crowd ||
      !crowd->init(maxAgents, maxAgentRadius, mesh.get())) {
    Log::Error("navigation mesh not built for " + DebugName() + ": out of memory");
    return false;
  }
  // Every agent leaves the old crowd before it goes, then joins the new one where it stands.
  for (auto& h : impl_->bySlot) {
    // Only the number is cleared, as the whole old crowd is dropped below; with a slot still set,
    // Attach would return at once.
    if (NavAgent* a = h.get()) a->slot_ = -1;
  }
  impl_->bySlot.assign(static_cast<std::size_t>(maxAgents), {});
  // Each assignment frees its predecessor, so the old crowd and query go before the old mesh they
  // point into.
  impl_->crowd = std::move(crowd);
  impl_->query = std::move(query);
  impl_->mesh = std::move(mesh);
  current_[agentTypeID] = this;
  if (gameObject()) {
    for (NavAgent* a : gameObject()->world().FindObjectsOfType<NavAgent>()) {
      if (a->isActiveAndEnabled() && a->agentTypeID() == agentTypeID) Attach(a);
    }
  }
  return true;
}

void NavSurface::Attach(NavAgent* agent) {
  if (!built() || agent->slot_ >= 0) return;
  agent->resting_ = false;
  agent->still_ = 0;
  const Vec3 p = agent->transform().position();
  const float pos[3] = {p.x, p.y, p.z};
  dtCrowdAgentParams params{};
  params.radius = agent->radius_;
  params.height = kAgentHeight;
  params.maxAcceleration = agent->acceleration_;
  params.maxSpeed = agent->speed_;
  params.collisionQueryRange = QueryRange(*agent);
  params.pathOptimizationRange = agent->radius_ * 30.f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS;
  const int slot = impl_->crowd->addAgent(pos, &params);
  if (slot < 0) {
    Log::Error("no room in the crowd of " + DebugName() + " for " + agent->DebugName());
    return;
  }
  agent->slot_ = slot;
  agent->surface_ = this;
  impl_->bySlot[static_cast<std::size_t>(slot)] = agent;
  // addAgent shifts the agent to the nearest mesh point it finds, so the object follows. written_
  // then records that spot, or the next Step would take the shift for a move by the game.
  const float* placed = impl_->crowd->getAgent(slot)->npos;
  agent->transform().set_position({placed[0], placed[1], placed[2]});
  agent->written_ = agent->transform().localPosition();
  if (agent->hasDestination_ && !agent->stopped_) RequestMove(agent);
}

void NavSurface::Detach(NavAgent* agent) {
  if (agent->slot_ < 0) return;
  if (built()) {
    impl_->crowd->removeAgent(agent->slot_);
    impl_->bySlot[static_cast<std::size_t>(agent->slot_)].reset();
  }
  agent->slot_ = -1;
}

void NavSurface::SyncParams(NavAgent* agent) {
  if (agent->slot_ < 0 || !built()) return;
  // Starting from the current values keeps the height and flags given in Attach, since the update
  // replaces the whole set.
  dtCrowdAgentParams params = impl_->crowd->getAgent(agent->slot_)->params;
  params.radius = agent->radius_;
  params.maxAcceleration = agent->acceleration_;
  params.maxSpeed = agent->speed_;
  params.collisionQueryRange = QueryRange(*agent);
  params.pathOptimizationRange = agent->radius_ * 30.f;
  impl_->crowd->updateAgentParameters(agent->slot_, &params);
}

void NavSurface::RequestMove(NavAgent* agent) {
  if (agent->slot_ < 0 || !built()) return;
  dtPolyRef ref = 0;
  float target[3];
  if (!impl_->Nearest(agent->destination_, kSearchExtents, &ref, target) ||
      !impl_->crowd->requestMoveTarget(agent->slot_, ref, target)) {
    Log::Warning(agent->DebugName() + ": no floor near its destination");
  }
}

void NavSurface::StopMove(NavAgent* agent) {
  if (agent->slot_ >= 0 && built()) impl_->crowd->resetMoveTarget(agent->slot_);
}

Vec3 NavSurface::VelocityOf(const NavAgent* agent) const {
  if (agent->slot_ < 0 || !built()) return {};
  const float* v = impl_->crowd->getAgent(agent->slot_)->vel;
  return {v[0], v[1], v[2]};
}

bool NavSurface::SamplePosition(Vec3 p, float maxDistance, Vec3* hit) const {
  if (!built()) return false;
  const float extents[3] = {maxDistance, kSearchExtents[1], maxDistance};
  dtPolyRef ref = 0;
  float out[3];
  if (!impl_->Nearest(p, extents, &ref, out)) return false;
  // The search covers a box, whose corners reach too far: with maxDistance 3, a spot 2.5 away on
  // both axes gives 12.5 against 9 and is refused. Height does not count towards the distance.
  const float dx = out[0] - p.x, dz = out[2] - p.z;
  if (dx * dx + dz * dz > maxDistance * maxDistance) return false;
  if (hit) *hit = {out[0], out[1], out[2]};
  return true;
}

bool NavSurface::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>* corners) const {
  if (!built()) return false;
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  if (!impl_->Nearest(from, kSearchExtents, &startRef, start) ||
      !impl_->Nearest(to, kSearchExtents, &endRef, end))
    return false;
  dtPolyRef polys[kMaxPath];
  int npolys = 0;
  // When the goal cannot be reached Detour still succeeds, with a path to the closest polygon it
  // found, so the last polygon must be the goal's own.
  if (dtStatusFailed(impl_->query->findPath(startRef, endRef, start, end, &impl_->filter, polys,
                                            &npolys, kMaxPath)) ||
      npolys == 0 || polys[npolys - 1] != endRef)
    return false;
  float straight[kMaxPath * 3];
  int nstraight = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(start, end, polys, npolys, straight, nullptr,
                                                    nullptr, &nstraight, kMaxPath)))
    return false;
  if (corners) {
    corners->clear();
    for (int i = 0; i < nstraight; ++i)
      corners->push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
  }
  return true;
}

void NavSurface::Step(float seconds) {
  if (!built()) return;
  // The game placed some objects itself since the last step: their agents start from there.
  for (auto& h : impl_->bySlot) {
    NavAgent* a = h.get();
    if (!a) continue;
    // The limit is a distance of 1 mm. Rejoining only overwrites entries of bySlot, so the loop
    // stays valid, and Attach renews written_, so an agent put in a later slot is not moved twice.
    if ((a->transform().localPosition() - a->written_).sqrMagnitude() > kMovedSqr) {
      Detach(a);
      Attach(a);
    }
  }
  impl_->crowd->update(seconds, nullptr);
  for (auto& h : impl_->bySlot) {
    NavAgent* a = h.get();
    if (!a) continue;
    const dtCrowdAgent* ca = impl_->crowd->getAgent(a->slot_);
    Transform& t = a->transform();
    t.set_position({ca->npos[0], ca->npos[1], ca->npos[2]});
    a->written_ = t.localPosition();
    const Vec3 flat{ca->vel[0], 0, ca->vel[2]};
    if (flat.sqrMagnitude() > 0.01f) t.set_rotation(Quat::LookRotation(flat));
    // Once a stopped agent has settled it rests outside the crowd until it is released.
    a->still_ = a->stopped_ && flat.sqrMagnitude() < kStillSqr ? a->still_ + seconds : 0;
    // still_ sums the time of consecutive slow steps and falls to 0 in any other: at 0.125 s a
    // step, the fourth reaches 0.5. Outside the crowd the agent is no neighbour to the others;
    // Attach clears resting_ again.
    if (a->still_ >= kSettleSeconds) {
      Detach(a);
      a->resting_ = true;
    }
  }
}

void NavSurface::LateUpdate() {
  Step(Time::deltaTime());
}

void NavSurface::OnDestroy() {
  // With slot_ at -1, later calls for these agents return early instead of reaching the freed
  // crowd. impl_ itself stays, so built() can still be asked and answers false.
  for (auto& h : impl_->bySlot) {
    if (NavAgent* a = h.get()) a->slot_ = -1;
  }
  impl_->bySlot.clear();
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh.reset();
}

}  // namespace engine
