/*
 * Cuts a clipped rectangle into the pieces that a list of holes leaves uncovered, subtracting each
 * hole in turn from the pieces left by the earlier ones.
 */
#include "engine/render/RectRegions.h"

namespace engine {
namespace {

bool Empty(const Rect& r) {
  return r.width <= 0 || r.height <= 0;
}

// `r` without `hole`: up to four bands (below, above, left, right of the hole).
void Subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
  Rect h = r.Intersect(hole);
  if (Empty(h)) {
    out.push_back(r);
    return;
  }
  // The first two bands take the full width and the side bands only the hole's height, so none
  // overlap. A 10 by 10 square with a 2 by 2 hole at (4, 4) gives two 10 by 4 bands and two 4 by 2
  // bands.
  const Rect parts[] = {
      {r.x, r.y, r.width, h.y - r.y},
      {r.x, h.yMax(), r.width, r.yMax() - h.yMax()},
      {r.x, h.y, h.x - r.x, h.height},
      {h.xMax(), h.y, r.xMax() - h.xMax(), h.height},
  };
  for (const Rect& p : parts) {
    if (!Empty(p)) out.push_back(p);
  }
}

}  // namespace

std::vector<Rect> VisibleRegions(const Rect& area, const Rect& clip,
                                 const std::vector<Rect>& holes) {
  std::vector<Rect> regions;
  Rect start = area.Intersect(clip);
  if (Empty(start)) return regions;
  regions.push_back(start);
  for (const Rect& hole : holes) {
    std::vector<Rect> next;
    for (const Rect& r : regions)
      Subtract(r, hole, next);
    regions = std::move(next);
  }
  return regions;
}

}  // namespace engine
