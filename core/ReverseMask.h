#pragma once

#include "engine/ui/Image.h"

// An image that shows where the mask above it is absent, not where it is: a dark overlay with a
// window cut out where the mask stands.
class ReverseMask : public engine::Image {
 public:
  ReverseMask() { drawOutsideMask = true; }
};
