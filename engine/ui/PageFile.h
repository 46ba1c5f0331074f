#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Color.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Object;
class ParticleSystem;
class World;

// A page of the interface as authored in a page file: a tree of elements, each with an id (its
// object's name), its rectangle and the parts it carries. The file format, one JSON object per
// element:
//
//   "id"        the element's name; unique among its siblings, no "/"           (required)
//   "active"    false to start hidden                                            (true)
//   "anchor"    a preset ("center", "top", "bottom-left", "stretch", "top-stretch", ...)
//               or [minX, minY, maxX, maxY]                                      ("center")
//   "pivot"     [x, y]                          (the preset's point; centre when stretched)
//   "pos"       [x, y] from the anchors                                          ([0, 0])
//   "size"      [w, h], added to the span between the anchors                    ([0, 0])
//   "image"     {"style", "sprite", "color": "#RRGGBB[AA]", "raycast"}
//   "label"     {"style", "text", "size", "color", "bold", "align", "rich", "wrap", "minScale",
//                "raycast", "sprites": [icon names its <sprite=N> tags show, by N]}
//   "button"    {"interactable"}
//   "slider"    {"min", "max", "value", "whole", "fill": child path}
//   "scroll"    {"content": child path, "vertical", "horizontal", "contentHeight"}
//   "mask"      {"inverted", "showGraphic"}
//   "layout"    {"type": "vertical"|"horizontal"|"grid", "spacing", "padding": [l, r, t, b],
//                "align", "expand", "cell": [w, h], "gridSpacing": [x, y], "columns"}
//   "animator"  {"states": [{"name", "length", "loop", "events": [{"time", "function"}]}]}
//   "particles" {"max", "burst", "rate", "duration", "loop", "lifetime", "speed", "size",
//                "color", "sprite"}
//   "canvas"    {"order", "reference": [w, h], "match", "world"}
//   "children"  [elements, in sibling order]
//
// "align" is one of "upper-left", "upper-center", "upper-right", "middle-left", "center",
// "middle-right", "lower-left", "lower-center", "lower-right". A label's "minScale" (above 0, at
// most 1; 1 unless given) is the smallest fraction of its size the window may set its text at to
// keep it inside its box. A "style" names an entry of the shared styles file whose values the
// element's own keys override.

struct ImageDef {
  std::string sprite;
  Color color = Color::White();
  bool raycast = true;
};

struct LabelDef {
  std::string text;
  float size = 36;
  Color color = Color::White();
  bool bold = false;
  Alignment align = Alignment::MiddleCenter;
  bool rich = true;
  bool wrap = true;
  float minScale = 1;
  bool raycast = false;
  std::vector<std::string> sprites;  // empty: the shared inline sprites
};

struct ButtonDef {
  bool interactable = true;
};

struct SliderDef {
  float min = 0, max = 1, value = 0;
  bool whole = false;
  std::string fill;  // path below the slider's element
};

struct ScrollDef {
  std::string content;  // path below the scroll view's element
  bool vertical = true, horizontal = false;
  float contentHeight = 0;
};

struct MaskDef {
  bool inverted = false;
  bool showGraphic = true;
};

struct LayoutDef {
  LayoutGroup::Kind kind = LayoutGroup::Kind::Vertical;
  float spacing = 0;
  LayoutGroup::Padding padding;
  Alignment align = Alignment::UpperLeft;
  bool expand = false;
  Vec2 cell{100, 100};
  Vec2 gridSpacing{};
  int columns = 0;
};

struct ParticlesDef {
  int max = 20, burst = 10;
  float rate = 0, duration = 1;
  bool loop = false;
  float lifetime = 1.5f, speed = 0, size = 40;
  Color color = Color::White();
  std::string sprite;
};

struct CanvasDef {
  int order = 0;
  Vec2 reference{1080, 1920};
  float match = 0.5f;
  bool world = false;
};

struct PageElement {
  std::string id;
  bool active = true;
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 pos{}, size{};
  std::optional<ImageDef> image;
  std::optional<LabelDef> label;
  std::optional<ButtonDef> button;
  std::optional<SliderDef> slider;
  std::optional<ScrollDef> scroll;
  std::optional<MaskDef> mask;
  std::optional<LayoutDef> layout;
  std::optional<std::vector<AnimatorState>> animator;
  std::optional<ParticlesDef> particles;
  std::optional<CanvasDef> canvas;
  std::vector<PageElement> children;

  // A descendant by its path of ids below this element ("Wallet/Para"); "" is this element.
  const PageElement* Find(std::string_view path) const;
};

struct PageFile {
  std::string file;  // as named in errors
  PageElement root;
  const PageElement* Find(std::string_view path) const { return root.Find(path); }
};

// Named defaults for labels and images, shared by every page file:
//   {"labels": {"name": {label keys}}, "images": {"name": {image keys}}}
struct PageStyles {
  std::map<std::string, LabelDef> labels;
  std::map<std::string, ImageDef> images;
};

std::optional<PageStyles> LoadPageStyles(const std::filesystem::path& file,
                                         const std::string& displayName, ContentErrors& errors);
// Reads and checks one page file; nullopt when it has errors (each naming the file and the
// element's id path).
std::optional<PageFile> LoadPageFile(const std::filesystem::path& file,
                                     const std::string& displayName, const PageStyles& styles,
                                     ContentErrors& errors);

// The particle keys of a page element, for other content files that declare particle effects.
ParticlesDef ReadParticlesDef(ContentNode node);
// Sets up a particle effect as the def says.
void ApplyParticlesDef(const ParticlesDef& def, ParticleSystem& effect);

// Creates the page's objects under `parent` (nullptr: at the scene root) with their
// RectTransform and parts, in sibling order, and returns the root object. Build it inside the
// world's build scope when components are to be filled before they wake.
Object* BuildPage(World& world, const PageFile& page, Object* parent);

}  // namespace engine
