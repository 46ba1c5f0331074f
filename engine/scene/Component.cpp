/*
 * Connects a component to its object and, through that object, to the world that delivers its
 * callbacks and runs its routines. A component that is not attached has no object: most calls here
 * check for that, while transform() requires one.
 */
#include "engine/scene/Component.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
  life_->alive = false;
}

Transform& Component::transform() const {
  return object_->transform();
}

void Component::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is stored first, so the world already sees the new value through
  // isActiveAndEnabled().
  if (object_) object_->world().OnComponentEnabled(this, value);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && object_ && object_->activeInHierarchy() &&
         !object_->destroyed();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || object_->destroyed()) {
    Log::Error("routine not started: " + DebugName() + " is inactive");
    return {};
  }
  return object_->world().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (object_ && handle) object_->world().routines().Stop(this, handle);
}

void Component::StopAllCoroutines() {
  if (object_) object_->world().routines().StopAll(this);
}

std::string Component::DebugName() const {
  // Component has virtual functions, so typeid gives the derived class, spelled the compiler's
  // way.
  std::string type = typeid(*this).name();
  return type + " on " + (object_ ? object_->path() : std::string("(detached)"));
}

}  // namespace engine
