#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl2/FontLibrary.h"
#include "engine/backend/sdl2/TextLayout.h"
#include "engine/math/Vec.h"
#include "engine/render/Icons.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class World;
class Label;
struct DrawItem;

// A piece of text the last frame drew, with the face it was set in.
struct DrawnText {
  std::string text;
  std::string family;
  FontScript script = FontScript::Latin;
  int missingGlyphs = 0;
  bool rightToLeft = false;
};

// A label the last frame drew on a screen canvas: its id, its text, its box and the extent of its
// text as laid out in the box, both in pixels from the box's lower-left corner.
struct DrawnLabel {
  std::string id;
  std::string text;
  Rect box;
  Rect textExtent;
};

// Draws one frame of the running game with an SDL renderer: the world's shapes through the main
// camera (at the screen's render scale), then every item of the interface's draw list with its
// clip and holes. Text layouts and the textures of text and icons are kept between frames and
// dropped some seconds after their last use.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // `screen` is the output size in pixels (Ui::screenSize()).
  void Draw(World& world, Vec2 screen);
  // The game as `camera` sees it, drawn off screen at width x height pixels with the interface
  // laid out for that size; what is on screen stays as it was. nullopt, with the reason, when no
  // target of that size can be made or read.
  std::optional<Bitmap> RenderCamera(World& world, const Camera& camera, int width, int height,
                                     std::string* error);

  // With recording on, drawnText() lists the text pieces of the last frame and drawnLabels()
  // its labels.
  void set_recordText(bool on) { recordText_ = on; }
  const std::vector<DrawnText>& drawnText() const { return drawnText_; }
  const std::vector<DrawnLabel>& drawnLabels() const { return drawnLabels_; }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int originX = 0, baseline = 0;  // a text's origin and baseline in its texture
    std::uint64_t lastUsed = 0;
  };
  struct LabelLayout {
    std::string text;
    float fontSize = 0, minScale = 1, scale = 0, width = 0, height = 0;
    bool bold = false, richText = true, wrap = true;
    int alignment = 0;
    float r = 0, g = 0, b = 0, a = 0;
    TextLayout layout;  // laid out in a rectangle at the origin
    std::uint64_t lastUsed = 0;
  };

  void DrawFrame(World& world, Vec2 screen, const Camera* camera, SDL_Texture* target);
  void DrawWorld(World& world, Vec2 screen);
  void DrawItem(const engine::DrawItem& item, World& world, Vec2 screen);
  void DrawImage(const engine::DrawItem& item, const Rect& rect);
  void DrawLabel(const engine::DrawItem& item, const Rect& rect, float scale);
  void DrawParticles(const engine::DrawItem& item);
  const TextLayout& LayoutOf(const Label& label, float width, float height, float scale);
  Cached* Icon(std::string_view name, int pixels);
  Cached* TextTexture(const TextPiece& piece);
  void Evict();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::uint64_t frame_ = 0;
  float screenHeight_ = 0;
  const Camera* camera_ = nullptr;  // the frame's camera
  SDL_Texture* target_ = nullptr;   // the frame's target; nullptr: the window
  SDL_Texture* worldTarget_ = nullptr;
  int worldTargetW_ = 0, worldTargetH_ = 0;
  std::map<std::pair<std::string, int>, Cached> icons_;
  std::unordered_map<std::string, Cached> texts_;
  std::unordered_map<const Label*, LabelLayout> layouts_;
  bool recordText_ = false;
  std::vector<DrawnText> drawnText_;
  std::vector<DrawnLabel> drawnLabels_;
};

}  // namespace engine
