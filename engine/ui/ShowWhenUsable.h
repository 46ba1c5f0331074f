#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Draws its object's image only while the button of its parent object takes taps: a marker over
// a button that is greyed out stays hidden until the button can be pressed.
class ShowWhenUsable : public Component {
 public:
  void Update() override;
};

}  // namespace engine
