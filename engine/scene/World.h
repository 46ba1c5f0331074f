#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Scheduler.h"
#include "engine/scene/Object.h"

namespace engine {

// Every scene object of the process: the roots of the loaded scene and of the persistent scene,
// the components in creation order, the routines, and the objects waiting to be destroyed at the
// end of the frame.
class World {
 public:
  static constexpr int kPersistentScene = 0;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new object, active, under `parent` or at the root of the loaded scene.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // Destroyed at the end of the frame, children first; handles read as empty at once.
  void Destroy(Object* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(Object* object);

  // While a build scope is open, Awake and OnEnable of new components wait until it closes, so
  // that a scene builder can fill a component's fields first.
  class BuildScope {
   public:
    explicit BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }
    ~BuildScope() { w_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& w_;
  };

  // Active objects only, as a player's scene would find them.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  // One frame of behaviour: Start for components not yet started, Update, routines, LateUpdate,
  // then the destruction of what was destroyed during the frame.
  void Tick(double deltaTime, std::uint64_t frame);
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);

  int loadedScene() const { return loadedScene_; }
  void set_loadedScene(int id) { loadedScene_ = id; }
  // Destroys at once every root of the scene (callbacks run).
  void UnloadScene(int sceneId);
  void FlushDestroyed();

  Scheduler& routines() { return scheduler_; }

  // Called by Object and Component.
  void OnActivated(Object* object);
  void OnDeactivated(Object* object);
  void OnComponentAdded(Component* c);
  void OnComponentEnabled(Component* c, bool enabled);

 private:
  friend class Object;
  void EndBuild();
  void Invoke(Component* c, void (Component::*fn)(), const char* what);
  void Wake(Component* c);
  void DestroyNow(Object* object);
  void DestroyNow(Component* component);
  void MarkDestroyed(Object* object);
  void NotifyDestroy(Object* object);
  void Collect(const Object* o, bool includeInactive, std::vector<const Object*>& out) const;
  void Broadcast(const std::function<void(Component*)>& f);

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Component*> behaviours_;
  std::vector<Component*> pendingWake_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  Scheduler scheduler_;
  int buildDepth_ = 0;
  int loadedScene_ = 1;
  bool flushing_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_) {
    if (root->destroyed()) continue;
    for (T* t : root->GetComponentsInChildren<T>(includeInactive))
      out.push_back(t);
  }
  return out;
}

}  // namespace engine
