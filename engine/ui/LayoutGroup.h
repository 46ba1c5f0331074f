#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Places the active child elements of its element in a column, a row or a grid, in child order,
// in place of their own anchors and positions. Column and row children keep their own sizeDelta
// (across the group's width or height instead when expandChildren is set); grid children all
// take cellSize, filling rows from the upper left, `columns` to a row (0: as many as fit).
class LayoutGroup : public Component {
 public:
  enum class Kind { Vertical, Horizontal, Grid };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Kind kind = Kind::Vertical;
  Padding padding;
  float spacing = 0;  // column and row
  Vec2 gridSpacing{};
  Vec2 cellSize{100, 100};
  int columns = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool expandChildren = false;

  // Where `child` goes, in the group's own units from its lower-left corner, for a group of
  // `groupSize`; nullopt-like empty rect (width and height 0 at 0,0) when the child is not laid
  // out here (inactive, or not a child).
  Rect SlotOf(const RectTransform& child, Vec2 groupSize) const;
};

}  // namespace engine
