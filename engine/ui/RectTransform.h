#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of an interface element, placed in its parent's rectangle. The anchors are
// fractions of the parent's size (0,0 its lower-left corner, 1,1 its upper-right); the pivot is
// the fraction of the element's own size that sits at the anchors' reference point moved by
// anchoredPosition; sizeDelta is what the element adds to the span between its anchors (its
// whole size when both anchors coincide). The object's transform scale (x, y) scales the element
// and its children around the pivot. A parent with a LayoutGroup places its children itself.
//
// Units are those of the root canvas (its reference resolution, scaled to the screen); y grows
// upwards. rect() and screenRect() are computed from the current values on every call.
class RectTransform : public Component {
 public:
  RectTransform() { SkipFrameCalls(); }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Fills the parent exactly.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }

  // In root-canvas units, lower-left corner and size after scaling.
  Rect rect() const;
  // In screen pixels (lower-left origin) for screen-space canvases; for a world-space canvas the
  // same as rect(), in that canvas's own units.
  Rect screenRect() const;
  // The element's own size, before its scale and its parents' scales.
  Vec2 localSize() const;
  // The pivot point in root-canvas units; setting it moves anchoredPosition.
  Vec2 position() const;
  void set_position(Vec2 canvasPoint);
  // The nearest canvas at or above this element, and the outermost one.
  Canvas* canvas() const;
  Canvas* rootCanvas() const;
};

}  // namespace engine
