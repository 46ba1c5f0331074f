/*
 * Works out the rectangle one child of a layout group takes, in the group's units with y running
 * upward from the lower-left corner. SlotOf lists the children that take part, measures the block
 * they form, aligns it inside the padding and steps to the child's place in it. No result is kept,
 * so asking for another child walks the list again.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect LayoutGroup::SlotOf(const RectTransform& child, Vec2 groupSize) const {
  std::vector<const RectTransform*> laid;
  int index = -1;
  const Object* self = gameObject();
  for (int i = 0; i < self->childCount(); ++i) {
    const Object* c = self->GetChild(i);
    if (!c->activeSelf() || c->destroyed()) continue;
    const RectTransform* rt = c->GetComponent<RectTransform>();
    if (!rt) continue;
    if (rt == &child) index = static_cast<int>(laid.size());
    laid.push_back(rt);
  }
  // Past this point the list holds at least the child itself, so size() - 1 below cannot wrap
  // around.
  if (index < 0) return {};

  const float innerW = groupSize.x - padding.left - padding.right;
  const float innerH = groupSize.y - padding.top - padding.bottom;
  const float ax = HorizontalFraction(childAlignment);
  const float ay = VerticalFraction(childAlignment);

  if (kind == Kind::Grid) {
    int cols = columns;
    if (cols <= 0) {
      float step = cellSize.x + gridSpacing.x;
      // A row of n cells has n - 1 gaps, hence the one gap added to the width: 320 wide with cells
      // of 100 and gaps of 10 gives 330 / 110 = 3 columns.
      cols =
          step > 0 ? std::max(1, static_cast<int>(std::floor((innerW + gridSpacing.x) / step))) : 1;
    }
    int count = static_cast<int>(laid.size());
    int rows = (count + cols - 1) / cols;
    int usedCols = std::min(cols, count);
    float blockW = usedCols * cellSize.x + (usedCols - 1) * gridSpacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * gridSpacing.y;
    float left = padding.left + (innerW - blockW) * ax;
    float top = groupSize.y - padding.top - (innerH - blockH) * (1 - ay);
    int row = index / cols, col = index % cols;
    return {left + col * (cellSize.x + gridSpacing.x),
            top - (row + 1) * cellSize.y - row * gridSpacing.y, cellSize.x, cellSize.y};
  }

  const bool column = kind == Kind::Vertical;
  auto mainSize = [&](const RectTransform* rt) {
    return column ? rt->sizeDelta.y : rt->sizeDelta.x;
  };
  float total = 0;
  for (const RectTransform* rt : laid)
    total += mainSize(rt);
  total += spacing * static_cast<float>(laid.size() - 1);
  float before = 0;
  for (int i = 0; i < index; ++i)
    before += mainSize(laid[static_cast<std::size_t>(i)]) + spacing;

  const Vec2 own = child.sizeDelta;
  if (column) {
    float w = expandChildren ? innerW : own.x;
    float x = padding.left + (innerW - w) * ax;
    // Height left over goes above the block in the share 1 - ay, so ay = 1 puts its top at the
    // upper padding.
    float top = groupSize.y - padding.top - (innerH - total) * (1 - ay);
    return {x, top - before - own.y, w, own.y};
  }
  float h = expandChildren ? innerH : own.y;
  float y = padding.bottom + (innerH - h) * ay;
  float left = padding.left + (innerW - total) * ax;
  return {left + before, y, own.x, h};
}

}  // namespace engine
