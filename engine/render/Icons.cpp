#include "engine/render/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Figures are drawn in a unit square, x to the right and y downwards, each pixel sampled on a
// 4 x 4 grid so that edges come out smooth.
using Inside = std::function<bool(float x, float y)>;

struct Rgba {
  std::uint8_t r, g, b, a = 255;
};

class Painter {
 public:
  explicit Painter(int size) {
    bmp_.width = bmp_.height = size;
    bmp_.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
  }

  void Fill(const Inside& inside, Rgba c) {
    const int n = bmp_.width;
    constexpr int kGrid = 4;
    for (int py = 0; py < n; ++py) {
      for (int px = 0; px < n; ++px) {
        int hits = 0;
        for (int sy = 0; sy < kGrid; ++sy) {
          for (int sx = 0; sx < kGrid; ++sx) {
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

  Bitmap Take() { return std::move(bmp_); }

 private:
  // "Over" compositing with straight alpha.
  static void Blend(std::uint8_t* d, Rgba c, float alpha) {
    float da = d[3] / 255.f;
    float oa = alpha + da * (1 - alpha);
    if (oa <= 0) return;
    auto mix = [&](std::uint8_t dst, std::uint8_t src) {
      return static_cast<std::uint8_t>(
          std::lround((src * alpha + dst * da * (1 - alpha)) / oa));
    };
    d[0] = mix(d[0], c.r);
    d[1] = mix(d[1], c.g);
    d[2] = mix(d[2], c.b);
    d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
  }
  Bitmap bmp_;
};

Inside Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Inside Ring(float cx, float cy, float r, float width) {
  return [=](float x, float y) {
    float d = std::hypot(x - cx, y - cy);
    return d <= r && d >= r - width;
  };
}

Inside RoundRect(float x0, float y0, float x1, float y1, float radius) {
  return [=](float x, float y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    float cx = std::clamp(x, x0 + radius, x1 - radius);
    float cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

Inside Box(float x0, float y0, float x1, float y1) {
  return RoundRect(x0, y0, x1, y1, 0);
}

// A polygon, by the even-odd rule.
Inside Polygon(std::vector<std::array<float, 2>> pts) {
  return [pts = std::move(pts)](float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const auto& a = pts[i];
      const auto& b = pts[j];
      if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
        in = !in;
    }
    return in;
  };
}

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
  return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

// A thick line from (x0, y0) to (x1, y1).
Inside Bar(float x0, float y0, float x1, float y1, float width) {
  return [=](float x, float y) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.f, 1.f) : 0;
    float px = x0 + t * dx - x, py = y0 + t * dy - y;
    return px * px + py * py <= width * width / 4;
  };
}

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kOutline{40, 36, 30, 255};

void DrawMoney(Painter& p) {
  p.Fill(RoundRect(0.04f, 0.2f, 0.96f, 0.8f, 0.08f), {30, 110, 45});
  p.Fill(RoundRect(0.1f, 0.26f, 0.9f, 0.74f, 0.05f), {90, 190, 90});
  p.Fill(Circle(0.5f, 0.5f, 0.17f), {30, 110, 45});
  p.Fill(Bar(0.5f, 0.38f, 0.5f, 0.62f, 0.07f), {200, 240, 190});
}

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
  p.Fill(Minus(RoundRect(0.33f, 0.22f, 0.7f, 0.56f, 0.16f), RoundRect(0.45f, 0.33f, 0.58f, 0.45f, 0.05f)),
         kWhite);
}

void DrawClock(Painter& p) {
  p.Fill(Circle(0.5f, 0.5f, 0.46f), kOutline);
  p.Fill(Circle(0.5f, 0.5f, 0.38f), {250, 245, 230});
  p.Fill(Bar(0.5f, 0.5f, 0.5f, 0.22f, 0.08f), kOutline);
  p.Fill(Bar(0.5f, 0.5f, 0.7f, 0.6f, 0.08f), kOutline);
}

void DrawCoin(Painter& p) {
  p.Fill(Circle(0.5f, 0.5f, 0.46f), {190, 120, 20});
  p.Fill(Circle(0.5f, 0.5f, 0.38f), {250, 200, 60});
  p.Fill(Star(0.5f, 0.5f, 0.24f, 0.1f, 5), {190, 120, 20});
}

void DrawBadge(Painter& p) {
  p.Fill(Polygon({{0.12f, 0.1f}, {0.88f, 0.1f}, {0.88f, 0.55f}, {0.5f, 0.95f}, {0.12f, 0.55f}}),
         {120, 30, 40});
  p.Fill(Polygon({{0.2f, 0.17f}, {0.8f, 0.17f}, {0.8f, 0.52f}, {0.5f, 0.85f}, {0.2f, 0.52f}}),
         {200, 60, 60});
  p.Fill(Star(0.5f, 0.46f, 0.24f, 0.1f, 5), {255, 210, 0});
}

void DrawCoupon(Painter& p) {
  Inside ticket = Minus(Minus(RoundRect(0.04f, 0.22f, 0.96f, 0.78f, 0.06f), Circle(0.04f, 0.5f, 0.1f)),
                        Circle(0.96f, 0.5f, 0.1f));
  p.Fill(ticket, {240, 140, 30});
  p.Fill(Polygon({{0.42f, 0.36f}, {0.64f, 0.5f}, {0.42f, 0.64f}}), kWhite);
}

void DrawShovel(Painter& p) {
  p.Fill(Bar(0.78f, 0.12f, 0.42f, 0.56f, 0.1f), {150, 95, 50});
  p.Fill(Bar(0.7f, 0.06f, 0.88f, 0.22f, 0.1f), {150, 95, 50});
  p.Fill(Polygon({{0.36f, 0.48f}, {0.52f, 0.64f}, {0.3f, 0.92f}, {0.08f, 0.7f}}), {150, 160, 175});
}

void DrawPanel(Painter& p) {
  p.Fill(RoundRect(0, 0, 1, 1, 0.18f), kWhite);
}

void DrawCircle(Painter& p) {
  p.Fill(Circle(0.5f, 0.5f, 0.5f), kWhite);
}

struct IconDef {
  std::string_view name;
  void (*draw)(Painter&);
};

// Inline sprites 0 to 8 are the first nine, in that order.
constexpr std::array<IconDef, 11> kIcons{{
    {"money", DrawMoney},
    {"crystal", DrawCrystal},
    {"advert", DrawAdvert},
    {"parking", DrawParking},
    {"clock", DrawClock},
    {"coin", DrawCoin},
    {"badge", DrawBadge},
    {"coupon", DrawCoupon},
    {"shovel", DrawShovel},
    {"panel", DrawPanel},
    {"circle", DrawCircle},
}};
constexpr int kInlineSprites = 9;

}  // namespace

std::string_view Icons::ForInlineSprite(int index) {
  if (index < 0 || index >= kInlineSprites) return {};
  return kIcons[static_cast<std::size_t>(index)].name;
}

const std::vector<std::string_view>& Icons::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const IconDef& d : kIcons)
      out.push_back(d.name);
    return out;
  }();
  return names;
}

std::optional<Bitmap> Icons::Draw(std::string_view name, int size) {
  for (const IconDef& d : kIcons) {
    if (d.name != name) continue;
    Painter p(std::max(1, size));
    d.draw(p);
    return p.Take();
  }
  return std::nullopt;
}

}  // namespace engine
