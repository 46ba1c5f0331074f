#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A text label of the interface. It holds the text the game writes; drawing is the backend's.
class Label : public Component {
 public:
  std::string text;
};

}  // namespace engine
