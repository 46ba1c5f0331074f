#pragma once

#include <algorithm>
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
  // Sorts components of this world into the order FindObjectsOfType gives them: a walk of the
  // scene, roots first, parents before children, an object's components as they were added.
  template <class T>
  void SortInSceneOrder(std::vector<T*>& components) const;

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
  // Takes a component off the behaviour lists (compacted at the end of the flush).
  void Unlist(Component* c);
  void Collect(const Object* o, bool includeInactive, std::vector<const Object*>& out) const;
  // Where a component stands in the walk of SortInSceneOrder, as indices from the root down.
  std::vector<int> ScenePosition(const Component* c) const;
  void Broadcast(const std::function<void(Component*)>& f);

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Component*> behaviours_;
  std::vector<Component*> framed_;  // the behaviours with frame calls, in the same order
  std::vector<Component*> pendingWake_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  Scheduler scheduler_;
  int buildDepth_ = 0;
  int loadedScene_ = 1;
  bool flushing_ = false;
  bool behaviourHoles_ = false;  // some entries of behaviours_ are empty
};

template <class T>
void World::SortInSceneOrder(std::vector<T*>& components) const {
  if (components.size() < 2) return;
  std::vector<std::pair<std::vector<int>, T*>> keyed;
  keyed.reserve(components.size());
  for (T* c : components)
    keyed.emplace_back(ScenePosition(c), c);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i)
    components[i] = keyed[i].second;
}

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
