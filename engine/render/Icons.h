#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/Color.h"

namespace engine {

// An image in memory: rows from the top, four bytes per pixel (red, green, blue, alpha; straight
// alpha).
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// One filled figure of an icon drawn from data, in the unit square with x to the right and y
// downwards. Circle and Ring: points[0] is the centre; Rect: points[0] and points[1] are opposite
// corners, `radius` rounds them; Line: a thick line between points[0] and points[1]; Polygon: its
// corners in order (filled by the even-odd rule).
struct IconFigure {
  enum class Kind { Circle, Ring, Rect, Line, Polygon };
  Kind kind = Kind::Rect;
  std::vector<Vec2> points;
  float radius = 0;  // Circle, Ring, Rect
  float width = 0;   // Ring, Line
  Color color;
};

// The game's own icons, drawn in code from simple figures: the currencies and symbols that texts
// show inline (money, crystal, advert, parking, speed, special coin, badge, advert coupon,
// shovel), the icons of the pages' buttons ("icon_..."), the game's logo, and plain white figures
// that interface images tint with their colour (panel, chip, bar, the button shapes, badge,
// circle, balloon, glow, confetti), and the icons that content defines from figures. Interface
// images, particles and world shapes name them in their sprite.
class Icons {
 public:
  // Adds an icon drawn from `figures` in order, later ones on top; it replaces an icon defined
  // earlier under the same name. False (nothing changes) for the name of a built-in icon or a
  // figure without the points its kind needs.
  static bool Define(const std::string& name, std::vector<IconFigure> figures);
  // One of the icons drawn in code.
  static bool IsBuiltIn(std::string_view name);
  // The icon a text's <sprite=N> shows; empty for an index the game has no icon for.
  static std::string_view ForInlineSprite(int index);
  // Every icon name: the built-in ones in a fixed order, then the defined ones by name.
  static std::vector<std::string_view> Names();
  // For a plain figure that stretches to any rectangle (panels, chips, bars, buttons): the part of
  // each side, as a fraction of the icon, that holds its rounded corner and keeps its shape when
  // stretched (drawn in nine slices). 0 for icons that scale as a whole.
  static float SliceBorder(std::string_view name);
  // The icon drawn into a square of `size` pixels; nullopt for a name that is not an icon.
  static std::optional<Bitmap> Draw(std::string_view name, int size);
};

}  // namespace engine
