/*
 * Turns the shapes of a world into a flat list of screen polygons and icon rectangles, ordered so
 * that drawing them in sequence makes later pieces cover earlier ones. Box, cylinder and disc
 * shapes become world-space faces, which are culled, shaded, projected and sorted by depth; icons
 * skip the faces and are merged in by their own depth. The projection is orthographic, so size on
 * screen does not depend on distance. The same projection places world canvases on the screen.
 */
#include "engine/render/WorldView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Shape.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"

namespace engine {
namespace {

constexpr int kRoundSegments = 20;

// Maps world points to pixels. With orthographicSize 5 on a 1600 by 800 screen, halfHeight is 5,
// halfWidth 10 and one unit is 80 pixels; a point 5 units right of the camera lands at x = (5 / 10
// + 1) / 2 * 1600 = 1200. Screen y grows along the camera's up axis.
struct Projector {
  Quat inverse;
  Vec3 position;
  Vec3 forward;
  float halfWidth = 1, halfHeight = 1;
  Vec2 screen;

  Projector(const Camera& cam, Vec2 screenSize) : screen(screenSize) {
    const Transform& t = cam.transform();
    inverse = t.rotation().inverse();
    position = t.position();
    forward = t.forward();
    halfHeight = cam.orthographicSize;
    halfWidth = cam.orthographicSize * (screenSize.y > 0 ? screenSize.x / screenSize.y : 1);
  }
  Vec3 Local(Vec3 world) const { return inverse * (world - position); }
  Vec2 Screen(Vec3 world) const {
    Vec3 l = Local(world);
    return {(l.x / halfWidth + 1) / 2 * screen.x, (l.y / halfHeight + 1) / 2 * screen.y};
  }
  // Signed distance along the view direction: larger is farther, negative is behind the camera.
  float Depth(Vec3 world) const { return Vec3::Dot(world - position, forward); }
  float pixelsPerUnit() const { return halfHeight > 0 ? screen.y / (2 * halfHeight) : 0; }
};

// Faces turned towards the light are brighter; the light comes from above, a little from the
// camera's left.
Color Lit(Color c, Vec3 normal) {
  static const Vec3 kLight = Vec3{-0.45f, 1.f, -0.25f}.normalized();
  // Shade runs from 0.62 for faces turned away from the light to 1 for faces straight at it; an
  // upward face gets about 0.96. Alpha stays as it is.
  float shade = 0.62f + 0.38f * std::max(0.f, Vec3::Dot(normal.normalized(), kLight));
  return {c.r * shade, c.g * shade, c.b * shade, c.a};
}

struct Face {
  std::vector<Vec3> corners;  // world
  Vec3 normal;                // world
};

struct Solid {
  const Shape* shape;
  std::vector<Face> faces;
  float depth = 0;  // of the shape's centre
  float top = 0;    // highest world y, for the ground pass
  bool flat = false;
};

// Corners go through the full transform, but normals take only the rotation, so they keep unit
// length whatever the scale.
std::vector<Face> BoxFaces(const Transform& t, const Shape& s) {
  const Vec3 h = s.size * 0.5f;
  auto corner = [&](float sx, float sy, float sz) {
    return t.TransformPoint(s.center + Vec3{sx * h.x, sy * h.y, sz * h.z});
  };
  const Quat r = t.rotation();
  // Each face lists its corners in order around it.
  struct Def {
    Vec3 normal;
    std::array<std::array<float, 3>, 4> c;
  };
  static const std::array<Def, 6> kDefs{{
      {{0, 1, 0}, {{{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}}},
      {{0, -1, 0}, {{{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}}}},
      {{1, 0, 0}, {{{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}}},
      {{-1, 0, 0}, {{{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}}},
      {{0, 0, 1}, {{{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}}}},
      {{0, 0, -1}, {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}}},
  }};
  std::vector<Face> faces;
  for (const Def& d : kDefs) {
    Face f;
    f.normal = r * d.normal;
    for (const auto& c : d.c)
      f.corners.push_back(corner(c[0], c[1], c[2]));
    faces.push_back(std::move(f));
  }
  return faces;
}

// Approximates the outline with kRoundSegments corners. A disc uses size.x and size.z and has no
// height; a cylinder uses size.x for both radii and gets one quad per segment besides its top.
std::vector<Face> RoundFaces(const Transform& t, const Shape& s, bool withSides) {
  const float rx = s.size.x / 2, rz = (s.kind == Shape::Kind::Disc ? s.size.z : s.size.x) / 2;
  const float hy = withSides ? s.size.y / 2 : 0;
  const Quat r = t.rotation();
  std::vector<Vec3> top, bottom;
  for (int i = 0; i < kRoundSegments; ++i) {
    float a = 2 * static_cast<float>(M_PI) * i / kRoundSegments;
    Vec3 local{rx * std::cos(a), 0, rz * std::sin(a)};
    top.push_back(t.TransformPoint(s.center + local + Vec3{0, hy, 0}));
    bottom.push_back(t.TransformPoint(s.center + local - Vec3{0, hy, 0}));
  }
  std::vector<Face> faces;
  faces.push_back({top, r * Vec3{0, 1, 0}});
  if (!withSides) return faces;
  for (int i = 0; i < kRoundSegments; ++i) {
    int j = (i + 1) % kRoundSegments;
    // The normal points through the middle of the segment, half a step past corner i: with 20
    // segments of 18 degrees, side 0 faces 9 degrees.
    float a = 2 * static_cast<float>(M_PI) * (i + 0.5f) / kRoundSegments;
    faces.push_back(
        {{bottom[i], bottom[j], top[j], top[i]}, r * Vec3{std::cos(a), 0, std::sin(a)}});
  }
  return faces;
}

// Tests the bounding box, so a polygon is dropped only when it lies wholly past one screen edge;
// touching an edge keeps it. An empty list counts as off screen.
bool OffScreen(const std::vector<Vec2>& pts, Vec2 screen) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return x1 < 0 || y1 < 0 || x0 > screen.x || y0 > screen.y;
}

}  // namespace

// The pieces hold pointers to the world's shapes, so they must not outlive them.
std::vector<WorldPiece> ProjectWorld(const World& world, const Camera& camera, Vec2 screenSize) {
  const Projector proj(camera, screenSize);
  std::vector<Solid> solids;
  std::vector<WorldPiece> icons;
  std::vector<float> iconDepths;

  for (const Shape* s : world.FindObjectsOfType<Shape>()) {
    if (!camera.Sees(s->gameObject()->layer()) || !s->isActiveAndEnabled()) continue;
    const Transform& t = s->transform();
    const Vec3 centre = t.TransformPoint(s->center);
    if (s->kind == Shape::Kind::Icon) {
      const Vec3 scale = t.lossyScale();
      Vec2 c = proj.Screen(centre);
      float w = s->size.x * std::abs(scale.x) * proj.pixelsPerUnit();
      float h = s->size.y * std::abs(scale.y) * proj.pixelsPerUnit();
      WorldPiece piece;
      piece.icon = s->icon;
      piece.iconRect = {c.x - w / 2, c.y - h / 2, w, h};
      // Two opposite corners are enough for the screen test; they are cleared afterwards because
      // an icon is described by iconRect.
      piece.points = {{piece.iconRect.x, piece.iconRect.y},
                      {piece.iconRect.xMax(), piece.iconRect.yMax()}};
      if (OffScreen(piece.points, screenSize)) continue;
      piece.points.clear();
      piece.color = s->color;
      piece.shape = s;
      icons.push_back(std::move(piece));
      // Kept in step with `icons`: both are indexed by the same number when sorting.
      iconDepths.push_back(proj.Depth(centre));
      continue;
    }
    Solid solid{s};
    switch (s->kind) {
      case Shape::Kind::Box:
        solid.faces = BoxFaces(t, *s);
        break;
      case Shape::Kind::Cylinder:
        solid.faces = RoundFaces(t, *s, true);
        break;
      case Shape::Kind::Disc:
        solid.faces = RoundFaces(t, *s, false);
        break;
      case Shape::Kind::Icon:
        break;
    }
    solid.depth = proj.Depth(centre);
    solid.top = -1e30f;
    for (const Face& f : solid.faces) {
      for (const Vec3& c : f.corners)
        solid.top = std::max(solid.top, c.y);
    }
    const Vec3 scale = t.lossyScale();
    const float height = std::abs(s->size.y * scale.y);
    const float footprint = std::min(std::abs(s->size.x * scale.x), std::abs(s->size.z * scale.z));
    // Low, wide shapes count as ground. A 4 by 6 box of height 0.5 is flat, since 0.5 is at most a
    // quarter of 4; a unit cube is not.
    solid.flat = s->kind == Shape::Kind::Disc || height <= 0.25f * footprint;
    solids.push_back(std::move(solid));
  }

  // Painter's order: the ground first, then standing shapes and icons far to near.
  std::stable_sort(solids.begin(), solids.end(), [](const Solid& a, const Solid& b) {
    // Ground pieces stack by their highest point, so a raised patch covers the one below it
    // whatever their depths; depth only settles equal heights.
    if (a.flat != b.flat) return a.flat;
    if (a.flat) return a.top != b.top ? a.top < b.top : a.depth > b.depth;
    return a.depth > b.depth;
  });

  std::vector<WorldPiece> out;
  std::size_t nextIcon = 0;
  std::vector<std::size_t> iconOrder(icons.size());
  for (std::size_t i = 0; i < iconOrder.size(); ++i)
    iconOrder[i] = i;
  // Sorts indices, not the icons themselves, so that iconDepths still matches.
  std::stable_sort(iconOrder.begin(), iconOrder.end(),
                   [&](std::size_t a, std::size_t b) { return iconDepths[a] > iconDepths[b]; });
  // Emits the waiting icons at this depth or farther. Each is emitted once, as nextIcon only moves
  // forward; an icon at the same depth as a solid goes behind it.
  auto flushIcons = [&](float depth) {
    while (nextIcon < iconOrder.size() && iconDepths[iconOrder[nextIcon]] >= depth)
      out.push_back(icons[iconOrder[nextIcon++]]);
  };

  for (const Solid& solid : solids) {
    // Flat solids skip this, so no icon is emitted until the whole ground is down.
    if (!solid.flat) flushIcons(solid.depth);
    std::vector<std::pair<float, WorldPiece>> faces;
    for (const Face& f : solid.faces) {
      // All view rays are parallel, so one direction decides for every face; edge-on faces are
      // dropped too.
      if (Vec3::Dot(f.normal, proj.forward) >= 0) continue;  // turned away
      WorldPiece piece;
      float depth = 0;
      for (const Vec3& c : f.corners) {
        piece.points.push_back(proj.Screen(c));
        depth += proj.Depth(c);
      }
      if (OffScreen(piece.points, screenSize)) continue;
      piece.color = Lit(solid.shape->color, f.normal);
      piece.shape = solid.shape;
      // The mean corner depth orders the faces within one solid; solids themselves are not
      // interleaved.
      faces.emplace_back(depth / static_cast<float>(f.corners.size()), std::move(piece));
    }
    std::stable_sort(faces.begin(), faces.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& f : faces)
      out.push_back(std::move(f.second));
  }
  // Emits the icons nearer than the last standing solid, or all of them when there is none.
  flushIcons(-1e30f);
  return out;
}

std::optional<Rect> ProjectWorldCanvas(const Camera& camera, const Transform& canvas,
                                       const Rect& rect, Vec2 screenSize, float* unit) {
  const Projector proj(camera, screenSize);
  const Vec3 origin = canvas.position();
  // Only the origin is tested, and `unit` is left untouched when it lies behind the camera.
  if (proj.Local(origin).z < 0) return std::nullopt;
  const float u = proj.pixelsPerUnit() * std::abs(canvas.lossyScale().x);
  if (unit) *unit = u;
  const Vec2 o = proj.Screen(origin);
  // The rectangle stays upright, as the canvas rotation is not applied. With u = 0.8 and the
  // origin at (800, 400), {-50, -20, 100, 40} becomes {760, 384, 80, 32}.
  return Rect{o.x + rect.x * u, o.y + rect.y * u, rect.width * u, rect.height * u};
}

}  // namespace engine
