/*
 * Keeps the scene tree: a parent owns its children, the world owns the roots, and reparenting
 * moves ownership between those lists. Each object caches whether it is active in the hierarchy.
 * SetActive and SetParent refresh that cache through the subtree before telling the world, and
 * only about the top object, when its state changed.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world),
      name_(std::move(name)),
      transform_(*this),
      life_(std::make_shared<Lifetime>()) {}

Object::~Object() {
  life_->alive = false;
}

void Object::RefreshHierarchy() {
  const bool now = active_ && (!parent_ || parent_->inHierarchy_);
  // Children depend on this object only through inHierarchy_, so an unchanged value ends the walk
  // here.
  if (now == inHierarchy_) return;
  inHierarchy_ = now;
  for (const auto& child : children_)
    child->RefreshHierarchy();
}

void Object::SetActive(bool value) {
  if (active_ == value || destroyed()) return;
  bool was = activeInHierarchy();
  active_ = value;
  RefreshHierarchy();
  bool now = activeInHierarchy();
  // Under an inactive parent, SetActive(true) only stores the flag: was and now are both false,
  // and the object becomes active later with its parent.
  if (was == now) return;
  if (now) {
    world_.OnActivated(this);
  } else {
    world_.OnDeactivated(this);
  }
}

int Object::sceneId() const {
  const Object* o = this;
  while (o->parent_)
    o = o->parent_;
  return o->sceneId_;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so it also refuses making an object its own parent.
  for (Object* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: " + path() + " cannot become a child of its own descendant");
      return;
    }
  }
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();
  bool wasActive = activeInHierarchy();
  // Read before parent_ changes, because the id comes from the current root.
  int scene = sceneId();

  auto& from = parent_ ? parent_->children_ : world_.roots_;
  auto it =
      std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // Holds ownership while the object is in neither list; otherwise the erase would destroy it.
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);

  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    sceneId_ = scene;
    world_.roots_.push_back(std::move(self));
  }
  RefreshHierarchy();
  if (worldPositionStays) {
    transform_.set_position(pos);
    transform_.set_rotation(rot);
    // World scale 2 under a parent scaled 4 gives local scale 0.5. An axis where the parent is 0
    // is divided by 1 instead.
    Vec3 ps = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
    auto safe = [](float v) { return v == 0 ? 1.f : v; };
    transform_.set_localScale({scale.x / safe(ps.x), scale.y / safe(ps.y), scale.z / safe(ps.z)});
  }
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) {
    if (nowActive) {
      world_.OnActivated(this);
    } else {
      world_.OnDeactivated(this);
    }
  }
}

Object* Object::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("GetChild(" + std::to_string(index) + ") out of range on " + path());
    return nullptr;
  }
  return children_[index].get();
}

int Object::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_.roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_.roots_;
  const int from = GetSiblingIndex();
  if (from < 0) return;
  // The index is the final position, counted after removal: moving A to 2 in A, B, C leaves B, C
  // and inserts at the end, giving B, C, A.
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

// Follows names separated by slashes, one level per step, taking the first living child that
// matches, active or not. An empty path gives this object, and "a/" gives the same as "a".
Object* Object::Find(std::string_view p) const {
  const Object* cur = this;
  while (!p.empty() && cur) {
    std::size_t slash = p.find('/');
    std::string_view part = p.substr(0, slash);
    const Object* next = nullptr;
    for (const auto& c : cur->children_) {
      if (!c->destroyed() && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    cur = next;
    p = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component* Object::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  world_.OnComponentAdded(raw);
  return raw;
}

}  // namespace engine
