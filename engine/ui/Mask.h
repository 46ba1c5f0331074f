#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Limits what its element's descendants draw and where they catch taps: inside the element's
// rectangle, or, when inverted, only outside it (a hole cut out of what lies below the mask,
// such as a darkened overlay that leaves one button free). The element's own graphic draws when
// showMaskGraphic is set.
class Mask : public Component {
 public:
  Mask() { SkipFrameCalls(); }

  bool inverted = false;
  bool showMaskGraphic = true;
};

}  // namespace engine
