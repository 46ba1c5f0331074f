#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// What a world object looks like: one of the game's own simple shapes, drawn in its object's
// transform (position, rotation, scale) while the object is active, the component enabled and
// the object's layer is in the main camera's culling mask. Nearer shapes cover farther ones.
//
//   Box       a block of size.x by size.y (height) by size.z
//   Cylinder  an upright column, size.x wide (across x and z) and size.y high
//   Disc      a flat round patch on the object's ground plane, size.x by size.z across
//   Icon      a flat picture (one of the game's icons, by name) that always faces the camera,
//             size.x wide and size.y high
//
// `center` places the shape in its object's space; a shape that stands on the ground has
// center.y = size.y / 2.
class Shape : public Component {
 public:
  enum class Kind { Box, Cylinder, Disc, Icon };

  Shape() { SkipFrameCalls(); }

  Kind kind = Kind::Box;
  Color color = Color::White();
  Vec3 size{1, 1, 1};
  Vec3 center{};
  std::string icon;  // Kind::Icon
};

}  // namespace engine
