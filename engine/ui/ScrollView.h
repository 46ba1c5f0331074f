#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A view that shows part of a larger content element and scrolls it when a finger drags inside
// it. The content is a child element anchored to the view's top edge; the game sets its height
// (and, for a horizontal view, its width). offset is how far the content is scrolled from its
// top-left position, in canvas units, clamped so that the content never leaves the view empty.
class ScrollView : public Component {
 public:
  Handle<RectTransform> content;
  bool vertical = true;
  bool horizontal = false;

  void set_contentHeight(float h);
  float contentHeight() const;
  void set_contentWidth(float w);
  float contentWidth() const;

  // x to the left, y downwards into the content.
  Vec2 offset() const;
  void set_offset(Vec2 o);
  // Moves the content with a finger that moved by `delta` canvas units.
  void ScrollBy(Vec2 delta);
  // 1 at the top, 0 at the bottom (1 when nothing can scroll).
  float verticalNormalizedPosition() const;

 private:
  Vec2 MaxOffset() const;
  void AnchorContent() const;
};

}  // namespace engine
