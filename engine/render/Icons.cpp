/*
 * Paints icons as square bitmaps out of simple shapes and keeps the results for reuse. A shape is
 * a yes-or-no test for points of the unit square together with a bounding box; Painter samples the
 * test and lays the colour over what is already there, so the order of fills in a draw function is
 * the order from back to front. A request looks in the cache first, then in the built-in table,
 * then among the figures defined at run time. Defining a name again discards its cached pictures,
 * so that the next request paints the new figures.
 */
#include "engine/render/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

// Figures are drawn in a unit square, x to the right and y downwards, each pixel sampled on a
// 4 x 4 grid so that edges come out smooth. A figure knows the box it lies in, so that filling
// it samples only the pixels of that box.
struct Box2 {
  // The default is the whole unit square, so a figure made without bounds has every pixel of the
  // picture sampled.
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

class Inside {
 public:
  // Left implicit so that the shape functions below can return a braced pair of test and box. The
  // constraint reserves this constructor for tests; copies and moves of an Inside go to the usual
  // ones. The box must hold the whole figure, since Fill looks at nothing beyond the pixels it
  // touches.
  template <class F>
  requires(!std::same_as<std::decay_t<F>, Inside>) Inside(F test, Box2 bounds = {})
      : test_(std::move(test)), bounds_(bounds) {}

  bool operator()(float x, float y) const { return test_(x, y); }
  const Box2& bounds() const { return bounds_; }

 private:
  std::function<bool(float x, float y)> test_;
  Box2 bounds_;
};

// Straight (not premultiplied) colour, 0 to 255 a channel; a colour written with three numbers is
// opaque.
struct Rgba {
  std::uint8_t r, g, b, a = 255;
};

class Painter {
 public:
  // The picture starts fully transparent. The cast comes first so that the whole product is
  // computed in size_t; a negative size would become a huge one there, which is why Paint passes
  // at least 1.
  explicit Painter(int size) {
    bmp_.width = bmp_.height = size;
    bmp_.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
  }

  // Counts how many of a pixel's 16 samples fall inside and uses the share as opacity: an opaque
  // colour that covers 8 of them is blended at 8 / 16 = 0.5.
  void Fill(const Inside& inside, Rgba c) {
    const int n = bmp_.width;
    constexpr int kGrid = 4;
    // The pixels whose samples can lie inside the figure's box.
    auto first = [n](float v) { return std::clamp(static_cast<int>(std::floor(v * n)), 0, n); };
    // One past the pixel that v falls in, as the loops exclude their end. At n = 64 a box from
    // 0.04 to 0.96 gives first = 2 (from 2.56) and last = 62 (61.44 becomes 61, plus 1), so pixels
    // 2 to 61 are visited. The clamp cuts off figures that reach outside the square, which would
    // otherwise write outside the bitmap.
    auto last = [n](float v) { return std::clamp(static_cast<int>(std::floor(v * n)) + 1, 0, n); };
    const Box2& b = inside.bounds();
    for (int py = first(b.y0); py < last(b.y1); ++py) {
      for (int px = first(b.x0); px < last(b.x1); ++px) {
        int hits = 0;
        for (int sy = 0; sy < kGrid; ++sy) {
          for (int sx = 0; sx < kGrid; ++sx) {
            // Samples sit in the middle of their grid cells, at 0.125, 0.375, 0.625 and 0.875 of
            // the pixel, so none lies on the border between two pixels.
            float x = (px + (sx + 0.5f) / kGrid) / n;
            float y = (py + (sy + 0.5f) / kGrid) / n;
            if (inside(x, y)) ++hits;
          }
        }
        if (hits == 0) continue;
        Blend(bmp_.pixel(px, py), c, c.a / 255.f * hits / (kGrid * kGrid));
      }
    }
  }

  // A soft round light, opaque in the middle and fading out to the edge.
  void Glow(Rgba c) {
    const int n = bmp_.width;
    for (int py = 0; py < n; ++py) {
      for (int px = 0; px < n; ++px) {
        // The distance is scaled so that 0 is the centre and 1 the circle touching the picture's
        // sides; the corners lie beyond 1 and stay untouched. Squaring makes the light fall off
        // faster: halfway out, a = 0.5 gives an opacity of 0.25. The colour's own alpha is not
        // used.
        float d = std::hypot((px + 0.5f) / n - 0.5f, (py + 0.5f) / n - 0.5f) / 0.5f;
        float a = std::clamp(1 - d, 0.f, 1.f);
        if (a > 0) Blend(bmp_.pixel(px, py), c, a * a);
      }
    }
  }

  // Moves the picture out, so the painter must not be used afterwards.
  Bitmap Take() { return std::move(bmp_); }

 private:
  // "Over" compositing with straight alpha.
  static void Blend(std::uint8_t* d, Rgba c, float alpha) {
    float da = d[3] / 255.f;
    float oa = alpha + da * (1 - alpha);
    // Nothing laid over a transparent pixel leaves nothing, and mix would divide by zero.
    if (oa <= 0) return;
    // Dividing by the resulting opacity keeps the colour straight. White at alpha 0.5 over a
    // transparent pixel gives 127.5 / 0.5 = 255, still full white, with only the stored alpha
    // dropping to 128; over opaque black it gives 127.5, rounded to 128, with alpha 255.
    auto mix = [&](std::uint8_t dst, std::uint8_t src) {
      return static_cast<std::uint8_t>(std::lround((src * alpha + dst * da * (1 - alpha)) / oa));
    };
    d[0] = mix(d[0], c.r);
    d[1] = mix(d[1], c.g);
    d[2] = mix(d[2], c.b);
    d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
  }
  Bitmap bmp_;
};

// Compares squared distances, which spares a root for each sample; the edge itself belongs to the
// figure.
Inside Circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
          {cx - r, cy - r, cx + r, cy + r}};
}

// The width is measured inwards from r, so the outer circle bounds the figure, and a width of r or
// more fills it to a disc.
Inside Ring(float cx, float cy, float r, float width) {
  return {[=](float x, float y) {
            float d = std::hypot(x - cx, y - cy);
            return d <= r && d >= r - width;
          },
          {cx - r, cy - r, cx + r, cy + r}};
}

// Moves the point to the nearest spot of a core rectangle that lies `radius` inside the edges and
// asks whether it moved at most `radius`. For 0.1, 0.26, 0.9, 0.74 with radius 0.05, the point
// (0.11, 0.5) moves 0.04 and is inside, while the corner (0.1, 0.26) moves to (0.15, 0.31), about
// 0.07 away, and is outside.
Inside RoundRect(float x0, float y0, float x1, float y1, float radius) {
  return {[=](float x, float y) {
            if (x < x0 || x > x1 || y < y0 || y > y1) return false;
            float cx = std::clamp(x, x0 + radius, x1 - radius);
            float cy = std::clamp(y, y0 + radius, y1 - radius);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
          },
          {x0, y0, x1, y1}};
}

// At radius 0 a point inside the edges is not moved at all, so the edge test alone decides.
Inside Box(float x0, float y0, float x1, float y1) {
  return RoundRect(x0, y0, x1, y1, 0);
}

// A polygon, by the even-odd rule.
Inside Polygon(std::vector<std::array<float, 2>> pts) {
  // Without a first point there is nothing to start the box from, and pts.size() - 1 in the test
  // would wrap round.
  if (pts.empty()) return {[](float, float) { return false; }, Box2{0, 0, 0, 0}};
  // Starts from the first corner rather than from a default Box2, whose unit square could grow but
  // never shrink to the figure.
  Box2 box{pts[0][0], pts[0][1], pts[0][0], pts[0][1]};
  for (const auto& p : pts) {
    box = {std::min(box.x0, p[0]), std::min(box.y0, p[1]), std::max(box.x1, p[0]),
           std::max(box.y1, p[1])};
  }
  return {[pts = std::move(pts)](float x, float y) {
            bool in = false;
            // j trails i by one and starts at the last corner, which makes the closing edge part
            // of the outline; callers need not repeat the first corner.
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              const auto& a = pts[i];
              const auto& b = pts[j];
              // Counts the edges that cross the point's height to its right; an odd number means
              // inside. The first half must stay first: it is false for a level edge, whose height
              // difference of 0 would otherwise be the divisor. Using the same strict comparison
              // at both ends counts a corner shared by two edges consistently.
              if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
                in = !in;
            }
            return in;
          },
          box};
}

// Corners alternate between the outer and the inner radius, in equal steps of pi / points: 36
// degrees for five points. The quarter turn taken off puts the first tip at the top, because y
// runs downwards; Star(0.5, 0.5, 0.24, 0.1, 5) starts at (0.5, 0.26).
Inside Star(float cx, float cy, float outer, float inner, int points) {
  std::vector<std::array<float, 2>> pts;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float a = static_cast<float>(M_PI) * i / points - static_cast<float>(M_PI) / 2;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(std::move(pts));
}

Inside Minus(Inside a, Inside b) {
  // Read before a is moved into the test. Cutting never enlarges a figure, so a's box serves for
  // the result, and the bounds of b do not matter.
  const Box2 box = a.bounds();
  return {[a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); },
          box};
}

// A thick line from (x0, y0) to (x1, y1).
Inside Bar(float x0, float y0, float x1, float y1, float width) {
  // The ends are round and reach half the width beyond the two points, so the box is widened by as
  // much.
  const float h = width / 2;
  return {[=](float x, float y) {
            float dx = x1 - x0, dy = y1 - y0;
            float len2 = dx * dx + dy * dy;
            // t is the place on the line nearest to the point, 0 at the start and 1 at the end.
            // For the line (0.5, 0.38) to (0.5, 0.62) of width 0.07, the point (0.5, 0.64) gives
            // about 1.08, held at 1; it is 0.02 from the end, within 0.035, and so inside. A line
            // of no length takes t = 0 and becomes a dot.
            float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.f, 1.f) : 0;
            float px = x0 + t * dx - x, py = y0 + t * dy - y;
            return px * px + py * py <= width * width / 4;
          },
          {std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h}};
}

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kOutline{40, 36, 30, 255};
constexpr Rgba kGold{250, 200, 60};
constexpr Rgba kGoldDark{190, 120, 20};

// The face covers all but the outer 0.08 of the rim's disc, so the rim has to be filled first.
void Coin(Painter& p, Rgba rim, Rgba face) {
  p.Fill(Circle(0.5f, 0.5f, 0.46f), rim);
  p.Fill(Circle(0.5f, 0.5f, 0.38f), face);
}

// --- The currencies and symbols of texts (inline sprites 0 to 8) ---

void DrawMoney(Painter& p) {
  // The lighter rectangle laid over this one leaves a border 0.06 wide. Other icons get their
  // borders likewise, from a smaller figure over a larger.
  p.Fill(RoundRect(0.04f, 0.2f, 0.96f, 0.8f, 0.08f), {30, 110, 45});
  p.Fill(RoundRect(0.1f, 0.26f, 0.9f, 0.74f, 0.05f), {90, 190, 90});
  p.Fill(Circle(0.5f, 0.5f, 0.17f), {30, 110, 45});
  p.Fill(Bar(0.5f, 0.38f, 0.5f, 0.62f, 0.07f), {200, 240, 190});
}

// The dark outline is filled first and the facets leave parts of it bare: between the upper ones,
// ending at y = 0.38, and the lower one, starting at 0.4, it shows as a thin line across the
// stone.
void DrawCrystal(Painter& p) {
  p.Fill(Polygon({{0.5f, 0.05f}, {0.9f, 0.38f}, {0.5f, 0.95f}, {0.1f, 0.38f}}), {80, 60, 190});
  p.Fill(Polygon({{0.5f, 0.12f}, {0.8f, 0.38f}, {0.5f, 0.38f}}), {150, 200, 255});
  p.Fill(Polygon({{0.5f, 0.12f}, {0.2f, 0.38f}, {0.5f, 0.38f}}), {110, 150, 250});
  p.Fill(Polygon({{0.2f, 0.4f}, {0.8f, 0.4f}, {0.5f, 0.86f}}), {120, 90, 230});
}

void DrawAdvert(Painter& p) {
  p.Fill(RoundRect(0.05f, 0.18f, 0.95f, 0.82f, 0.14f), {220, 50, 60});
  p.Fill(Polygon({{0.4f, 0.32f}, {0.68f, 0.5f}, {0.4f, 0.68f}}), kWhite);
}

void DrawParking(Painter& p) {
  p.Fill(RoundRect(0.06f, 0.06f, 0.94f, 0.94f, 0.16f), {40, 90, 200});
  p.Fill(Box(0.33f, 0.22f, 0.45f, 0.8f), kWhite);
  // The bowl of the letter P. Its hole is cut out instead of painted over, so the blue sign
  // beneath shows through; the hole starts at x = 0.45, where the stem ends.
  p.Fill(Minus(RoundRect(0.33f, 0.22f, 0.7f, 0.56f, 0.16f),
               RoundRect(0.45f, 0.33f, 0.58f, 0.45f, 0.05f)),
         kWhite);
}

// A clock face with two hands.
void DrawSpeed(Painter& p) {
  p.Fill(Circle(0.5f, 0.5f, 0.46f), kOutline);
  p.Fill(Circle(0.5f, 0.5f, 0.38f), {250, 245, 230});
  p.Fill(Bar(0.5f, 0.5f, 0.5f, 0.22f, 0.08f), kOutline);
  p.Fill(Bar(0.5f, 0.5f, 0.7f, 0.6f, 0.08f), kOutline);
}

void DrawMcoin(Painter& p) {
  Coin(p, kGoldDark, kGold);
  p.Fill(Star(0.5f, 0.5f, 0.24f, 0.1f, 5), kGoldDark);
}

void DrawBadge(Painter& p) {
  p.Fill(Polygon({{0.12f, 0.1f}, {0.88f, 0.1f}, {0.88f, 0.55f}, {0.5f, 0.95f}, {0.12f, 0.55f}}),
         {120, 30, 40});
  p.Fill(Polygon({{0.2f, 0.17f}, {0.8f, 0.17f}, {0.8f, 0.52f}, {0.5f, 0.85f}, {0.2f, 0.52f}}),
         {200, 60, 60});
  p.Fill(Star(0.5f, 0.46f, 0.24f, 0.1f, 5), {255, 210, 0});
}

// Two nested cuts take a half-round notch out of the left and right sides. The notches stay
// transparent, so the ticket suits a background of whatever colour.
void Ticket(Painter& p, Rgba c) {
  p.Fill(Minus(Minus(RoundRect(0.04f, 0.22f, 0.96f, 0.78f, 0.06f), Circle(0.04f, 0.5f, 0.1f)),
               Circle(0.96f, 0.5f, 0.1f)),
         c);
}

void DrawCoupon(Painter& p) {
  Ticket(p, {240, 140, 30});
  p.Fill(Polygon({{0.42f, 0.36f}, {0.64f, 0.5f}, {0.42f, 0.64f}}), kWhite);
}

void DrawShovel(Painter& p) {
  p.Fill(Bar(0.78f, 0.12f, 0.42f, 0.56f, 0.1f), {150, 95, 50});
  p.Fill(Bar(0.7f, 0.06f, 0.88f, 0.22f, 0.1f), {150, 95, 50});
  p.Fill(Polygon({{0.36f, 0.48f}, {0.52f, 0.64f}, {0.3f, 0.92f}, {0.08f, 0.7f}}), {150, 160, 175});
}

// --- Buttons and other icons of the pages ---

void Chest(Painter& p, Rgba wood, Rgba band) {
  p.Fill(RoundRect(0.1f, 0.42f, 0.9f, 0.88f, 0.05f), wood);
  p.Fill(RoundRect(0.1f, 0.16f, 0.9f, 0.44f, 0.16f), wood);
  p.Fill(Box(0.1f, 0.4f, 0.9f, 0.48f), band);
  p.Fill(Box(0.44f, 0.36f, 0.56f, 0.6f), band);
}

void Card(Painter& p, Rgba c) {
  p.Fill(RoundRect(0.2f, 0.08f, 0.8f, 0.92f, 0.08f), kOutline);
  p.Fill(RoundRect(0.25f, 0.13f, 0.75f, 0.87f, 0.06f), c);
  p.Fill(Star(0.5f, 0.5f, 0.2f, 0.08f, 5), kWhite);
}

void Token(Painter& p, Rgba face) {
  Coin(p, {80, 40, 120}, face);
}

void DrawBonusTokens(Painter& p) {
  // Counts down so that the leftmost token is filled last and lies on top. The centres are at x =
  // 0.68, 0.5 and 0.32, closer together than the tokens are wide.
  for (int i = 2; i >= 0; --i) {
    p.Fill(Circle(0.32f + i * 0.18f, 0.5f, 0.28f), {80, 40, 120});
    p.Fill(Circle(0.32f + i * 0.18f, 0.5f, 0.22f), {170, 110, 230});
  }
}

void DrawCardCommon(Painter& p) {
  Card(p, {150, 155, 160});
}
void DrawCardRare(Painter& p) {
  Card(p, {60, 130, 230});
}
void DrawCardEpic(Painter& p) {
  Card(p, {150, 70, 210});
}
void DrawCardLegend(Painter& p) {
  Card(p, {240, 150, 30});
}
void DrawChestNormal(Painter& p) {
  Chest(p, {150, 95, 50}, {90, 90, 95});
}
void DrawChestGolden(Painter& p) {
  Chest(p, {200, 140, 30}, {255, 225, 110});
}

void DrawCommander(Painter& p) {
  p.Fill(RoundRect(0.18f, 0.6f, 0.82f, 0.98f, 0.2f), {70, 95, 60});
  p.Fill(Circle(0.5f, 0.42f, 0.2f), {240, 200, 160});
  p.Fill(RoundRect(0.28f, 0.16f, 0.74f, 0.32f, 0.08f), {60, 80, 50});
  p.Fill(Star(0.5f, 0.8f, 0.08f, 0.035f, 5), kGold);
}

void DrawDailyGift(Painter& p) {
  p.Fill(Box(0.14f, 0.4f, 0.86f, 0.9f), {220, 50, 60});
  p.Fill(Box(0.1f, 0.28f, 0.9f, 0.42f), {240, 80, 80});
  p.Fill(Box(0.44f, 0.28f, 0.56f, 0.9f), {255, 210, 0});
  p.Fill(Circle(0.38f, 0.2f, 0.1f), {255, 210, 0});
  p.Fill(Circle(0.62f, 0.2f, 0.1f), {255, 210, 0});
}

void DrawEquipment(Painter& p) {
  // Cutting away everything below y = 0.62, the circle's centre, leaves the dome of a helmet; the
  // brim is then filled over the cut edge.
  p.Fill(Minus(Circle(0.5f, 0.62f, 0.38f), Box(0, 0.62f, 1, 1)), {90, 110, 70});
  p.Fill(RoundRect(0.06f, 0.58f, 0.94f, 0.7f, 0.05f), {70, 85, 55});
}

void DrawEvents(Painter& p) {
  p.Fill(Bar(0.24f, 0.08f, 0.24f, 0.94f, 0.08f), {120, 100, 80});
  p.Fill(Polygon({{0.28f, 0.1f}, {0.88f, 0.28f}, {0.28f, 0.48f}}), {230, 60, 60});
}

void DrawExperience(Painter& p) {
  p.Fill(Star(0.5f, 0.52f, 0.46f, 0.2f, 5), {40, 110, 200});
  p.Fill(Star(0.5f, 0.52f, 0.34f, 0.15f, 5), {110, 190, 255});
}

void DrawLadderCoin(Painter& p) {
  Coin(p, {40, 120, 60}, {110, 200, 120});
  p.Fill(Bar(0.38f, 0.26f, 0.38f, 0.74f, 0.06f), {40, 120, 60});
  p.Fill(Bar(0.62f, 0.26f, 0.62f, 0.74f, 0.06f), {40, 120, 60});
  for (float y : {0.36f, 0.5f, 0.64f})
    p.Fill(Bar(0.38f, y, 0.62f, y, 0.05f), {40, 120, 60});
}

void DrawMarket(Painter& p) {
  // Only the upper half of the ring is kept as the bag's handle; it ends at y = 0.36, where the
  // bag begins.
  p.Fill(Minus(Ring(0.5f, 0.36f, 0.2f, 0.06f), Box(0, 0.36f, 1, 1)), {120, 80, 40});
  p.Fill(RoundRect(0.16f, 0.36f, 0.84f, 0.92f, 0.06f), {230, 150, 60});
}

void DrawMedal(Painter& p) {
  p.Fill(Polygon({{0.3f, 0.04f}, {0.44f, 0.04f}, {0.56f, 0.44f}, {0.42f, 0.44f}}), {200, 50, 60});
  p.Fill(Polygon({{0.56f, 0.04f}, {0.7f, 0.04f}, {0.58f, 0.44f}, {0.44f, 0.44f}}), {60, 90, 200});
  // Filled after the ribbons so that the disc, whose top is at y = 0.34, hides their lower ends at
  // 0.44.
  p.Fill(Circle(0.5f, 0.64f, 0.3f), kGoldDark);
  p.Fill(Circle(0.5f, 0.64f, 0.23f), kGold);
}

void DrawNextShop(Painter& p) {
  p.Fill(Circle(0.5f, 0.5f, 0.46f), {50, 150, 70});
  p.Fill(Polygon({{0.5f, 0.18f},
                  {0.78f, 0.48f},
                  {0.6f, 0.48f},
                  {0.6f, 0.8f},
                  {0.4f, 0.8f},
                  {0.4f, 0.48f},
                  {0.22f, 0.48f}}),
         kWhite);
}

void DrawOnlineReward(Painter& p) {
  p.Fill(Circle(0.5f, 0.5f, 0.46f), {50, 150, 70});
  p.Fill(Circle(0.5f, 0.5f, 0.36f), {250, 245, 230});
  p.Fill(Bar(0.5f, 0.5f, 0.5f, 0.24f, 0.08f), kOutline);
  p.Fill(Bar(0.5f, 0.5f, 0.68f, 0.58f, 0.08f), kOutline);
}

void DrawOperations(Painter& p) {
  p.Fill(Ring(0.5f, 0.5f, 0.4f, 0.08f), {200, 50, 50});
  // The first item spells out its type because the bare braces after it offer none to deduce. Each
  // item is one tick of the cross hairs, as x0, y0, x1, y1, and crosses the ring from outside to
  // inside.
  for (auto [x0, y0, x1, y1] : {std::array<float, 4>{0.5f, 0.02f, 0.5f, 0.3f},
                                {0.5f, 0.7f, 0.5f, 0.98f},
                                {0.02f, 0.5f, 0.3f, 0.5f},
                                {0.7f, 0.5f, 0.98f, 0.5f}})
    p.Fill(Bar(x0, y0, x1, y1, 0.08f), {200, 50, 50});
  p.Fill(Circle(0.5f, 0.5f, 0.07f), {200, 50, 50});
}

void DrawOrders(Painter& p) {
  p.Fill(RoundRect(0.18f, 0.1f, 0.82f, 0.94f, 0.06f), {170, 120, 70});
  p.Fill(Box(0.25f, 0.2f, 0.75f, 0.88f), {250, 248, 240});
  p.Fill(RoundRect(0.36f, 0.04f, 0.64f, 0.18f, 0.04f), {120, 120, 125});
  for (float y : {0.36f, 0.52f, 0.68f})
    p.Fill(Bar(0.33f, y, 0.67f, y, 0.05f), {120, 120, 125});
}

void DrawPoliceCoin(Painter& p) {
  Coin(p, {30, 60, 140}, {80, 130, 220});
  p.Fill(Star(0.5f, 0.5f, 0.24f, 0.1f, 5), kGold);
}

void DrawPromotion(Painter& p) {
  p.Fill(Polygon({{0.16f, 0.38f}, {0.8f, 0.12f}, {0.8f, 0.88f}, {0.16f, 0.62f}}), {230, 120, 40});
  p.Fill(Box(0.08f, 0.38f, 0.2f, 0.62f), {200, 90, 30});
  p.Fill(Bar(0.3f, 0.64f, 0.38f, 0.86f, 0.1f), {200, 90, 30});
}

void DrawSettings(Painter& p) {
  // Eight tips with the inner radius close to the outer one read as the teeth of a gear; the hole
  // in the middle is transparent.
  p.Fill(Minus(Star(0.5f, 0.5f, 0.46f, 0.34f, 8), Circle(0.5f, 0.5f, 0.14f)), {190, 195, 200});
}

void DrawShootingRange(Painter& p) {
  // Discs from the largest to the smallest in alternating colours; in the opposite order the
  // largest would hide the rest.
  p.Fill(Circle(0.5f, 0.5f, 0.46f), {220, 50, 50});
  p.Fill(Circle(0.5f, 0.5f, 0.34f), kWhite);
  p.Fill(Circle(0.5f, 0.5f, 0.22f), {220, 50, 50});
  p.Fill(Circle(0.5f, 0.5f, 0.1f), kWhite);
}

void DrawShop(Painter& p) {
  p.Fill(Box(0.14f, 0.44f, 0.86f, 0.9f), {240, 235, 220});
  p.Fill(Box(0.4f, 0.6f, 0.6f, 0.9f), {120, 80, 40});
  // The awning: four stripes of 0.21 run from x = 0.08 to 0.92, a little wider than the house on
  // both sides.
  for (int i = 0; i < 4; ++i) {
    Rgba c = i % 2 == 0 ? Rgba{220, 50, 60} : Rgba{250, 250, 250};
    float x = 0.08f + i * 0.21f;
    p.Fill(RoundRect(x, 0.16f, x + 0.21f, 0.46f, 0.06f), c);
  }
}

void DrawStarterPack(Painter& p) {
  p.Fill(RoundRect(0.1f, 0.3f, 0.9f, 0.9f, 0.06f), {60, 130, 230});
  p.Fill(Box(0.1f, 0.3f, 0.9f, 0.42f), {40, 90, 180});
  p.Fill(Star(0.5f, 0.62f, 0.2f, 0.08f, 5), kGold);
}

void DrawTicket(Painter& p) {
  Ticket(p, {60, 160, 90});
  p.Fill(Star(0.5f, 0.5f, 0.16f, 0.07f, 5), kWhite);
}

void DrawToken2x(Painter& p) {
  Token(p, {170, 110, 230});
  // An arrowhead pointing right with its back notched; the second is the same figure moved 0.2 to
  // the right.
  p.Fill(
      Polygon(
          {{0.3f, 0.3f}, {0.5f, 0.5f}, {0.3f, 0.7f}, {0.3f, 0.58f}, {0.42f, 0.5f}, {0.3f, 0.42f}}),
      kWhite);
  p.Fill(
      Polygon(
          {{0.5f, 0.3f}, {0.7f, 0.5f}, {0.5f, 0.7f}, {0.5f, 0.58f}, {0.62f, 0.5f}, {0.5f, 0.42f}}),
      kWhite);
}

void DrawToken5x(Painter& p) {
  Token(p, {230, 110, 170});
  p.Fill(Star(0.5f, 0.5f, 0.26f, 0.11f, 5), kWhite);
}

void DrawTokenCash(Painter& p) {
  Token(p, {110, 200, 120});
  p.Fill(RoundRect(0.26f, 0.36f, 0.74f, 0.64f, 0.04f), {30, 110, 45});
}

void DrawTokenSpeed(Painter& p) {
  Token(p, {250, 200, 60});
  p.Fill(Polygon({{0.56f, 0.18f},
                  {0.32f, 0.54f},
                  {0.48f, 0.54f},
                  {0.42f, 0.82f},
                  {0.68f, 0.44f},
                  {0.52f, 0.44f}}),
         kWhite);
}

void DrawLogo(Painter& p) {
  p.Fill(Polygon({{0.1f, 0.06f}, {0.9f, 0.06f}, {0.9f, 0.5f}, {0.5f, 0.96f}, {0.1f, 0.5f}}),
         {60, 80, 50});
  p.Fill(Polygon({{0.17f, 0.12f}, {0.83f, 0.12f}, {0.83f, 0.48f}, {0.5f, 0.87f}, {0.17f, 0.48f}}),
         {110, 140, 80});
  p.Fill(Star(0.5f, 0.44f, 0.28f, 0.12f, 5), kGold);
}

// --- The product stations' icons, named as the zones' stations name them ---

constexpr Rgba kSteel{62, 66, 74};
constexpr Rgba kSteelLight{120, 126, 138};
constexpr Rgba kWood{150, 95, 50};

void DrawPistol(Painter& p) {
  p.Fill(Polygon({{0.52f, 0.42f}, {0.76f, 0.42f}, {0.7f, 0.84f}, {0.46f, 0.84f}}), kSteel);
  p.Fill(Ring(0.5f, 0.5f, 0.1f, 0.035f), kSteel);
  // Filled after the grip and the trigger guard so that it covers their upper ends: they begin at
  // y = 0.42 and 0.4, and this part reaches down to 0.46.
  p.Fill(RoundRect(0.1f, 0.28f, 0.84f, 0.46f, 0.03f), kSteel);
  p.Fill(Box(0.14f, 0.32f, 0.8f, 0.36f), kSteelLight);
}

void DrawRevolver(Painter& p) {
  p.Fill(Polygon({{0.6f, 0.44f}, {0.8f, 0.44f}, {0.86f, 0.84f}, {0.62f, 0.84f}}), kWood);
  p.Fill(Ring(0.56f, 0.52f, 0.09f, 0.035f), kSteel);
  p.Fill(Box(0.08f, 0.32f, 0.5f, 0.42f), kSteel);
  p.Fill(RoundRect(0.46f, 0.27f, 0.72f, 0.5f, 0.06f), kSteel);
  for (float y : {0.33f, 0.39f, 0.45f})
    p.Fill(Bar(0.5f, y, 0.68f, y, 0.02f), kSteelLight);
}

void DrawShotgun(Painter& p) {
  p.Fill(Bar(0.04f, 0.4f, 0.62f, 0.4f, 0.06f), kSteel);
  p.Fill(RoundRect(0.24f, 0.43f, 0.46f, 0.52f, 0.03f), kWood);
  p.Fill(Box(0.56f, 0.35f, 0.72f, 0.5f), kSteel);
  p.Fill(Polygon({{0.7f, 0.36f}, {0.97f, 0.42f}, {0.97f, 0.62f}, {0.72f, 0.5f}}), kWood);
}

void DrawP90(Painter& p) {
  p.Fill(Minus(RoundRect(0.1f, 0.32f, 0.9f, 0.62f, 0.12f), Circle(0.62f, 0.56f, 0.06f)),
         {70, 74, 60});
  p.Fill(RoundRect(0.18f, 0.24f, 0.74f, 0.33f, 0.03f), {150, 150, 120});
  p.Fill(Bar(0.02f, 0.45f, 0.12f, 0.45f, 0.05f), kSteel);
}

void DrawAssaultRifle(Painter& p) {
  p.Fill(Bar(0.02f, 0.4f, 0.3f, 0.4f, 0.04f), kSteel);
  p.Fill(RoundRect(0.12f, 0.37f, 0.32f, 0.45f, 0.02f), kWood);
  p.Fill(Box(0.3f, 0.34f, 0.7f, 0.47f), kSteel);
  p.Fill(Polygon({{0.44f, 0.46f}, {0.54f, 0.46f}, {0.6f, 0.74f}, {0.5f, 0.76f}}), kSteelLight);
  p.Fill(Polygon({{0.62f, 0.46f}, {0.7f, 0.46f}, {0.68f, 0.62f}, {0.61f, 0.62f}}), kSteel);
  p.Fill(Polygon({{0.68f, 0.36f}, {0.97f, 0.38f}, {0.97f, 0.56f}, {0.7f, 0.47f}}), kWood);
}

void DrawBurstRifle(Painter& p) {
  p.Fill(Bar(0.02f, 0.42f, 0.2f, 0.42f, 0.04f), kSteel);
  p.Fill(RoundRect(0.16f, 0.34f, 0.94f, 0.5f, 0.05f), {50, 56, 50});
  p.Fill(RoundRect(0.3f, 0.25f, 0.62f, 0.32f, 0.03f), kSteel);
  p.Fill(Polygon({{0.34f, 0.5f}, {0.44f, 0.5f}, {0.42f, 0.66f}, {0.33f, 0.66f}}), kSteel);
  p.Fill(Polygon({{0.62f, 0.5f}, {0.74f, 0.5f}, {0.78f, 0.74f}, {0.66f, 0.76f}}), kSteelLight);
}

void DrawSniperRifle(Painter& p) {
  p.Fill(Bar(0.02f, 0.45f, 0.5f, 0.45f, 0.035f), kSteel);
  p.Fill(Box(0.44f, 0.4f, 0.7f, 0.5f), kSteel);
  p.Fill(RoundRect(0.4f, 0.27f, 0.7f, 0.36f, 0.04f), {30, 32, 36});
  p.Fill(Bar(0.55f, 0.36f, 0.55f, 0.4f, 0.03f), kSteel);
  p.Fill(Polygon({{0.68f, 0.4f}, {0.98f, 0.43f}, {0.98f, 0.6f}, {0.7f, 0.52f}}), kWood);
  p.Fill(Bar(0.2f, 0.47f, 0.14f, 0.64f, 0.025f), kSteel);
  p.Fill(Bar(0.2f, 0.47f, 0.26f, 0.64f, 0.025f), kSteel);
}

void DrawTank(Painter& p) {
  constexpr Rgba kHull{96, 116, 64};
  p.Fill(Bar(0.58f, 0.44f, 0.96f, 0.38f, 0.06f), kHull);
  p.Fill(RoundRect(0.3f, 0.34f, 0.64f, 0.52f, 0.06f), kHull);
  p.Fill(Polygon({{0.1f, 0.5f}, {0.9f, 0.5f}, {0.96f, 0.66f}, {0.04f, 0.66f}}), {80, 98, 52});
  p.Fill(RoundRect(0.06f, 0.64f, 0.94f, 0.86f, 0.1f), {44, 46, 42});
  // The wheels come last, since the track under them would cover them.
  for (float x : {0.18f, 0.34f, 0.5f, 0.66f, 0.82f})
    p.Fill(Circle(x, 0.75f, 0.06f), {110, 112, 104});
}

// --- Plain white figures that interface images tint with their colour ---

void DrawPanel(Painter& p) {
  // The corner radii of this figure and the next five are tied to the table in SliceBorder: a
  // change here needs the matching change there.
  p.Fill(RoundRect(0, 0, 1, 1, 0.12f), kWhite);
}
void DrawChip(Painter& p) {
  p.Fill(RoundRect(0, 0, 1, 1, 0.3f), kWhite);
}
void DrawBar(Painter& p) {
  p.Fill(RoundRect(0, 0, 1, 1, 0.06f), kWhite);
}
void DrawButtonRound(Painter& p) {
  p.Fill(RoundRect(0, 0, 1, 1, 0.28f), kWhite);
}
void DrawButtonTab(Painter& p) {
  p.Fill(RoundRect(0.02f, 0.02f, 0.98f, 0.98f, 0.18f), kWhite);
}
void DrawButtonWide(Painter& p) {
  p.Fill(RoundRect(0, 0.1f, 1, 0.9f, 0.22f), kWhite);
}
void DrawCircle(Painter& p) {
  p.Fill(Circle(0.5f, 0.5f, 0.5f), kWhite);
}

void DrawButtonClose(Painter& p) {
  // Given no bounds, which does no harm here: it only serves as the part cut away, and Minus takes
  // its box from the circle.
  Inside cross = [](float x, float y) {
    return Bar(0.32f, 0.32f, 0.68f, 0.68f, 0.12f)(x, y) ||
           Bar(0.68f, 0.32f, 0.32f, 0.68f, 0.12f)(x, y);
  };
  // The cross is a hole, so a tint colours the disc alone and the cross shows whatever lies behind
  // the button.
  p.Fill(Minus(Circle(0.5f, 0.5f, 0.48f), cross), kWhite);
}

void DrawBalloon(Painter& p) {
  p.Fill(RoundRect(0.04f, 0.04f, 0.96f, 0.74f, 0.2f), kWhite);
  // Begins at y = 0.7, above the body's lower edge at 0.74, so that no gap opens between the body
  // and its tail.
  p.Fill(Polygon({{0.36f, 0.7f}, {0.64f, 0.7f}, {0.5f, 0.96f}}), kWhite);
}

void DrawGlow(Painter& p) {
  p.Glow(kWhite);
}

void DrawConfetti(Painter& p) {
  p.Fill(Polygon({{0.2f, 0.1f}, {0.9f, 0.4f}, {0.8f, 0.9f}, {0.1f, 0.6f}}), kWhite);
}

// A row of the built-in table. The draw functions capture nothing, so plain function pointers do
// and the table can be a compile-time constant.
struct IconDef {
  std::string_view name;
  void (*draw)(Painter&);
};

// Inline sprites 0 to 8 are the first nine, in that order.
constexpr IconDef kIcons[] = {
    {"icon_money", DrawMoney},
    {"icon_crystal", DrawCrystal},
    {"icon_advert", DrawAdvert},
    {"icon_parking", DrawParking},
    {"icon_speed", DrawSpeed},
    {"icon_mcoin", DrawMcoin},
    {"icon_badge", DrawBadge},
    {"icon_coupon", DrawCoupon},
    {"icon_shovel", DrawShovel},
    {"icon_bonus_tokens", DrawBonusTokens},
    {"icon_cardchest_common", DrawCardCommon},
    {"icon_cardchest_rare", DrawCardRare},
    {"icon_cardchest_epic", DrawCardEpic},
    {"icon_cardchest_legend", DrawCardLegend},
    {"icon_chest_normal", DrawChestNormal},
    {"icon_chest_golden", DrawChestGolden},
    {"icon_commander", DrawCommander},
    {"icon_daily_gift", DrawDailyGift},
    {"icon_equipment", DrawEquipment},
    {"icon_events", DrawEvents},
    {"icon_experience", DrawExperience},
    {"icon_ladder_coin", DrawLadderCoin},
    {"icon_market", DrawMarket},
    {"icon_medal", DrawMedal},
    {"icon_next_shop", DrawNextShop},
    {"icon_online_reward", DrawOnlineReward},
    {"icon_operations", DrawOperations},
    {"icon_orders", DrawOrders},
    {"icon_police_coin", DrawPoliceCoin},
    {"icon_promotion", DrawPromotion},
    {"icon_settings", DrawSettings},
    {"icon_shooting_range", DrawShootingRange},
    {"icon_shop", DrawShop},
    {"icon_starter_pack", DrawStarterPack},
    {"icon_ticket", DrawTicket},
    {"icon_token_2x", DrawToken2x},
    {"icon_token_5x", DrawToken5x},
    {"icon_token_cash", DrawTokenCash},
    {"icon_token_speed", DrawTokenSpeed},
    {"silahlaricons_0", DrawSniperRifle},
    {"silahlaricons_1", DrawRevolver},
    {"silahlaricons_2", DrawShotgun},
    {"silahlaricons_3", DrawPistol},
    {"silahlaricons_4", DrawAssaultRifle},
    {"silahlaricons_5", DrawP90},
    {"silahlaricons_6", DrawBurstRifle},
    {"silahlaricons_7", DrawTank},
    {"logo", DrawLogo},
    {"panel", DrawPanel},
    {"chip", DrawChip},
    {"bar", DrawBar},
    {"button_round", DrawButtonRound},
    {"button_tab", DrawButtonTab},
    {"button_wide", DrawButtonWide},
    {"button_close", DrawButtonClose},
    {"badge", DrawCircle},
    {"circle", DrawCircle},
    {"balloon", DrawBalloon},
    {"glow", DrawGlow},
    {"confetti", DrawConfetti},
};
// Counts the rows at the head of kIcons that texts reach by number. Inserting or moving a row
// among them changes the picture behind an index: 5 is "icon_mcoin" only because that row is the
// sixth.
constexpr int kInlineSprites = 9;

// Figures defined at run time, by name. Held in a function so that the map exists from the first
// call on, whenever that comes; std::less<> allows a search by string_view without building a
// string.
std::map<std::string, std::vector<IconFigure>, std::less<>>& Defined() {
  static std::map<std::string, std::vector<IconFigure>, std::less<>> defined;
  return defined;
}

// Clamps before scaling, because a channel outside 0 to 1 would not fit the byte; 0.5 becomes
// 127.5 and rounds to 128.
Rgba ToRgba(Color c) {
  auto ch = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The least number of points for each kind. FigureShape indexes its points unchecked and relies on
// Define having refused figures with fewer.
std::size_t PointsNeeded(IconFigure::Kind kind) {
  switch (kind) {
    case IconFigure::Kind::Circle:
    case IconFigure::Kind::Ring:
      return 1;
    case IconFigure::Kind::Rect:
    case IconFigure::Kind::Line:
      return 2;
    case IconFigure::Kind::Polygon:
      return 3;
  }
  // Reached only by a kind that has no case above.
  return 1;
}

// Turns a defined figure into a shape. Points, radius and width are all fractions of the unit
// square, so one definition serves every size.
Inside FigureShape(const IconFigure& f) {
  const std::vector<Vec2>& p = f.points;
  switch (f.kind) {
    case IconFigure::Kind::Circle:
      return Circle(p[0].x, p[0].y, f.radius);
    case IconFigure::Kind::Ring:
      return Ring(p[0].x, p[0].y, f.radius, f.width);
    case IconFigure::Kind::Rect:
      // The two points may be any opposite corners: (0.9, 0.7) and (0.1, 0.2) become 0.1, 0.2,
      // 0.9, 0.7. Here the radius rounds the corners.
      return RoundRect(std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
                       std::max(p[0].y, p[1].y), f.radius);
    case IconFigure::Kind::Line:
      return Bar(p[0].x, p[0].y, p[1].x, p[1].y, f.width);
    case IconFigure::Kind::Polygon: {
      std::vector<std::array<float, 2>> corners;
      for (Vec2 v : p)
        corners.push_back({v.x, v.y});
      return Polygon(std::move(corners));
    }
  }
  // Holds only the point (0, 0), which no sample hits, so an unlisted kind paints nothing.
  return Box(0, 0, 0, 0);
}

// The icons painted so far, by name and size.
std::map<std::pair<std::string, int>, Bitmap>& Painted() {
  // Nothing is dropped to save room: an entry leaves only when Define is given its name, so each
  // further size asked for adds a picture for good.
  static std::map<std::pair<std::string, int>, Bitmap> painted;
  return painted;
}
// Guards Painted(). It is not recursive, and Draw holds it while Paint runs, so neither Paint nor
// a draw function may call Icons::Draw or Icons::Define.
std::mutex& PaintedMutex() {
  static std::mutex m;
  return m;
}

// Paints the icon `name` into a square of `size` pixels.
std::optional<Bitmap> Paint(std::string_view name, int size) {
  for (const IconDef& d : kIcons) {
    if (d.name != name) continue;
    // Sizes below 1 give a picture of one pixel.
    Painter p(std::max(1, size));
    d.draw(p);
    return p.Take();
  }
  const auto& defined = Defined();
  if (auto it = defined.find(name); it != defined.end()) {
    Painter p(std::max(1, size));
    // Later figures lie over earlier ones. An empty list is a valid definition and leaves the
    // picture wholly transparent.
    for (const IconFigure& f : it->second)
      p.Fill(FigureShape(f), ToRgba(f.color));
    return p.Take();
  }
  return std::nullopt;
}

}  // namespace

bool Icons::IsBuiltIn(std::string_view name) {
  for (const IconDef& d : kIcons) {
    if (d.name == name) return true;
  }
  return false;
}

bool Icons::Define(const std::string& name, std::vector<IconFigure> figures) {
  // Paint looks through the built-in table first, so a definition under one of its names would
  // never be seen.
  if (IsBuiltIn(name)) return false;
  // All figures are checked before anything is stored, so a refused definition leaves the earlier
  // one of that name in force.
  for (const IconFigure& f : figures) {
    if (f.points.size() < PointsNeeded(f.kind)) return false;
  }
  Defined()[name] = std::move(figures);
  std::lock_guard<std::mutex> lock(PaintedMutex());
  // One name may be cached at several sizes, so the whole cache is searched by name and each match
  // removed.
  std::erase_if(Painted(), [&](const auto& entry) { return entry.first.first == name; });
  return true;
}

// The border is a fraction of the picture's side; 0, the answer for other names including those
// defined at run time, means that there is none.
float Icons::SliceBorder(std::string_view name) {
  // Each border holds the figure's corner radius (see the Draw functions above).
  struct Sliced {
    std::string_view name;
    float border;
  };
  // Where a figure stands back from the picture's edge, the gap is added to its radius: button_tab
  // has 0.02 + 0.18 = 0.2 and button_wide, from its top edge, 0.1 + 0.22 = 0.32. The other four
  // touch the edges, so their border is the radius itself.
  static constexpr Sliced kSliced[] = {{"panel", 0.12f},     {"chip", 0.3f},
                                       {"bar", 0.06f},       {"button_round", 0.28f},
                                       {"button_tab", 0.2f}, {"button_wide", 0.32f}};
  for (const Sliced& s : kSliced) {
    if (s.name == name) return s.border;
  }
  return 0;
}

// An index outside the inline sprites gives an empty name.
std::string_view Icons::ForInlineSprite(int index) {
  if (index < 0 || index >= kInlineSprites) return {};
  return kIcons[index].name;
}

// Built-in names come in table order, then the defined ones sorted. The views of the latter point
// at the map's keys, which stay valid because definitions are replaced but never removed.
std::vector<std::string_view> Icons::Names() {
  std::vector<std::string_view> out;
  for (const IconDef& d : kIcons)
    out.push_back(d.name);
  for (const auto& [name, figures] : Defined())
    out.push_back(name);
  return out;
}

std::optional<Bitmap> Icons::Draw(std::string_view name, int size) {
  // An icon is the same picture every time it is drawn at a size: each is painted once per
  // process (every window opened, every screenshot taken reuses it).
  std::lock_guard<std::mutex> lock(PaintedMutex());
  auto& painted = Painted();
  // The key holds the size as asked for, before Paint raises it to 1, so 0 and 1 are cached apart
  // though their pictures are equal.
  const auto key = std::make_pair(std::string(name), size);
  // Hands out a copy, so a caller may change its picture without touching the cached one.
  if (auto it = painted.find(key); it != painted.end()) return it->second;
  // Painted with the lock still held: a second thread that wants the same icon waits and then
  // finds it in the cache instead of painting it again.
  std::optional<Bitmap> drawn = Paint(name, size);
  // An unknown name is not remembered, so it can still be defined later and then drawn.
  if (drawn) painted.emplace(key, *drawn);
  return drawn;
}

}  // namespace engine
