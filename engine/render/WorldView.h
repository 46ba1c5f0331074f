#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Shape;
class Transform;
class World;

// One flat piece of the world as the camera sees it: a convex polygon in screen pixels
// (lower-left origin) filled with a lit colour, or an icon standing in `iconRect`.
struct WorldPiece {
  std::vector<Vec2> points;
  Color color;
  std::string_view icon;  // set for a Shape::Kind::Icon
  Rect iconRect;
  const Shape* shape = nullptr;
};

// The world's shapes seen through `camera` on a screen of `screenSize` pixels, in drawing order:
// first what lies flat on the ground (discs and slabs, lower ones first), then the standing
// shapes from the farthest to the nearest, each with only its faces that look at the camera.
// Shapes on layers the camera's culling mask leaves out, or wholly off screen, are skipped.
std::vector<WorldPiece> ProjectWorld(const World& world, const Camera& camera, Vec2 screenSize);

// Where a world-space canvas shows: it stands at its object's position and faces the camera
// whatever its rotation, so that its labels read upright from any side; one canvas unit is the
// object's scale (x) in world units. `rect` is in canvas units about that origin; the result is
// in screen pixels (lower-left origin), and `unit` receives the pixels per canvas unit. nullopt
// when the canvas stands behind the camera.
std::optional<Rect> ProjectWorldCanvas(const Camera& camera, const Transform& canvas,
                                       const Rect& rect, Vec2 screenSize, float* unit);

}  // namespace engine
