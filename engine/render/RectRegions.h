#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

// The part of `area` that lies inside `clip` and outside every hole, as rectangles that do not
// overlap (empty when nothing is left). The renderer draws a masked element once per rectangle.
std::vector<Rect> VisibleRegions(const Rect& area, const Rect& clip,
                                 const std::vector<Rect>& holes);

}  // namespace engine
