#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

// Every living component of one type, for the few types the engine asks for every frame
// (cameras, canvases), where a walk of the whole scene for them would cost more than the
// frame's game logic. The component holds one as a member, made with `this`.
template <class T>
class InstanceList {
 public:
  explicit InstanceList(T* self) : self_(self) { All().push_back(self); }
  ~InstanceList() {
    auto& all = All();
    all.erase(std::find(all.begin(), all.end(), self_));
  }
  InstanceList(const InstanceList&) = delete;
  InstanceList& operator=(const InstanceList&) = delete;

  // Those of `world` that are active and enabled, in the order FindObjectsOfType gives them.
  static std::vector<T*> ActiveIn(const World& world) {
    std::vector<T*> live;
    for (T* c : All()) {
      if (c->gameObject() && &c->gameObject()->world() == &world && c->isActiveAndEnabled())
        live.push_back(c);
    }
    world.SortInSceneOrder(live);
    return live;
  }

 private:
  static std::vector<T*>& All() {
    // Never destroyed: a world torn down at exit may still remove its components from it.
    static auto* all = new std::vector<T*>();
    return *all;
  }

  T* self_;
};

}  // namespace engine
