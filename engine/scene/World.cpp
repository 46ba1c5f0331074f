/*
 * Owns the object trees and drives the life of their components from Awake to OnDestroy. New
 * components are woken at once, or when the outermost build scope closes if one is open; Tick then
 * starts and updates them. Flags on each component record which callbacks it has had, so that
 * OnEnable and OnDisable alternate and Awake and Start come once. Destruction has two phases:
 * Destroy ends the lifetimes and queues, and FlushDestroyed runs the last callbacks and frees the
 * memory.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

World::World() = default;

World::~World() {
  // Routines and the raw component list go before the objects they refer to. No OnDisable or
  // OnDestroy is sent from here.
  scheduler_.Clear();
  behaviours_.clear();
  roots_.clear();
}

Object* World::CreateObject(std::string name, Object* parent) {
  auto obj = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->inHierarchy_ = parent->inHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    // Only a root is given the loaded scene's id; a child goes when its root is unloaded.
    raw->sceneId_ = loadedScene_;
    roots_.push_back(std::move(obj));
  }
  return raw;
}

void World::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  Object* root = object;
  while (root->parent_)
    root = root->parent_;
  // UnloadScene compares the ids of roots only, so the mark belongs on the root and keeps its
  // entire tree.
  root->sceneId_ = kPersistentScene;
}

// Stops an exception at the component that threw it, so the pass over the others goes on. Callers
// set their flag before calling, so a callback that throws counts as delivered and is not
// repeated.
void World::Invoke(Component* c, void (Component::*fn)(), const char* what) {
  try {
    (c->*fn)();
  } catch (const std::exception& ex) {
    Log::Error(std::string(what) + " of " + c->DebugName() + " failed: " + ex.what());
  } catch (...) {
    Log::Error(std::string(what) + " of " + c->DebugName() + " failed");
  }
}

void World::Wake(Component* c) {
  if (c->destroyPending_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    Invoke(c, &Component::Awake, "Awake");
  }
  // Read after Awake has run, since Awake may have disabled or destroyed the component or switched
  // its object off. OnEnable is then left for a later activation, if one comes.
  if (c->enabled_ && !c->enableSent_ && !c->destroyPending_ && c->object_->activeInHierarchy() &&
      !c->object_->destroyed()) {
    c->enableSent_ = true;
    Invoke(c, &Component::OnEnable, "OnEnable");
  }
}

void World::OnComponentAdded(Component* c) {
  // The stored index lets Unlist clear the entry without a search.
  c->slot_ = behaviours_.size();
  behaviours_.push_back(c);
  if (c->frameCalls_) {
    c->frameSlot_ = framed_.size();
    framed_.push_back(c);
  }
  if (buildDepth_ > 0) {
    pendingWake_.push_back(c);
  } else if (c->object_->activeInHierarchy()) {
    // A component added to an inactive object is not woken here; OnActivated does it when the
    // object is switched on.
    Wake(c);
  }
}

void World::EndBuild() {
  // With nested scopes only the outermost one wakes components.
  if (--buildDepth_ > 0) return;
  // Handles are made before the first callback, because an Awake may destroy a component further
  // down the list, whose handle then reads as empty. The member list is cleared so that a scope
  // opened by a callback starts with its own.
  std::vector<Handle<Component>> pending(pendingWake_.begin(), pendingWake_.end());
  pendingWake_.clear();
  for (auto& h : pending) {
    Component* c = h.get();
    if (c && c->object_->activeInHierarchy()) Wake(c);
  }
}

void World::OnActivated(Object* o) {
  // Loops by index with the size read afresh, since a callback may add components or children and
  // so reallocate the vector.
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    // A component not yet woken during a build is left to EndBuild, after its fields are filled.
    if (buildDepth_ > 0 && !c->awoken_) continue;
    if (!o->activeInHierarchy()) return;  // a callback switched it off again
    Wake(c);
  }
  for (std::size_t i = 0; i < o->children_.size(); ++i) {
    Object* child = o->children_[i].get();
    // A child switched off by itself stays off, and its subtree with it.
    if (child->active_ && !child->destroyed()) OnActivated(child);
  }
}

void World::OnDeactivated(Object* o) {
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    scheduler_.StopAll(c);
    // OnDisable goes only to components that have had OnEnable, which keeps the two paired.
    if (c->enableSent_) {
      c->enableSent_ = false;
      Invoke(c, &Component::OnDisable, "OnDisable");
    }
  }
  for (std::size_t i = 0; i < o->children_.size(); ++i) {
    Object* child = o->children_[i].get();
    if (child->active_) OnDeactivated(child);
  }
}

void World::OnComponentEnabled(Component* c, bool enabled) {
  // Before Awake there is nothing to send: Wake reads the enabled flag itself when the time comes.
  if (!c->awoken_ || c->destroyPending_) return;
  if (enabled && !c->enableSent_ && c->object_->activeInHierarchy()) {
    c->enableSent_ = true;
    Invoke(c, &Component::OnEnable, "OnEnable");
  } else if (!enabled && c->enableSent_) {
    c->enableSent_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
  }
}

// Sets both flags through the whole subtree, whereas Destroy sets destroyPending_ on the top
// object only and just ends the lifetimes below it.
void World::MarkDestroyed(Object* o) {
  o->destroyPending_ = true;
  o->life_->alive = false;
  for (auto& c : o->components_) {
    c->destroyPending_ = true;
    c->life_->alive = false;
  }
  for (auto& child : o->children_)
    MarkDestroyed(child.get());
}

void World::Destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  for (Object* p = object->parent_; p; p = p->parent_) {
    if (p->destroyPending_) return;  // the ancestor's destruction takes this one with it
  }
  // Handles read as empty from now on; the callbacks run at the end of the frame.
  object->destroyPending_ = true;
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->life_->alive = false;
    for (auto& c : o->components_)
      c->life_->alive = false;
    for (auto& child : o->children_)
      stack.push_back(child.get());
  }
  destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  if (component->object_->destroyed()) return;
  component->destroyPending_ = true;
  component->life_->alive = false;
  componentDestroyQueue_.push_back(component);
}

// Leaves a null instead of erasing, so the indices stored in the other components stay right until
// FlushDestroyed compacts the lists.
void World::Unlist(Component* c) {
  behaviours_[c->slot_] = nullptr;
  if (c->frameCalls_) framed_[c->frameSlot_] = nullptr;
  behaviourHoles_ = true;
}

void World::NotifyDestroy(Object* o) {
  for (auto& c : o->components_) {
    scheduler_.StopAll(c.get());
    if (c->enableSent_) {
      c->enableSent_ = false;
      Invoke(c.get(), &Component::OnDisable, "OnDisable");
    }
  }
  // A second loop, so that every component of the object has been disabled before the first
  // OnDestroy. A component that never had Awake gets no OnDestroy. The object's callbacks come
  // before those of its children.
  for (auto& c : o->components_) {
    if (c->awoken_) Invoke(c.get(), &Component::OnDestroy, "OnDestroy");
    Unlist(c.get());
  }
  for (std::size_t i = 0; i < o->children_.size(); ++i)
    NotifyDestroy(o->children_[i].get());
}

void World::DestroyNow(Object* o) {
  // Marking precedes the callbacks: if one of them calls Destroy on part of this tree, the call
  // returns early and does not queue something about to be freed.
  MarkDestroyed(o);
  NotifyDestroy(o);
  auto& list = o->parent_ ? o->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
  // Erasing the owning pointer frees the object with its components and children.
  if (it != list.end()) list.erase(it);
}

void World::DestroyNow(Component* c) {
  scheduler_.StopAll(c);
  if (c->enableSent_) {
    c->enableSent_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
  }
  if (c->awoken_) Invoke(c, &Component::OnDestroy, "OnDestroy");
  Unlist(c);
  auto& list = c->object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::FlushDestroyed() {
  // A callback may call this again; the outer loop picks up whatever was queued meanwhile.
  if (flushing_) return;
  flushing_ = true;
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Components go before objects. One queued before its owner was would otherwise be freed with
    // the owner, leaving a dangling pointer in this list.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components)
      DestroyNow(c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Object* o : objects)
      DestroyNow(o);
  }
  flushing_ = false;
  if (!behaviourHoles_) return;
  behaviourHoles_ = false;
  // Compact the behaviour lists, keeping creation order.
  std::size_t w = 0;
  // Entries move down over the nulls and learn their new index: [A, null, C] becomes [A, C], with
  // C's slot going from 2 to 1.
  for (std::size_t r = 0; r < behaviours_.size(); ++r) {
    if (!behaviours_[r]) continue;
    behaviours_[r]->slot_ = w;
    behaviours_[w++] = behaviours_[r];
  }
  behaviours_.resize(w);
  w = 0;
  for (std::size_t r = 0; r < framed_.size(); ++r) {
    if (!framed_[r]) continue;
    framed_[r]->frameSlot_ = w;
    framed_[w++] = framed_[r];
  }
  framed_.resize(w);
}

void World::UnloadScene(int sceneId) {
  std::vector<Object*> doomed;
  for (auto& r : roots_) {
    if (r->sceneId_ == sceneId) doomed.push_back(r.get());
  }
  for (Object* o : doomed)
    Destroy(o);
  // This also removes whatever else was waiting in the queues.
  FlushDestroyed();
}

namespace {
bool Runnable(const Component* c) {
  return c && c->isActiveAndEnabled();
}
}  // namespace

void World::Tick(double deltaTime, std::uint64_t frame) {
  // Components added during a pass wait for the next one, as their index is past `n`.
  std::size_t n = framed_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = framed_[i];
    // The cheap flags first: most components of a running scene have started long ago.
    if (!c || c->started_ || !c->awoken_ || !Runnable(c)) continue;
    // Set before the call, so a Start that throws is not tried again.
    c->started_ = true;
    Invoke(c, &Component::Start, "Start");
  }
  // A separate pass, so every Start of this frame comes before the first Update; a component
  // started above is updated in the same frame.
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = framed_[i];
    if (c && c->started_ && Runnable(c)) Invoke(c, &Component::Update, "Update");
  }
  scheduler_.Tick(deltaTime, frame);
  // Counted again after updates and routines. Components added since then are in range, but get no
  // LateUpdate until a later Tick has started them.
  n = framed_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = framed_[i];
    if (c && c->started_ && Runnable(c)) Invoke(c, &Component::LateUpdate, "LateUpdate");
  }
  FlushDestroyed();
}

void World::Broadcast(const std::function<void(Component*)>& f) {
  // Walks the full list, not the framed one, so components without frame calls hear application
  // events too, even before their Start.
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (!Runnable(c) || !c->awoken_) continue;
    try {
      f(c);
    } catch (const std::exception& ex) {
      Log::Error("application event of " + c->DebugName() + " failed: " + ex.what());
    }
  }
}

void World::SendApplicationFocus(bool hasFocus) {
  Broadcast([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void World::SendApplicationPause(bool paused) {
  Broadcast([paused](Component* c) { c->OnApplicationPause(paused); });
}

// Indices are gathered from the component upwards, then reversed. The component at index 1 of an
// object with sibling index 0, under a root with index 2, collects 1, 0, 2 and yields {2, 0, 1}.
std::vector<int> World::ScenePosition(const Component* c) const {
  std::vector<int> at;
  const Object* o = c->gameObject();
  const auto& parts = o->components_;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].get() == c) at.push_back(static_cast<int>(i));
  }
  for (; o; o = o->parent_)
    at.push_back(o->GetSiblingIndex());
  std::reverse(at.begin(), at.end());
  return at;
}

void World::Collect(const Object* o, bool includeInactive, std::vector<const Object*>& out) const {
  // An object that is left out takes its whole subtree with it, so testing its own flag is enough
  // on the way down.
  if (o->destroyed() || (!includeInactive && !o->active_)) return;
  out.push_back(o);
  for (const auto& c : o->children_)
    Collect(c.get(), includeInactive, out);
}

Object* World::Find(std::string_view name) const {
  // "a/b" names a path from a root; a plain name matches any active object.
  std::size_t slash = name.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = name.substr(0, slash);
    for (const auto& r : roots_) {
      if (r->destroyed() || !r->active_ || r->name_ != first) continue;
      // For "a/b/c" each active root named "a" is asked for "b/c" in turn, until one gives an
      // object active in the hierarchy.
      Object* o = r->Find(name.substr(slash + 1));
      if (o && o->activeInHierarchy()) return o;
    }
    return nullptr;
  }
  std::vector<const Object*> all;
  for (const auto& r : roots_)
    Collect(r.get(), false, all);
  for (const Object* o : all) {
    // With duplicate names the first in the walk wins, a parent before its children.
    if (o->name_ == name) return const_cast<Object*>(o);
  }
  return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<const Object*> all;
  for (const auto& r : roots_)
    Collect(r.get(), false, all);
  std::vector<Object*> out;
  for (const Object* o : all) {
    if (o->tag_ == tag) out.push_back(const_cast<Object*>(o));
  }
  return out;
}

}  // namespace engine
