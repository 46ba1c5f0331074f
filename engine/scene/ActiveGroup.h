#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;

// Shows a set of objects that live elsewhere in the scene together with its own object: while
// its object is active in the hierarchy, its members are active; when it stops being, they are
// switched off.
class ActiveGroup : public Component {
 public:
  std::vector<Handle<Object>> members;

  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool shown);
};

}  // namespace engine
