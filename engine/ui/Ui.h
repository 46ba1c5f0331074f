#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"

namespace engine {

class Object;
class World;
class Canvas;
class Image;
class Label;
class ParticleSystem;
class Button;
class ScrollView;
class BoxCollider;
class EventTrigger;

// One thing to draw this frame, in drawing order (later on top).
struct DrawItem {
  enum class Kind { Image, Label, Particles };
  Kind kind = Kind::Image;
  const Object* object = nullptr;
  const Image* image = nullptr;               // Kind::Image
  const Label* label = nullptr;               // Kind::Label
  const ParticleSystem* particles = nullptr;  // Kind::Particles (positions in canvas units)
  const Canvas* canvas = nullptr;             // the root canvas it is drawn with
  // Screen pixels, lower-left origin; for a world-space canvas, that canvas's own units.
  Rect rect;
  // Drawn only inside `clip` and outside every rectangle of `holes` (same units as rect).
  Rect clip = Rect::Everything();
  std::vector<Rect> holes;
  // Pixels per canvas unit: font sizes, particle positions and sizes are in canvas units.
  float scale = 1;
  bool worldSpace = false;
  int order = 0;
};

// A button that can be tapped this frame (its canvas draws and its object is active).
struct InteractiveItem {
  std::string id;  // the object's path below its root canvas, "UpgradeUi/UpgradeBtn"
  Rect rect;       // screen pixels
  Rect clip = Rect::Everything();
  std::vector<Rect> holes;
  bool interactable = true;
  int order = 0;  // drawing order of the button (later is on top)
  Handle<Button> button;
};

// What a tap at a screen point would reach.
struct UiHit {
  Handle<Object> target;  // the topmost element under the point that catches taps
  Handle<Button> button;  // the button it belongs to, if any
  Handle<ScrollView> scroll;
  Handle<EventTrigger> trigger;  // the nearest event trigger on it or above it
  std::string targetId;
};

struct WorldHit {
  Handle<BoxCollider> collider;
  float distance = 0;
};

// The interface layer of the running game. Each frame the runtime dispatches the frame's touches
// to the interface (buttons, scroll views) or, where no interface element is under a finger, to
// world objects by a ray cast from the main camera (BoxCollider + WorldPointerHandler); at the
// end of the frame it lays out every canvas and lists what to draw and what can be tapped. A
// renderer draws drawList() in order; a test taps interactiveItems() through HitTest, as a
// player's finger would. The lists point into the scene: they hold from the end of one frame to
// the start of the next.
class Ui {
 public:
  // Screen size in pixels (the window, or a phone-like 1080 x 1920 headless).
  static void SetScreenSize(Vec2 pixels) { s_.screen = pixels; }
  static Vec2 screenSize() { return s_.screen; }
  // A finger that moves further than this (pixels) from where it went down drags a scroll view
  // and clicks nothing.
  static constexpr float kDragThreshold = 12;

  // The frame's end: the lists below describe the world as it is now. They are laid out when
  // first asked for, so a frame nobody draws or taps (a headless run) costs no layout.
  static void Refresh(World& world);
  static const std::vector<DrawItem>& drawList() {
    Ensure();
    return s_.draw;
  }
  static const std::vector<InteractiveItem>& interactiveItems() {
    Ensure();
    return s_.items;
  }
  static const InteractiveItem* FindItem(std::string_view id);

  // Lays out the world as it is now (not last frame's lists).
  static std::optional<UiHit> HitTest(World& world, Vec2 screenPoint);
  static std::optional<WorldHit> RaycastWorld(World& world, Vec2 screenPoint);
  static void DispatchPointers(World& world);

  // An object's id: its path below the outermost canvas above it (its whole path outside any).
  static std::string IdOf(const Object& object);

  // The last click delivered to a button, and the frame it came in.
  struct Click {
    std::uint64_t frame = 0;
    std::string id;
  };
  static const Click& lastClick() { return s_.lastClick; }
  // The last world tap delivered (OnMouseUpAsButton), by object path.
  static const Click& lastWorldTap() { return s_.lastWorldTap; }

  static void Reset() { s_ = State{}; }

 private:
  struct Target {
    Handle<Object> object;
    Rect rect;
    Rect clip;
    std::vector<Rect> holes;
    int order;
  };
  struct Press {
    Handle<Button> button;
    bool buttonDown = false;
    Handle<ScrollView> scroll;
    bool dragging = false;
    Vec2 start;
    Handle<BoxCollider> world;
    Handle<EventTrigger> trigger;
  };
  struct State {
    Vec2 screen{1080, 1920};
    std::vector<DrawItem> draw;
    std::vector<InteractiveItem> items;
    std::vector<Target> targets;
    std::map<int, Press> presses;
    Click lastClick;
    Click lastWorldTap;
    World* unbuilt = nullptr;  // the lists are still to be laid out for this world
  };
  static void Ensure();
  static void Build(World& world, std::vector<DrawItem>& draw, std::vector<InteractiveItem>& items,
                    std::vector<Target>& targets);
  static std::optional<UiHit> HitAgainst(const std::vector<Target>& targets, Vec2 p);
  static void PointerDown(World& world, int finger, Vec2 p, const std::vector<Target>& targets);
  static void PointerMove(int finger, Vec2 p, Vec2 delta);
  static void PointerUp(World& world, int finger, Vec2 p, const std::vector<Target>& targets,
                        bool cancelled);
  static State s_;
};

}  // namespace engine
