#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

// A scene object: a name, a tag, an active flag, a transform, ordered children and components.
// The order of children is part of the save format of the game (keys carry sibling indices).
class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  bool activeSelf() const { return active_; }
  // Active itself and every ancestor active; kept up to date as objects are switched on and off
  // and moved, so asking costs nothing.
  bool activeInHierarchy() const { return inHierarchy_; }
  void SetActive(bool value);
  bool destroyed() const { return !life_->alive || destroyPending_; }

  Object* parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: to the root of its scene), appended last.
  void SetParent(Object* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // nullptr (and a logged error) outside 0..childCount()-1.
  Object* GetChild(int index) const;
  int GetSiblingIndex() const;
  // Moves the object to `index` among its siblings (clamped to the list), the others keeping
  // their order.
  void SetSiblingIndex(int index);
  // A descendant by a path of child names, "a/b/c"; nullptr when absent.
  Object* Find(std::string_view path) const;
  // "Root/child/grandchild".
  std::string path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }
  World& world() const { return world_; }
  int sceneId() const;

 private:
  friend class World;
  Object(World& world, std::string name);
  Component* Attach(std::unique_ptr<Component> c);
  template <class T>
  void Collect(std::vector<T*>& out, bool includeInactive) const;
  template <class T>
  void CollectBelow(std::vector<T*>& out, bool includeInactive) const;
  // Recomputes inHierarchy_ here and, where it changed, below.
  void RefreshHierarchy();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool inHierarchy_ = true;
  bool destroyPending_ = false;
  int sceneId_ = 0;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  std::shared_ptr<Lifetime> life_;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void Object::Collect(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  CollectBelow(out, includeInactive);
}

// Below an object that counts, a child counts when it is active itself.
template <class T>
void Object::CollectBelow(std::vector<T*>& out, bool includeInactive) const {
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (const auto& child : children_) {
    if (includeInactive || child->active_) child->CollectBelow(out, includeInactive);
  }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> all;
  Collect(all, includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> all;
  Collect(all, includeInactive);
  return all;
}

template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace engine
