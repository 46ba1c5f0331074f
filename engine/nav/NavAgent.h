#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class NavSurface;

// Moves its object over the current NavSurface of its agent type towards a destination. The
// agent joins the crowd while it is enabled on an active object and a mesh exists; a destination
// set before that is kept and walked to once it joins. Moving the object while the agent is
// enabled places the agent there. Callers decide arrival themselves (by distance to their
// target): the agent only stops at the end of its path. A stopped agent that has come to rest
// leaves the crowd until it is released: it stands where it halted, pushes nobody and is pushed
// by nobody (others walk through it), which keeps a crowded floor of waiting people cheap.
class NavAgent : public Component {
 public:
  NavAgent() { SkipFrameCalls(); }

  // Which surface the agent moves on (NavSurface::agentTypeID); a change moves it there.
  int agentTypeID() const { return agentType_; }
  void set_agentTypeID(int type);

  float speed() const { return speed_; }
  void set_speed(float metresPerSecond);
  float acceleration() const { return acceleration_; }
  void set_acceleration(float metresPerSecond2);
  float radius() const { return radius_; }
  void set_radius(float metres);
  // An agent that avoids others is pushed apart from the agents it meets; one that does not
  // moves through them (and they through it, unless they avoid it).
  bool avoidsOthers() const { return avoids_; }
  void set_avoidsOthers(bool avoids);

  // Sets where to walk and asks for a path there; false when the agent is not on a mesh yet
  // (the destination is kept for when it is).
  bool SetDestination(Vec3 target);
  Vec3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  // Forgets the destination and comes to a halt.
  void ResetPath();

  // Stop and go: a stopped agent keeps its destination and decelerates to a halt.
  bool isStopped() const { return stopped_; }
  void set_isStopped(bool stopped);

  Vec3 velocity() const;
  bool isOnNavMesh() const { return slot_ >= 0 || (resting_ && surface_); }
  // Places the agent at `position` at once (on the mesh's nearest point).
  void Warp(Vec3 position);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class NavSurface;
  float speed_ = 3.5f;
  float acceleration_ = 8.f;
  float radius_ = 0.3f;
  bool avoids_ = true;
  int agentType_ = 0;
  Vec3 destination_{};
  bool hasDestination_ = false;
  bool stopped_ = false;
  int slot_ = -1;  // index in the surface's crowd while on a mesh
  // Stopped and at rest outside the crowd, on `surface_`; `still_` the seconds it has been
  // stopped without moving.
  bool resting_ = false;
  float still_ = 0;
  // Back into the crowd after a rest; false when it was not resting.
  bool Wake();
  Handle<NavSurface> surface_;
  Vec3 written_{};  // the local position the surface last gave the object
};

}  // namespace engine
