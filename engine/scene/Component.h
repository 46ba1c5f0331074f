#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;
class Transform;
class World;

// Behaviour attached to a scene object. The world calls, in this order: Awake once when the
// object is first active (or at the end of the scene build), OnEnable whenever the component
// becomes active and enabled, Start once before its first Update, Update every frame, LateUpdate
// after every Update and routine, OnDisable when it stops being active and enabled, and
// OnDestroy when it is destroyed after having been awake.
class Component {
 public:
  Component() : life_(std::make_shared<Lifetime>()) {}
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object* gameObject() const { return object_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isActiveAndEnabled() const;
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine now until its first wait, then once a frame after the updates. Refused
  // (and logged, with an empty handle) while the object is inactive.
  RoutineHandle StartCoroutine(Routine routine);
  // Stops one routine this component started; nothing when it has already ended.
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Type and object path, for log lines.
  std::string DebugName() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}

 protected:
  // For a component that only holds data (what to draw, how to lay out): the world skips it when
  // it calls Start, Update and LateUpdate every frame, which matters where thousands of them
  // stand in a scene. Called from the constructor, before the component is added.
  void SkipFrameCalls() { frameCalls_ = false; }

 private:
  friend class World;
  friend class Object;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool frameCalls_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;
  bool destroyPending_ = false;
  std::size_t slot_ = 0;       // index in the world's behaviour list
  std::size_t frameSlot_ = 0;  // index in the world's list of frame calls, when it has them
  std::shared_ptr<Lifetime> life_;
};

}  // namespace engine

// GetComponent<T> is defined with Object; every user of a component gets it.
#include "engine/scene/Object.h"
