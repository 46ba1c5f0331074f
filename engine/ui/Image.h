#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle: the named sprite (empty: a plain colour) tinted by the colour.
class Image : public Graphic {
 public:
  std::string sprite;
};

}  // namespace engine
