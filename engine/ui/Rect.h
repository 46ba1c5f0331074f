#pragma once

#include <algorithm>

#include "engine/math/Vec.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is the lower-left corner, y grows upwards.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  // Edges included, so that a point on the border of two touching rectangles hits both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
  }
  Rect Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  constexpr bool operator==(const Rect&) const = default;

  // A rectangle that contains every point; the clip of an element that no mask limits.
  static constexpr Rect Everything() { return {-1e30f, -1e30f, 2e30f, 2e30f}; }
};

}  // namespace engine
