#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A filled rectangle: the named sprite (empty: a plain colour) tinted by the colour.
class Image : public Graphic {
 public:
  std::string sprite;
  // The part of the sprite shown, in sprite widths and heights from its lower-left corner;
  // beyond 0..1 the sprite repeats (a scrolling background moves x and y).
  Rect uvRect{0, 0, 1, 1};
  // Drawn where the nearest mask above it is absent (outside that mask's rectangle) instead of
  // inside it; taps are limited as for any element under that mask.
  bool drawOutsideMask = false;
};

}  // namespace engine
