#pragma once

#include "engine/math/Vec.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Where an element ends up: its rectangle in root-canvas units and the product of the scales
// applied to it (its own and its parents').
struct Placement {
  Rect rect;
  Vec2 scale{1, 1};
};

// Computes an element's placement from its canvas down. While a LayoutPass is alive, results are
// kept and reused, so a frame's pass over every element costs one visit each.
Placement PlaceElement(const RectTransform& element);

class LayoutPass {
 public:
  LayoutPass();
  ~LayoutPass();
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;

 private:
  bool owns_ = false;
};

}  // namespace engine
