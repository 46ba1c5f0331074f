/*
 * Draws a frame through SDL: first the world as the camera projects it, then the interface's draw
 * list in order. Draw and RenderCamera both go through DrawFrame, which sets the camera, target
 * and screen height that the other methods read. Positions are in pixels with y up, so drawing
 * code flips them against the target's height. Icons, text textures and label layouts are cached
 * between frames and stamped or keyed so that unchanged content is not rebuilt; Evict drops old
 * texts and layouts after a frame is drawn.
 */
#include "engine/backend/sdl2/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RectRegions.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// What shows where no world shape is drawn.
constexpr SDL_Color kBackground{52, 60, 46, 255};
// Text textures unused for more than this many frames are destroyed; captures count as frames too.
constexpr std::uint64_t kKeepFrames = 600;

// Clamps before scaling, since a value beyond 0 to 1 would wrap in eight bits; 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// A button that cannot be pressed shows its image greyed and dimmed.
Color AsDrawn(const Image& image) {
  // Pulls the colour 70% of the way to its grey, then darkens it to 70%: pure red has grey 0.3 and
  // becomes about (0.36, 0.15, 0.15). Alpha is kept.
  const Button* b = image.GetComponent<Button>();
  if (!b || b->interactable) return image.color;
  const Color c = image.color;
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  auto dim = [grey](float v) { return (grey + (v - grey) * 0.3f) * 0.7f; };
  return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

// Icons are kept at a few sizes and scaled down smoothly.
int IconPixels(float wanted) {
  // Doubles from 16 to at most 256, so an icon has five possible cached sizes: 70 wanted pixels
  // give 128, and 300 give 256, which is then stretched.
  int p = 16;
  while (p < wanted && p < 256)
    p *= 2;
  return p;
}

// Rectangle of canvas units of an element, in pixels, as the draw list gives it.
Rect PixelRect(const Object& o, float scale) {
  const RectTransform* rt = o.GetComponent<RectTransform>();
  if (!rt) return {};
  Rect r = rt->rect();
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace

// The renderer and the fonts are borrowed, so both must stay alive while this object draws.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Must run before the SDL renderer is destroyed, because SDL frees a renderer's textures along
// with it and these pointers would then dangle.
SdlRenderer::~SdlRenderer() {
  for (auto& [k, c] : icons_)
    SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : texts_)
    SDL_DestroyTexture(c.texture);
  if (worldTarget_) SDL_DestroyTexture(worldTarget_);
}

void SdlRenderer::Draw(World& world, Vec2 screen) {
  DrawFrame(world, screen, Camera::main(world), nullptr);
}

// Draws one frame into a temporary texture and reads it back. The interface's screen size is
// changed for the duration and restored on both the successful and the failed read. On failure the
// result is empty and `error`, if given, says why.
std::optional<Bitmap> SdlRenderer::RenderCamera(World& world, const Camera& camera, int width,
                                                int height, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Bitmap> {
    if (error) *error = why + ": " + SDL_GetError();
    return std::nullopt;
  };
  if (width <= 0 || height <= 0) {
    if (error) *error = "a capture needs a width and a height above 0";
    return std::nullopt;
  }
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target)
    return fail("no render target of " + std::to_string(width) + " x " + std::to_string(height));
  // The interface is laid out for the capture's size, then again for the screen's.
  const Vec2 screen = Ui::screenSize();
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  Ui::SetScreenSize(size);
  Ui::Refresh(world);
  DrawFrame(world, size, &camera, target);
  Bitmap out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // Reads from the current render target, so this has to come before the target is set back to the
  // window. The result is checked only after the cleanup below, so a failed read leaves no texture
  // or changed screen size behind.
  const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888,
                                        out.rgba.data(), width * 4);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  Ui::SetScreenSize(screen);
  Ui::Refresh(world);
  if (read != 0) return fail("the capture could not be read back");
  // Alpha is the fourth byte of each pixel here; setting it to 255 makes the capture opaque.
  for (std::size_t i = 3; i < out.rgba.size(); i += 4)
    out.rgba[i] = 255;
  return out;
}

// Sets the state that the drawing methods share, so it must be filled in before any of them runs.
// A null `target` means the window, and a null `camera` leaves the background without a world. The
// text records are cleared first and so describe the latest frame, which may be a capture.
void SdlRenderer::DrawFrame(World& world, Vec2 screen, const Camera* camera, SDL_Texture* target) {
  ++frame_;
  screenHeight_ = screen.y;
  camera_ = camera;
  target_ = target;
  drawnText_.clear();
  drawnLabels_.clear();
  SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  DrawWorld(world, screen);
  // Items are painted in list order, later ones over earlier ones.
  for (const engine::DrawItem& item : Ui::drawList())
    DrawItem(item, world, screen);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Eviction waits until drawing is over, when no texture or layout from the caches is in use any
  // more.
  if (frame_ % 120 == 0) Evict();
}

// Projects the world into pieces and paints them in the order given, either straight into the
// frame's target or, at a lower render scale, into a smaller texture that is stretched over it
// afterwards.
void SdlRenderer::DrawWorld(World& world, Vec2 screen) {
  const Camera* cam = camera_;
  if (!cam) return;
  // The render scale lowers the resolution of the world only; the interface stays sharp.
  const float scale = std::clamp(Screen::renderScale(), 0.25f, 1.f);
  // At least one pixel each way, since a texture cannot have a zero side; 1080 at scale 0.5 gives
  // 540.
  const int w = std::max(1, static_cast<int>(std::lround(screen.x * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(screen.y * scale)));
  const bool scaled = scale < 0.999f;
  if (scaled) {
    // The smaller texture is kept between frames and made anew when its size changes. If it could
    // not be made, the pointer is null and the next frame tries again.
    if (!worldTarget_ || worldTargetW_ != w || worldTargetH_ != h) {
      if (worldTarget_) SDL_DestroyTexture(worldTarget_);
      worldTarget_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
      worldTargetW_ = w;
      worldTargetH_ = h;
    }
    // Without the smaller target the world is left out for this frame and the interface is still
    // drawn over the background.
    if (!worldTarget_ || SDL_SetRenderTarget(renderer_, worldTarget_) != 0) return;
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_);
  }
  const float f = scaled ? scale : 1;
  const float targetH = scaled ? static_cast<float>(h) : screen.y;
  // Scales to the target and turns y over: on a target 600 high at full scale, y 100 lands at row
  // 500.
  auto vertex = [&](Vec2 p, SDL_Color c) {
    return SDL_Vertex{{p.x * f, targetH - p.y * f}, c, {0, 0}};
  };

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Polygons gather into one draw call. The batch has to be flushed before an icon is drawn, or
  // polygons that come before it in the list would be painted over it.
  auto flush = [&] {
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
  };
  for (const WorldPiece& piece : ProjectWorld(world, *cam, screen)) {
    if (!piece.icon.empty()) {
      flush();
      const Rect& r = piece.iconRect;
      if (Cached* icon = Icon(piece.icon, IconPixels(std::max(r.width, r.height) * f))) {
        SDL_Color c = ToSdl(piece.color);
        // Colour and alpha modulation stay on the shared cached texture, so they are set before
        // each use.
        SDL_SetTextureColorMod(icon->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(icon->texture, c.a);
        SDL_FRect dst{r.x * f, targetH - r.yMax() * f, r.width * f, r.height * f};
        SDL_RenderCopyF(renderer_, icon->texture, nullptr, &dst);
      }
      continue;
    }
    const int first = static_cast<int>(vertices.size());
    const SDL_Color c = ToSdl(piece.color);
    for (Vec2 p : piece.points)
      vertices.push_back(vertex(p, c));
    // Splits the outline into a fan around its first point, which is right for convex shapes: five
    // points give triangles 0-1-2, 0-2-3 and 0-3-4. Fewer than three points add no triangle.
    for (int i = 1; i + 1 < static_cast<int>(piece.points.size()); ++i) {
      indices.push_back(first);
      indices.push_back(first + i);
      indices.push_back(first + i + 1);
    }
  }
  flush();
  if (scaled) {
    // Back to the frame's own target, which may be a capture's texture, and stretch the world over
    // all of it before the interface is drawn.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderCopy(renderer_, worldTarget_, nullptr, nullptr);
  }
}

// Settles where the item goes and what may cover it, then draws it once per visible region. Items
// on world canvases are placed by the camera, and images drawn outside their mask get their clip
// and holes worked out again from the masks above them.
void SdlRenderer::DrawItem(const engine::DrawItem& item, World& world, Vec2 screen) {
  Rect rect = item.rect;
  Rect clip = item.clip;
  std::vector<Rect> holes = item.holes;
  float scale = item.scale;

  if (item.worldSpace) {
    // A canvas standing in the world faces the camera; the text and images in it are drawn
    // upright at the size the camera shows them.
    const Camera* cam = camera_;
    if (!cam || !item.canvas || !cam->Sees(item.canvas->gameObject()->layer())) return;
    float unit = 1;
    auto placed = ProjectWorldCanvas(*cam, item.canvas->transform(), rect, screen, &unit);
    if (!placed) return;
    rect = *placed;
    // The clip and holes were given for the item's old rectangle and do not fit the projected one,
    // so they are dropped. `unit` takes the place of the canvas scale for sizing the text.
    clip = Rect::Everything();
    holes.clear();
    scale = unit;
  } else if (item.kind == engine::DrawItem::Kind::Image && item.image &&
             item.image->drawOutsideMask && item.object) {
    // Outside the nearest mask: that mask's rectangle becomes a hole, the masks above it still
    // clip.
    const Object* maskObject = nullptr;
    // The search starts at the parent, so a mask on the object itself does not count; disabled and
    // inverted masks are passed over.
    for (const Object* o = item.object->parent(); o; o = o->parent()) {
      const Mask* m = o->GetComponent<Mask>();
      if (m && m->enabled() && !m->inverted) {
        maskObject = o;
        break;
      }
    }
    if (maskObject) {
      const Rect hole = PixelRect(*maskObject, scale);
      // The clip is built again from the outer masks only. With an outer mask from 0 to 400 and
      // the nearest from 100 to 300, the image may show from 0 to 100 and from 300 to 400.
      clip = Rect::Everything();
      for (const Object* o = maskObject->parent(); o; o = o->parent()) {
        const Mask* m = o->GetComponent<Mask>();
        if (m && m->enabled() && !m->inverted) clip = clip.Intersect(PixelRect(*o, scale));
      }
      holes.push_back(hole);
    }
  }

  // Particles can be anywhere on the screen. Other items get a margin of their own size on each
  // side: a box from 100 to 150 is allowed 50 to 200.
  const Rect bounds = item.kind == engine::DrawItem::Kind::Particles
                          ? Rect{0, 0, screen.x, screen.y}
                          : Rect{rect.x - rect.width, rect.y - rect.height, rect.width * 3,
                                 rect.height * 3};  // text may spill out of its box
  // SDL has a single clip rectangle and cannot cut holes, so the visible area is split into
  // rectangles and the whole item is drawn again under each one's clip.
  for (const Rect& region :
       VisibleRegions(bounds, clip.Intersect({0, 0, screen.x, screen.y}), holes)) {
    const bool whole = holes.empty() && clip == Rect::Everything();
    if (whole) {
      SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
      // Rounded outwards so that partly covered edge pixels are kept: 10.4 to 20.2 becomes 10 to
      // 21. The upper edge in y-up pixels gives the first row.
      int x0 = static_cast<int>(std::floor(region.x));
      int y0 = static_cast<int>(std::floor(screen.y - region.yMax()));
      int x1 = static_cast<int>(std::ceil(region.xMax()));
      int y1 = static_cast<int>(std::ceil(screen.y - region.y));
      SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderSetClipRect(renderer_, &r);
    }
    switch (item.kind) {
      case engine::DrawItem::Kind::Image:
        if (item.image) DrawImage(item, rect);
        break;
      case engine::DrawItem::Kind::Label:
        if (item.label) DrawLabel(item, rect, scale);
        break;
      case engine::DrawItem::Kind::Particles:
        if (item.particles) DrawParticles(item);
        break;
    }
    // Nothing was clipped, so one pass drew everything; another would blend translucent pixels
    // twice.
    if (whole) break;
  }
}

// Chooses between four ways of drawing: a plain fill when there is no usable sprite, nine slices,
// one stretched copy, or repeated tiles.
void SdlRenderer::DrawImage(const engine::DrawItem& item, const Rect& rect) {
  const Image& image = *item.image;
  const SDL_Color c = ToSdl(AsDrawn(image));
  if (c.a == 0 || rect.width <= 0 || rect.height <= 0) return;
  Cached* icon = image.sprite.empty()
                     ? nullptr
                     : Icon(image.sprite, IconPixels(std::max(rect.width, rect.height)));
  // Also reached when a sprite is named but has no texture, so the element still shows as a
  // coloured box.
  if (!icon) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_SetTextureColorMod(icon->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(icon->texture, c.a);
  const Rect& uv = image.uvRect;
  const float border = Icons::SliceBorder(image.sprite);
  // Slicing applies only to the full texture rectangle; any other one goes on to the stretching or
  // tiling below.
  if (border > 0 && uv == Rect{0, 0, 1, 1}) {
    // Nine slices: the corners keep their size, the edges and the middle stretch.
    const int tb = static_cast<int>(std::lround(border * icon->width));
    // The drawn border is a fraction of the shorter side, at most half of it so that opposite
    // corners cannot overlap. A border of 0.25 on a 128 pixel icon cuts at 32 and 96; in a 200 x
    // 80 rectangle it is drawn 20 pixels wide.
    const float db = std::min(border * std::min(rect.width, rect.height) * 1.0f,
                              std::min(rect.width, rect.height) / 2);
    const int src[4] = {0, tb, icon->width - tb, icon->width};
    const float dx[4] = {rect.x, rect.x + db, rect.xMax() - db, rect.xMax()};
    const float top = screenHeight_ - rect.yMax();
    const float dy[4] = {top, top + db, top + rect.height - db, top + rect.height};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        SDL_Rect s{src[i], src[j], src[i + 1] - src[i], src[j + 1] - src[j]};
        SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
        // A border of half the icon leaves no middle, so empty slices are skipped.
        if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0)
          SDL_RenderCopyF(renderer_, icon->texture, &s, &d);
      }
    }
    return;
  }
  // An empty or negative texture rectangle is also drawn as one full copy, which keeps the
  // divisions below away from zero.
  if (uv == Rect{0, 0, 1, 1} || uv.width <= 0 || uv.height <= 0) {
    SDL_FRect dst{rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
    SDL_RenderCopyF(renderer_, icon->texture, nullptr, &dst);
    return;
  }
  // A repeating sprite: one copy per whole tile the texture rectangle crosses.
  const float tileW = rect.width / uv.width, tileH = rect.height / uv.height;
  // Tiles start at whole numbers and are cut to the texture rectangle. With x 0.5 and width 2 over
  // 200 pixels, a tile is 100 pixels wide and the pieces are 50, 100 and 50 pixels.
  const float startU = std::floor(uv.x), startV = std::floor(uv.y);
  for (float v = startV; v < uv.y + uv.height; v += 1) {
    for (float u = startU; u < uv.x + uv.width; u += 1) {
      float u0 = std::max(u, uv.x), u1 = std::min(u + 1, uv.x + uv.width);
      float v0 = std::max(v, uv.y), v1 = std::min(v + 1, uv.y + uv.height);
      if (u1 <= u0 || v1 <= v0) continue;
      const float size = static_cast<float>(icon->width);
      // v runs upwards but texture rows run downwards, so the source starts at the distance of
      // `v1` from the tile's top: a tile cut at a quarter of its height starts at 0.75 of the
      // rows. The source keeps at least one pixel each way.
      SDL_Rect src{static_cast<int>((u0 - u) * size), static_cast<int>((1 - (v1 - v)) * size),
                   std::max(1, static_cast<int>((u1 - u0) * size)),
                   std::max(1, static_cast<int>((v1 - v0) * size))};
      float x = rect.x + (u0 - uv.x) * tileW;
      float y = rect.y + (v0 - uv.y) * tileH;
      SDL_FRect dst{x, screenHeight_ - (y + (v1 - v0) * tileH), (u1 - u0) * tileW,
                    (v1 - v0) * tileH};
      SDL_RenderCopyF(renderer_, icon->texture, &src, &dst);
    }
  }
}

// Returns the label's cached layout, fitted again only when something it depends on has changed.
// The reference points into the cache and must not be kept past the frame.
const TextLayout& SdlRenderer::LayoutOf(const Label& label, float width, float height,
                                        float scale) {
  LabelLayout& l = layouts_[&label];
  // A `lastUsed` of 0 marks an entry just created, since the frame count is raised before drawing.
  // Anything new that affects the fitting must be both compared here and stored below, or labels
  // would keep outdated layouts. Colour counts because the pieces carry their own.
  const bool same = l.lastUsed != 0 && l.text == label.text && l.fontSize == label.fontSize &&
                    l.minScale == label.minScale && l.scale == scale && l.width == width &&
                    l.height == height && l.bold == label.bold && l.richText == label.richText &&
                    l.wrap == label.wrap && l.alignment == static_cast<int>(label.alignment) &&
                    l.r == label.color.r && l.g == label.color.g && l.b == label.color.b &&
                    l.a == label.color.a;
  if (!same) {
    l.text = label.text;
    l.fontSize = label.fontSize;
    l.minScale = label.minScale;
    l.scale = scale;
    l.width = width;
    l.height = height;
    l.bold = label.bold;
    l.richText = label.richText;
    l.wrap = label.wrap;
    l.alignment = static_cast<int>(label.alignment);
    l.r = label.color.r;
    l.g = label.color.g;
    l.b = label.color.b;
    l.a = label.color.a;
    // Fitted in a box at the origin, so a label that only moves keeps its layout; DrawLabel adds
    // the position.
    l.layout = FitText(label.runs(), scale, {0, 0, width, height}, label.alignment, label.wrap,
                       label.minScale, fonts_);
  }
  l.lastUsed = frame_;
  return l.layout;
}

void SdlRenderer::DrawLabel(const engine::DrawItem& item, const Rect& rect, float scale) {
  const Label& label = *item.label;
  if (label.text.empty()) return;
  const TextLayout& layout = LayoutOf(label, rect.width, rect.height, scale);
  // Labels standing in the world (price tags, speech bubbles) may spill out of their boxes.
  if (recordText_ && !item.worldSpace && !layout.pieces.empty()) {
    // Grows the first piece's rectangle to enclose the others, relative to the label's box, so the
    // record shows whether the text stays inside it.
    Rect extent = layout.pieces.front().rect;
    for (const TextPiece& p : layout.pieces) {
      const float x0 = std::min(extent.x, p.rect.x), y0 = std::min(extent.y, p.rect.y);
      const float x1 = std::max(extent.xMax(), p.rect.xMax());
      const float y1 = std::max(extent.yMax(), p.rect.yMax());
      extent = {x0, y0, x1 - x0, y1 - y0};
    }
    drawnLabels_.push_back(
        {Ui::IdOf(*item.object), label.text, {0, 0, rect.width, rect.height}, extent});
  }
  for (const TextPiece& p : layout.pieces) {
    const SDL_Color c = ToSdl(p.color);
    SDL_FRect dst{rect.x + p.rect.x, screenHeight_ - (rect.y + p.rect.yMax()), 0, 0};
    if (p.sprite >= 0) {
      std::string_view name = label.InlineSprite(p.sprite);
      Cached* icon = name.empty() ? nullptr : Icon(name, IconPixels(p.rect.height));
      if (!icon) continue;
      // Inline sprites keep their own colours and take only the text's alpha. White resets any
      // tint left by an earlier use of the shared texture.
      SDL_SetTextureColorMod(icon->texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(icon->texture, c.a);
      float side = p.pixelSize * 1.f;
      dst = {rect.x + p.rect.x, screenHeight_ - (rect.y + p.rect.y + side), side, side};
      SDL_RenderCopyF(renderer_, icon->texture, nullptr, &dst);
      continue;
    }
    Cached* text = TextTexture(p);
    // Recorded before the texture is checked, so text that could not be drawn is still listed with
    // its missing glyphs.
    if (recordText_) {
      drawnText_.push_back(
          {p.text, fonts_.family(p.script), p.script, p.missingGlyphs, p.rightToLeft});
    }
    if (!text) continue;
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    // Whole pixels, so that the glyphs keep the places they were drawn at in the texture.
    const float baseline = std::round(screenHeight_ - (rect.y + p.baseline));
    // Moves the image so that its origin, not its left edge, sits at the pen's start: with the
    // text at 50 and an `originX` of 2 the copy starts at 48. The baseline works the same way
    // vertically.
    dst.x = std::round(rect.x + p.rect.x) - static_cast<float>(text->originX);
    dst.y = baseline - static_cast<float>(text->baseline);
    dst.w = static_cast<float>(text->width);
    dst.h = static_cast<float>(text->height);
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &dst);
  }
}

void SdlRenderer::DrawParticles(const engine::DrawItem& item) {
  const ParticleSystem& ps = *item.particles;
  // One icon size, taken from the starting size, serves the whole system; particles of other sizes
  // scale it.
  Cached* icon =
      ps.sprite.empty() ? nullptr : Icon(ps.sprite, IconPixels(ps.startSize * item.scale));
  for (const Particle& p : ps.particles()) {
    const float size = p.size * item.scale;
    const SDL_Color c = ToSdl(p.color);
    // Centres the square on the particle: at x 100, size 8 and scale 2 it spans 192 to 208.
    SDL_FRect dst{p.position.x * item.scale - size / 2,
                  screenHeight_ - (p.position.y * item.scale + size / 2), size, size};
    if (icon) {
      SDL_SetTextureColorMod(icon->texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(icon->texture, c.a);
      SDL_RenderCopyF(renderer_, icon->texture, nullptr, &dst);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
    }
  }
}

// Finds or makes the texture of an icon at one size. Failures are stored too, with a null texture,
// so a missing icon is warned about once per name and size rather than in every frame. Evict
// leaves icons alone; they stay until the destructor.
SdlRenderer::Cached* SdlRenderer::Icon(std::string_view name, int pixels) {
  auto key = std::make_pair(std::string(name), pixels);
  auto it = icons_.find(key);
  if (it == icons_.end()) {
    Cached c;
    if (auto bmp = Icons::Draw(name, pixels)) {
      // The surface borrows the bitmap's pixels, so the texture has to be made from it while `bmp`
      // is alive.
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
          bmp->rgba.data(), bmp->width, bmp->height, 32, bmp->width * 4, SDL_PIXELFORMAT_ABGR8888);
      if (s) {
        c.texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
      }
      if (c.texture) {
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        c.width = bmp->width;
        c.height = bmp->height;
      }
    } else {
      Log::Warning("no icon named \"" + std::string(name) + "\"; drawing a plain rectangle");
    }
    it = icons_.emplace(std::move(key), c).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

// Finds or draws the texture of one text piece. A face that cannot be had, or an empty image, is
// stored as a null texture and not tried again until the entry is evicted.
SdlRenderer::Cached* SdlRenderer::TextTexture(const TextPiece& p) {
  // The key holds what the piece's look depends on except colour, which is applied when drawing.
  // Regular 24 pixel text "5" of script 0, left to right, gives "0r24>5"; the direction mark keeps
  // the size apart from digits in the text.
  std::string key = std::to_string(static_cast<int>(p.script)) + (p.bold ? "b" : "r") +
                    std::to_string(p.pixelSize) + (p.rightToLeft ? "<" : ">") + p.text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Cached c;
    const FontFace* face = fonts_.Get(p.script, p.bold, p.pixelSize);
    const GlyphImage image = face ? DrawGlyphs(*face, p.glyphs) : GlyphImage{};
    // Drawn white; each use tints it with its colour.
    SDL_Surface* s = image.width > 0 && image.height > 0
                         ? SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888)
                         : nullptr;
    if (s) {
      for (int y = 0; y < image.height; ++y) {
        // Rows are found by `pitch`, which may be more than four bytes times the width.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < image.width; ++x) {
          const Uint32 a = image.coverage[static_cast<std::size_t>(y * image.width + x)];
          // Coverage becomes the alpha of a white pixel: 128 gives 0x80FFFFFF.
          row[x] = (a << 24) | 0xFFFFFFu;
        }
      }
      c.texture = SDL_CreateTextureFromSurface(renderer_, s);
      c.width = image.width;
      c.height = image.height;
      c.originX = image.originX;
      c.baseline = image.baseline;
      SDL_FreeSurface(s);
      if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(std::move(key), c).first;
  }
  // Stamped on every request, which keeps texts still in use from being evicted.
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

// Runs every 120 frames, so an entry outlives its limit until the next check: a text last used in
// frame 100 passes 600 idle frames after frame 700 and is destroyed in frame 720.
void SdlRenderer::Evict() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  // A layout depends only on what it was made from, so one found again under the address of a
  // new label is still right; unused ones are dropped to keep the table small.
  std::erase_if(layouts_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > 120; });
}

}  // namespace engine
