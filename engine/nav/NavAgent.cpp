/*
 * Holds an agent's settings and intent, and leaves the walking to the surface it is attached to.
 * Setters store the value first and then tell the surface if there is one, so settings made
 * earlier are kept. The slot, the resting flag and the surface handle together tell whether the
 * agent is in the crowd, resting beside it or on no mesh.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/NavSurface.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavAgent::set_speed(float v) {
  speed_ = v < 0 ? 0 : v;
  if (NavSurface* s = surface_.get()) s->SyncParams(this);
}

void NavAgent::set_acceleration(float v) {
  acceleration_ = v < 0 ? 0 : v;
  if (NavSurface* s = surface_.get()) s->SyncParams(this);
}

void NavAgent::set_radius(float v) {
  radius_ = v < 0 ? 0 : v;
  if (NavSurface* s = surface_.get()) s->SyncParams(this);
}

void NavAgent::set_agentTypeID(int type) {
  if (type == agentType_) return;
  // Leaves the old surface before the type changes, because OnEnable looks up the new one by type.
  OnDisable();
  agentType_ = type;
  if (isActiveAndEnabled()) OnEnable();
}

void NavAgent::set_avoidsOthers(bool avoids) {
  avoids_ = avoids;
  if (NavSurface* s = surface_.get()) s->SyncParams(this);
}

bool NavAgent::SetDestination(Vec3 target) {
  destination_ = target;
  hasDestination_ = true;
  NavSurface* s = surface_.get();
  if (s && resting_) return true;  // walked to once released
  if (!s || slot_ < 0) return false;
  // While stopped, the target is only stored; set_isStopped requests the move on release.
  if (!stopped_) s->RequestMove(this);
  return true;
}

void NavAgent::ResetPath() {
  hasDestination_ = false;
  if (NavSurface* s = surface_.get()) s->StopMove(this);
}

void NavAgent::set_isStopped(bool stopped) {
  if (stopped_ == stopped) return;
  stopped_ = stopped;
  NavSurface* s = surface_.get();
  if (!s) return;
  if (stopped)
    s->StopMove(this);
  else if (!Wake() && hasDestination_)
    s->RequestMove(this);
}

bool NavAgent::Wake() {
  if (!resting_) return false;
  resting_ = false;
  NavSurface* s = surface_.get();
  if (s && s->built() && isActiveAndEnabled()) s->Attach(this);
  return true;
}

Vec3 NavAgent::velocity() const {
  NavSurface* s = surface_.get();
  return s ? s->VelocityOf(this) : Vec3{};
}

void NavAgent::Warp(Vec3 position) {
  transform().set_position(position);
  NavSurface* s = surface_.get();
  if (!s || slot_ < 0) return;
  // Detaching and attaching again makes the surface take the agent in afresh after the transform
  // has moved.
  s->Detach(this);
  s->Attach(this);
}

void NavAgent::OnEnable() {
  // With the surface gone, an old slot number would make the agent look as if it were on a mesh.
  if (!surface_) slot_ = -1;
  NavSurface* s = NavSurface::Current(agentType_);
  if (s && s->built()) s->Attach(this);
}

void NavAgent::OnDisable() {
  if (NavSurface* s = surface_.get()) s->Detach(this);
  slot_ = -1;
  resting_ = false;
}

void NavAgent::OnDestroy() {
  OnDisable();
}

}  // namespace engine
