#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceList.h"

namespace engine {

// The root of a tree of interface elements. A canvas draws (and answers taps) while its object is
// active and the component is enabled; a nested canvas also needs every canvas above it enabled.
// Canvases draw in ascending sortingOrder (ties in scene order), later ones on top. A root
// screen-space canvas covers the whole screen: its size in canvas units is the screen scaled so
// that the reference resolution fits (matchWidthOrHeight 0 follows the width, 1 the height, in
// between a blend). A world-space canvas stands in the 3D world at its object's transform, one
// world unit per canvas unit before the object's scale, and takes no taps (world taps go through
// colliders).
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpace, WorldSpace };

  Canvas() { SkipFrameCalls(); }

  RenderMode renderMode = RenderMode::ScreenSpace;
  int sortingOrder = 0;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per canvas unit (from the outermost canvas; 1 in world space).
  float scaleFactor() const;
  // This canvas's own root: the outermost canvas above it, or itself.
  const Canvas* root() const;
  bool isRoot() const { return root() == this; }

  // The canvases of `world` that are active and enabled, in scene order; the interface asks for
  // them every frame, and a walk of the whole scene would cost more than the frame's game logic.
  static std::vector<Canvas*> ActiveIn(const World& world);

 private:
  InstanceList<Canvas> listed_{this};
};

}  // namespace engine
