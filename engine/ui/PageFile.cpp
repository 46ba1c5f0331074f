/*
 * Turns JSON page files into checked trees of PageElement, and those trees into live objects with
 * components. Loading and building are separate steps: LoadPageStyles gives the named defaults,
 * LoadPageFile reads a page against them through Reader, and BuildPage creates the objects from
 * the result without going back to the JSON. Problems are gathered in a shared ContentErrors while
 * reading goes on with fallback values, so one run can report many of them. A file that added an
 * error yields nullopt, which keeps those fallbacks from reaching a built page.
 */
#include "engine/ui/PageFile.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// A named anchor preset: the two anchor corners, with y running upward (1 is the top), and the
// pivot used when the element gives none. Where min equals max on an axis the element hangs from a
// point; where they differ it spans that stretch, and its size is added to it.
struct Anchor {
  const char* name;
  Vec2 min, max, pivot;
};

// The pivots lie on the edge or corner the preset names, so an element anchored "top" at pos [0,
// 0] has its upper edge on the parent's upper edge rather than straddling it.
constexpr Anchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"left-stretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"right-stretch", {1, 0}, {1, 1}, {1, 0.5f}},
};

struct AlignName {
  const char* name;
  Alignment value;
};

// The middle one is plain "center", so "middle-center" is reported as an unknown alignment.
constexpr AlignName kAligns[] = {
    {"upper-left", Alignment::UpperLeft},   {"upper-center", Alignment::UpperCenter},
    {"upper-right", Alignment::UpperRight}, {"middle-left", Alignment::MiddleLeft},
    {"center", Alignment::MiddleCenter},    {"middle-right", Alignment::MiddleRight},
    {"lower-left", Alignment::LowerLeft},   {"lower-center", Alignment::LowerCenter},
    {"lower-right", Alignment::LowerRight},
};

// Reads a pair of numbers. Both a missing key and a malformed one give the fallback, but the
// malformed one is also reported, which fails the load.
Vec2 ReadVec2(ContentNode& n, std::string_view key, Vec2 fallback) {
  if (!n.Has(key)) {
    n.Number(key, 0);  // marks the key as read
    return fallback;
  }
  std::vector<double> v = n.NumberArray(key);
  if (v.size() != 2) {
    n.Error(key, "must be [x, y]");
    return fallback;
  }
  return {static_cast<float>(v[0]), static_cast<float>(v[1])};
}

Color ReadColor(ContentNode& n, std::string_view key, Color fallback) {
  // The comma expression reads the absent key just to mark it as read, drops that result and
  // returns the fallback.
  if (!n.Has(key)) return (n.String(key, ""), fallback);
  std::string text = n.String(key);
  auto c = ParseHexColor(text);
  if (!c) {
    n.Error(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
    return fallback;
  }
  return *c;
}

Alignment ReadAlign(ContentNode& n, std::string_view key, Alignment fallback) {
  if (!n.Has(key)) return (n.String(key, ""), fallback);
  std::string text = n.String(key);
  // The match is exact, including case and hyphens.
  for (const auto& a : kAligns) {
    if (text == a.name) return a.value;
  }
  n.Error(key, "names no alignment \"" + text + "\"");
  return fallback;
}

// Overlays the node's keys on the values already in `l`, which serve as the fallbacks. That lets
// one function read both a style entry, starting from the defaults of LabelDef, and an element's
// label, starting from a copy of its style.
void ReadLabelKeys(ContentNode& n, LabelDef& l) {
  l.text = n.String("text", l.text);
  l.size = n.Float("size", l.size);
  l.color = ReadColor(n, "color", l.color);
  l.bold = n.Bool("bold", l.bold);
  l.align = ReadAlign(n, "align", l.align);
  l.rich = n.Bool("rich", l.rich);
  l.wrap = n.Bool("wrap", l.wrap);
  l.minScale = n.Float("minScale", l.minScale);
  l.raycast = n.Bool("raycast", l.raycast);
  // A given list replaces the style's list as a whole; the two are not merged, since the position
  // in the list is the N of a <sprite=N> tag.
  if (n.Has("sprites")) l.sprites = n.StringArray("sprites");
  // These look at the merged result, so they cover a value that came from `l` as well as one given
  // here.
  n.Check(l.size > 0, "size", "must be above 0");
  n.Check(l.minScale > 0 && l.minScale <= 1, "minScale", "must be above 0 and at most 1");
}

void ReadImageKeys(ContentNode& n, ImageDef& i) {
  i.sprite = n.String("sprite", i.sprite);
  i.color = ReadColor(n, "color", i.color);
  i.raycast = n.Bool("raycast", i.raycast);
}

// Gives the starting values for a label or image: a copy of the style it names, or the type's
// defaults when it names none. Being a copy, it can be overridden by the element without changing
// the style for others. An unknown name is reported and the defaults are used, so the remaining
// keys still get read.
template <class T>
T Styled(ContentNode& n, const std::map<std::string, T>& styles) {
  T value{};
  if (!n.Has("style")) return (n.String("style", ""), value);
  std::string name = n.String("style");
  auto it = styles.find(name);
  if (it == styles.end()) {
    n.Error("style", "names no style \"" + name + "\"");
    return value;
  }
  return it->second;
}

// Reads the animator's states in file order, which is also the order in which Build adds them.
std::vector<AnimatorState> ReadAnimator(ContentNode n) {
  std::vector<AnimatorState> states;
  std::set<std::string> names;
  for (ContentNode s : n.Array("states")) {
    AnimatorState st;
    st.name = s.String("name");
    st.length = s.Float("length");
    st.loop = s.Bool("loop", false);
    s.Check(!st.name.empty(), "name", "must not be empty");
    // insert() reports false in `second` when the name was already there, so the second state of a
    // name gets the error.
    s.Check(names.insert(st.name).second, "name", "repeats the state \"" + st.name + "\"");
    s.Check(st.length >= 0, "length", "must not be negative");
    for (ContentNode e : s.Array("events", true)) {
      AnimationEvent ev{e.Float("time"), e.String("function")};
      // Both ends are allowed: with a length of 2, events at 0 and at 2 pass and one at 2.5 is
      // reported. The length must therefore be read before the events.
      e.Check(ev.time >= 0 && ev.time <= st.length, "time", "must lie within the state's length");
      e.Check(!ev.function.empty(), "function", "must not be empty");
      e.Finish();
      st.events.push_back(std::move(ev));
    }
    s.Finish();
    states.push_back(std::move(st));
  }
  n.Finish();
  return states;
}

// Reads one page file's element tree. It holds references to the file name, styles and error list,
// so these must outlive it; the elements it returns are self-contained copies.
class Reader {
 public:
  Reader(const std::string& file, const PageStyles& styles, ContentErrors& errors)
      : file_(file), styles_(styles), errors_(errors) {}

  // Reads one element with its parts, then recurses into its children, and last checks the paths
  // that point at them.
  PageElement Element(const nlohmann::json& raw, const std::string& parentPath, std::size_t index) {
    // Errors name the element by its id path, or by its place while the id is unreadable.
    std::string id = raw.is_object() && raw.contains("id") && raw["id"].is_string()
                         ? raw["id"].get<std::string>()
                         : "[" + std::to_string(index) + "]";
    std::string path = parentPath.empty() ? id : parentPath + "/" + id;
    ContentNode n(raw, file_, path, errors_);
    if (!raw.is_object()) {
      n.Error("must be an object");
      // Nothing can be read from a non-object, so an empty element stands in for it and its
      // siblings are still read.
      return {};
    }
    PageElement e;
    e.id = n.String("id");
    n.Check(!e.id.empty(), "id", "must not be empty");
    n.Check(e.id.find('/') == std::string::npos, "id", "must not contain \"/\"");
    e.active = n.Bool("active", true);
    ReadAnchor(n, e);
    e.pos = ReadVec2(n, "pos", {});
    e.size = ReadVec2(n, "size", {});

    if (n.Has("image")) {
      ContentNode c = n.Child("image");
      // The style has to be taken before the element's own keys are read, or it would overwrite
      // them.
      ImageDef i = Styled(c, styles_.images);
      ReadImageKeys(c, i);
      c.Finish();
      e.image = i;
    }
    if (n.Has("label")) {
      ContentNode c = n.Child("label");
      LabelDef l = Styled(c, styles_.labels);
      ReadLabelKeys(c, l);
      c.Finish();
      e.label = l;
    }
    if (n.Has("button")) {
      ContentNode c = n.Child("button");
      e.button = ButtonDef{c.Bool("interactable", true)};
      c.Finish();
    }
    if (n.Has("slider")) {
      ContentNode c = n.Child("slider");
      SliderDef s;
      s.min = c.Float("min", 0);
      s.max = c.Float("max", 1);
      // The fallback is the minimum just read, not 0: a slider with min 5 and no value starts at
      // 5.
      s.value = c.Float("value", s.min);
      s.whole = c.Bool("whole", false);
      s.fill = c.String("fill", "");
      c.Check(s.max >= s.min, "max", "must not be below min");
      c.Finish();
      e.slider = s;
    }
    if (n.Has("scroll")) {
      ContentNode c = n.Child("scroll");
      ScrollDef s;
      s.content = c.String("content");
      s.vertical = c.Bool("vertical", true);
      s.horizontal = c.Bool("horizontal", false);
      s.contentHeight = c.Float("contentHeight", 0);
      c.Finish();
      e.scroll = s;
    }
    if (n.Has("mask")) {
      ContentNode c = n.Child("mask");
      e.mask = MaskDef{c.Bool("inverted", false), c.Bool("showGraphic", true)};
      c.Finish();
    }
    if (n.Has("layout")) e.layout = Layout(n.Child("layout"));
    if (n.Has("animator")) e.animator = ReadAnimator(n.Child("animator"));
    if (n.Has("particles")) e.particles = ReadParticlesDef(n.Child("particles"));
    if (n.Has("canvas")) {
      ContentNode c = n.Child("canvas");
      CanvasDef s;
      s.order = c.Int("order", 0);
      s.reference = ReadVec2(c, "reference", s.reference);
      s.match = c.Float("match", s.match);
      s.world = c.Bool("world", false);
      c.Check(s.reference.x > 0 && s.reference.y > 0, "reference", "must be positive");
      c.Check(s.match >= 0 && s.match <= 1, "match", "must lie between 0 and 1");
      c.Finish();
      e.canvas = s;
    }

    std::set<std::string> ids;
    if (n.Has("children")) {
      // Indexing a const JSON value with a missing key is undefined in nlohmann::json, so this
      // relies on the Has check above. The raw list is walked because Element makes its own node,
      // named by the child's id path.
      const nlohmann::json& list = raw["children"];
      n.Array("children", true);  // marks the key as read
      if (list.is_array()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
          PageElement child = Element(list[i], path, i);
          // Empty ids are left out here: they have their own error already, and two of them would
          // otherwise be reported again as repeats. A repeated id matters because Find stops at
          // the first match, leaving the later sibling out of reach.
          if (!child.id.empty() && !ids.insert(child.id).second)
            errors_.Add(file_, path + "/" + child.id,
                        "repeats the id \"" + child.id + "\" among its siblings");
          e.children.push_back(std::move(child));
        }
      }
    }
    // Find walks e.children, so these checks have to follow the loop above. An empty fill is
    // allowed and means the slider has no fill element.
    if (e.slider && !e.slider->fill.empty() && !e.Find(e.slider->fill))
      n.Error("slider.fill", "names no element \"" + e.slider->fill + "\" below this one");
    if (e.scroll && !e.Find(e.scroll->content))
      n.Error("scroll.content", "names no element \"" + e.scroll->content + "\" below this one");
    // Find("") returns the element itself, so an empty content path passes the check above and
    // needs one of its own.
    if (e.scroll && e.scroll->content.empty()) n.Error("scroll.content", "must name a child");
    n.Finish();
    return e;
  }

 private:
  // Sets the anchors from a preset name or four numbers, and the pivot along with them. An
  // explicit "pivot" wins over the preset's; without a preset the pivot falls back to the centre.
  // "top" alone gives anchors and pivot of (0.5, 1), while [0.5, 1, 0.5, 1] gives the same anchors
  // with pivot (0.5, 0.5).
  void ReadAnchor(ContentNode& n, PageElement& e) {
    bool pivotFromPreset = false;
    Vec2 presetPivot{0.5f, 0.5f};
    if (n.Has("anchor")) {
      const nlohmann::json& a = n.raw()["anchor"];
      if (a.is_string()) {
        std::string name = n.String("anchor");
        bool found = false;
        for (const auto& p : kAnchors) {
          if (name != p.name) continue;
          e.anchorMin = p.min;
          e.anchorMax = p.max;
          presetPivot = p.pivot;
          pivotFromPreset = found = true;
        }
        if (!found) n.Error("anchor", "names no anchor preset \"" + name + "\"");
      } else {
        std::vector<double> v = n.NumberArray("anchor");
        if (v.size() != 4) {
          n.Error("anchor", "must be a preset name or [minX, minY, maxX, maxY]");
        } else {
          // The order is both minimums, then both maximums: [0, 0.5, 1, 0.5] spans the full width
          // at mid height.
          e.anchorMin = {static_cast<float>(v[0]), static_cast<float>(v[1])};
          e.anchorMax = {static_cast<float>(v[2]), static_cast<float>(v[3])};
          // Equal values pass, since a point anchor has min and max the same.
          n.Check(v[0] <= v[2] && v[1] <= v[3], "anchor", "must not have min above max");
        }
      }
    } else {
      n.String("anchor", "");
    }
    e.pivot = ReadVec2(n, "pivot", pivotFromPreset ? presetPivot : Vec2{0.5f, 0.5f});
  }

  // Reads a layout group's keys. An unknown type is reported and leaves the kind at its default,
  // so that mistakes in the other keys come to light in the same run.
  LayoutDef Layout(ContentNode c) {
    LayoutDef l;
    std::string type = c.String("type");
    if (type == "vertical") {
      l.kind = LayoutGroup::Kind::Vertical;
    } else if (type == "horizontal") {
      l.kind = LayoutGroup::Kind::Horizontal;
    } else if (type == "grid") {
      l.kind = LayoutGroup::Kind::Grid;
    } else {
      c.Error("type", "must be \"vertical\", \"horizontal\" or \"grid\"");
    }
    l.spacing = c.Float("spacing", 0);
    if (c.Has("padding")) {
      std::vector<double> p = c.NumberArray("padding");
      if (p.size() == 4) {
        // Left and right come first, then top and bottom, matching the field order of
        // LayoutGroup::Padding, which this brace list fills by position.
        l.padding = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                     static_cast<float>(p[3])};
      } else {
        c.Error("padding", "must be [left, right, top, bottom]");
      }
    } else {
      c.Number("padding", 0);
    }
    l.align = ReadAlign(c, "align", Alignment::UpperLeft);
    l.expand = c.Bool("expand", false);
    l.cell = ReadVec2(c, "cell", l.cell);
    l.gridSpacing = ReadVec2(c, "gridSpacing", {});
    l.columns = c.Int("columns", 0);
    // 0 passes because it tells a grid to fit as many columns as its width allows.
    c.Check(l.columns >= 0, "columns", "must not be negative");
    c.Finish();
    return l;
  }

  const std::string& file_;
  const PageStyles& styles_;
  ContentErrors& errors_;
};

// Creates the object for `e`, fills its components and builds its subtree depth first. Slider and
// scroll view come after the children because they look up objects among them. It expects an
// element that passed loading and repeats none of the checks.
Object* Build(World& world, const PageElement& e, Object* parent) {
  Object* o = world.CreateObject(e.id, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = e.anchorMin;
  rt->anchorMax = e.anchorMax;
  rt->pivot = e.pivot;
  rt->anchoredPosition = e.pos;
  rt->sizeDelta = e.size;
  if (e.canvas) {
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = e.canvas->order;
    c->referenceResolution = e.canvas->reference;
    c->matchWidthOrHeight = e.canvas->match;
    c->renderMode =
        e.canvas->world ? Canvas::RenderMode::WorldSpace : Canvas::RenderMode::ScreenSpace;
  }
  if (e.image) {
    auto* i = o->AddComponent<Image>();
    i->sprite = e.image->sprite;
    i->color = e.image->color;
    i->raycastTarget = e.image->raycast;
  }
  if (e.label) {
    auto* l = o->AddComponent<Label>();
    l->text = e.label->text;
    l->fontSize = e.label->size;
    l->color = e.label->color;
    l->bold = e.label->bold;
    l->alignment = e.label->align;
    l->richText = e.label->rich;
    l->wrap = e.label->wrap;
    l->minScale = e.label->minScale;
    l->raycastTarget = e.label->raycast;
    l->inlineSprites = e.label->sprites;
  }
  if (e.button) o->AddComponent<Button>()->interactable = e.button->interactable;
  if (e.mask) {
    auto* m = o->AddComponent<Mask>();
    m->inverted = e.mask->inverted;
    m->showMaskGraphic = e.mask->showGraphic;
  }
  if (e.layout) {
    auto* g = o->AddComponent<LayoutGroup>();
    g->kind = e.layout->kind;
    g->spacing = e.layout->spacing;
    g->padding = e.layout->padding;
    g->childAlignment = e.layout->align;
    g->expandChildren = e.layout->expand;
    g->cellSize = e.layout->cell;
    g->gridSpacing = e.layout->gridSpacing;
    g->columns = e.layout->columns;
  }
  if (e.animator) {
    auto* a = o->AddComponent<Animator>();
    for (const auto& s : *e.animator)
      a->AddState(s);
  }
  // Outside the world's build scope the component may wake before these values arrive, and its
  // opening burst would then use the component's own defaults.
  if (e.particles) ApplyParticlesDef(*e.particles, *o->AddComponent<ParticleSystem>());
  // Children are created in list order, which becomes their sibling order and so the order in
  // which a layout group places them.
  for (const PageElement& child : e.children)
    Build(world, child, o);
  if (e.slider) {
    auto* s = o->AddComponent<Slider>();
    if (!e.slider->fill.empty()) {
      if (Object* fill = o->Find(e.slider->fill)) s->fillRect = fill->GetComponent<RectTransform>();
    }
    // The value goes in last, when the whole-number setting and the range it belongs to are in
    // place.
    s->set_wholeNumbers(e.slider->whole);
    s->set_minValue(e.slider->min);
    s->set_maxValue(e.slider->max);
    s->set_value(e.slider->value);
  }
  if (e.scroll) {
    auto* s = o->AddComponent<ScrollView>();
    s->vertical = e.scroll->vertical;
    s->horizontal = e.scroll->horizontal;
    // The path is resolved below this object, as it was below the element at load time; if nothing
    // is found, `content` keeps its initial value.
    if (Object* content = o->Find(e.scroll->content))
      s->content = content->GetComponent<RectTransform>();
    s->set_contentHeight(e.scroll->contentHeight);
  }
  // Applied when the parts and the whole subtree exist, so a child's own flag is set before its
  // parent's.
  o->SetActive(e.active);
  return o;
}

}  // namespace

std::vector<AnimatorState> ReadAnimatorDef(ContentNode node) {
  return ReadAnimator(std::move(node));
}

// Reads the particle keys, with the defaults of ParticlesDef for those left out. The node is
// checked and finished here, so a caller has nothing more to read from it.
ParticlesDef ReadParticlesDef(ContentNode c) {
  ParticlesDef p;
  p.max = c.Int("max", p.max);
  p.burst = c.Int("burst", p.burst);
  p.rate = c.Float("rate", 0);
  p.duration = c.Float("duration", p.duration);
  p.loop = c.Bool("loop", false);
  p.lifetime = c.Float("lifetime", p.lifetime);
  p.speed = c.Float("speed", 0);
  p.size = c.Float("size", p.size);
  p.color = ReadColor(c, "color", p.color);
  p.sprite = c.String("sprite", "");
  c.Check(p.max >= 1, "max", "must be at least 1");
  // A burst of 0 is valid for an effect fed by its rate alone.
  c.Check(p.burst >= 0, "burst", "must not be negative");
  c.Check(p.lifetime > 0, "lifetime", "must be above 0");
  // A looping effect takes one duration off its clock per round, so a duration of 0 would make
  // ParticleSystem::Update burst again on each frame.
  c.Check(p.duration > 0, "duration", "must be above 0");
  c.Finish();
  return p;
}

// Follows the path one id at a time: "Wallet/Para" looks for "Wallet" among this element's
// children, then for "Para" among that one's. An id that is not found gives nullptr. The result
// points into this tree, so it is valid while the tree lives and its child lists stay unchanged.
const PageElement* PageElement::Find(std::string_view path) const {
  const PageElement* cur = this;
  while (!path.empty() && cur) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const PageElement* next = nullptr;
    for (const auto& c : cur->children) {
      if (c.id == part) {
        next = &c;
        break;
      }
    }
    cur = next;
    // Without a further slash the rest becomes empty, which ends the loop with the element just
    // found.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return cur;
}

std::optional<PageStyles> LoadPageStyles(const std::filesystem::path& file, const std::string& name,
                                         ContentErrors& errors) {
  // The error list may already hold entries from other files, so success is judged by whether it
  // grew, not by whether it is empty.
  std::size_t before = errors.lines().size();
  auto json = LoadJsonFile(file, name, errors);
  if (!json) return std::nullopt;
  ContentNode root(*json, name, "", errors);
  PageStyles styles;
  for (const char* group : {"labels", "images"}) {
    if (!root.Has(group)) {
      root.Number(group, 0);
      continue;
    }
    ContentNode g = root.Child(group);
    // Iterators over anything but an object have no key(), and nlohmann::json throws when asked
    // for one.
    if (!g.raw().is_object()) continue;
    for (auto it = g.raw().begin(); it != g.raw().end(); ++it) {
      ContentNode s = g.Child(it.key());
      // Made a std::string because comparing two char pointers with == would compare addresses,
      // not letters.
      if (std::string(group) == "labels") {
        // Starts from the defaults for each entry, so no style inherits from the one before it.
        LabelDef l;
        ReadLabelKeys(s, l);
        styles.labels[it.key()] = l;
      } else {
        ImageDef i;
        ReadImageKeys(s, i);
        styles.images[it.key()] = i;
      }
      s.Finish();
    }
  }
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return styles;
}

// Reads the whole page even after an error and then discards it if any were added. The styles have
// to be loaded first, but are not needed afterwards, since their values are copied into the
// elements.
std::optional<PageFile> LoadPageFile(const std::filesystem::path& file, const std::string& name,
                                     const PageStyles& styles, ContentErrors& errors) {
  std::size_t before = errors.lines().size();
  auto json = LoadJsonFile(file, name, errors);
  if (!json) return std::nullopt;
  PageFile page;
  page.file = name;
  page.root = Reader(name, styles, errors).Element(*json, "", 0);
  if (errors.lines().size() != before) return std::nullopt;
  return page;
}

// Copies the settings without starting or restarting the effect. Particles already in flight keep
// the speed, size, colour and lifetime they were emitted with; a changed burst count shows at the
// next Play or loop round.
void ApplyParticlesDef(const ParticlesDef& def, ParticleSystem& p) {
  p.maxParticles = def.max;
  p.burstCount = def.burst;
  p.rateOverTime = def.rate;
  p.duration = def.duration;
  p.loop = def.loop;
  p.startLifetime = def.lifetime;
  p.startSpeed = def.speed;
  p.startSize = def.size;
  p.startColor = def.color;
  p.sprite = def.sprite;
}

Object* BuildPage(World& world, const PageFile& page, Object* parent) {
  return Build(world, page.root, parent);
}

}  // namespace engine
