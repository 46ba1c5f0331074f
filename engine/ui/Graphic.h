#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// What draws in an interface element's rectangle (an image or a label). A graphic with
// raycastTarget set catches taps on its rectangle, for its element or the nearest button above.
class Graphic : public Component {
 public:
  Graphic() { SkipFrameCalls(); }

  Color color = Color::White();
  bool raycastTarget = true;
};

}  // namespace engine
