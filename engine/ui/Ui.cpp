/*
 * Walks the object tree under each drawable canvas into three flat lists: what to draw, which
 * buttons can be tapped, and which rectangles catch a finger. Hit tests read the last of these
 * from back to front, so drawing order decides who gets a touch, and only a press that meets no
 * target goes on to a ray cast into the world. A press is remembered by finger id until its
 * release, which decides whether it was a click. The lists and presses live in the static `s_`;
 * the lists are rebuilt on the first request after Refresh, and afresh whenever there are touches
 * to dispatch.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// Logs whatever a handler throws, so the frame's other touches are still dispatched. The guard is
// around a whole Invoke: a listener that throws ends that event for the listeners after it.
void Safely(const std::string& what, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    Log::Error(what + " failed: " + ex.what());
  } catch (...) {
    Log::Error(what + " failed");
  }
}

// A nested canvas is drawn as a batch of its own, so a disabled canvas further up has to be looked
// for here or the nested one would stay on screen without it.
bool Drawable(const Canvas* c) {
  if (!c->isActiveAndEnabled()) return false;
  for (const Object* o = c->gameObject()->parent(); o; o = o->parent()) {
    if (const Canvas* up = o->GetComponent<Canvas>(); up && !up->enabled()) return false;
  }
  return true;
}

Rect Scaled(const Rect& r, float f) {
  return {r.x * f, r.y * f, r.width * f, r.height * f};
}

// A hole wins over the rectangle and the clip: it is the area an inverted mask above the element
// cuts out.
bool Inside(const Rect& rect, const Rect& clip, const std::vector<Rect>& holes, Vec2 p) {
  if (!rect.Contains(p) || !clip.Contains(p)) return false;
  for (const Rect& h : holes) {
    if (h.Contains(p)) return false;
  }
  return true;
}

template <class T>
T* Enabled(const Object& o) {
  T* c = o.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// Each handler is guarded on its own, so one that throws doesn't keep the object's other
// components from being called.
void SendWorld(const Object& o, void (WorldPointerHandler::*fn)(), const char* what) {
  for (const auto& c : o.components()) {
    auto* h = dynamic_cast<WorldPointerHandler*>(c.get());
    if (!h || !c->isActiveAndEnabled()) continue;
    Component* comp = c.get();
    Safely(std::string(what) + " of " + comp->DebugName(), [&] { (h->*fn)(); });
  }
}

}  // namespace

Ui::State Ui::s_{};

std::string Ui::IdOf(const Object& object) {
  const Object* top = nullptr;
  for (const Object* o = &object; o; o = o->parent()) {
    // There is no break, so the last canvas found, the outermost one, wins. For
    // Hud/UpgradeUi/UpgradeBtn with canvases on both Hud and UpgradeUi the id is
    // "UpgradeUi/UpgradeBtn".
    if (o->GetComponent<Canvas>()) top = o;
  }
  if (!top) return object.path();
  if (top == &object) return object.name();
  std::string id;
  for (const Object* o = &object; o != top; o = o->parent())
    id = id.empty() ? o->name() : o->name() + "/" + id;
  return id;
}

// The pointer goes into `s_.items` and dies with the next rebuild. Where two buttons share an id,
// the one listed first is returned.
const InteractiveItem* Ui::FindItem(std::string_view id) {
  Ensure();
  for (const auto& item : s_.items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

void Ui::Build(World& world, std::vector<DrawItem>& draw, std::vector<InteractiveItem>& items,
               std::vector<Target>& targets) {
  draw.clear();
  items.clear();
  targets.clear();
  LayoutPass pass;

  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::ActiveIn(world)) {
    if (Drawable(c)) canvases.push_back(c);
  }
  // Stable, so canvases with equal sortingOrder keep the order ActiveIn gave them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });

  // Runs on across all canvases, so order values can be compared between them.
  int order = 0;
  for (const Canvas* canvas : canvases) {
    const bool worldSpace = canvas->root()->renderMode == Canvas::RenderMode::WorldSpace;
    const float f = canvas->scaleFactor();
    std::function<void(const Object&, Rect, const std::vector<Rect>&)> walk =
        [&](const Object& o, Rect clip, const std::vector<Rect>& holes) {
          if (!o.activeSelf() || o.destroyed()) return;
          // It is in `canvases` itself if drawable, and walking it here too would list it twice.
          // Its own walk starts with no clip and no holes, so masks above it don't reach it.
          if (&o != canvas->gameObject() && o.GetComponent<Canvas>()) return;  // its own batch
          const RectTransform* rt = o.GetComponent<RectTransform>();
          // Ends the branch: children of an object without a RectTransform are not visited either.
          if (!rt) return;
          const Rect r = worldSpace ? rt->rect() : Scaled(rt->rect(), f);
          const Mask* mask = Enabled<Mask>(o);

          auto add = [&](DrawItem item) {
            item.object = &o;
            item.canvas = canvas->root();
            item.rect = r;
            item.clip = clip;
            item.holes = holes;
            item.scale = f;
            item.worldSpace = worldSpace;
            item.order = order++;
            draw.push_back(std::move(item));
          };
          // Must run before `add`, which advances `order`, so that a target and its graphic carry
          // the same number. World-space elements are left out and so never catch a touch.
          auto target = [&] {
            if (!worldSpace)
              targets.push_back({Handle<Object>(const_cast<Object*>(&o)), r, clip, holes, order});
          };
          // A mask with showMaskGraphic off hides its image and also stops it catching taps, but
          // still clips its children.
          if (const Image* img = Enabled<Image>(o); img && !(mask && !mask->showMaskGraphic)) {
            DrawItem d;
            d.kind = DrawItem::Kind::Image;
            d.image = img;
            if (img->raycastTarget) target();
            add(std::move(d));
          }
          if (const Label* label = Enabled<Label>(o)) {
            DrawItem d;
            d.kind = DrawItem::Kind::Label;
            d.label = label;
            if (label->raycastTarget) target();
            add(std::move(d));
          }
          // The button takes the next number without using it up: after an image drawn as 7 on the
          // same object, with no label, it gets 8, and so does the next thing drawn.
          if (Button* b = Enabled<Button>(o); b && !worldSpace) {
            target();
            items.push_back({IdOf(o), r, clip, holes, b->interactable, order, Handle<Button>(b)});
          }
          if (const ParticleSystem* ps = Enabled<ParticleSystem>(o);
              ps && ps->particleCount() > 0) {
            DrawItem d;
            d.kind = DrawItem::Kind::Particles;
            d.particles = ps;
            add(std::move(d));
          }

          // A mask limits only the children, not the object's own graphics, which were added above
          // with the old clip. Nested masks narrow each other: a clip over x 0 to 100 and a mask
          // over 60 to 160 leave 60 to 100.
          Rect childClip = clip;
          std::vector<Rect> childHoles = holes;
          if (mask) {
            if (mask->inverted) {
              childHoles.push_back(r);
            } else {
              childClip = clip.Intersect(r);
            }
          }
          // Children come after their parent and in index order, so later siblings lie on top.
          for (int i = 0; i < o.childCount(); ++i)
            walk(*o.GetChild(i), childClip, childHoles);
        };
    walk(*canvas->gameObject(), Rect::Everything(), {});
  }
}

// Only the pointer is kept, so the world must still exist when a list is next asked for.
void Ui::Refresh(World& world) {
  s_.unbuilt = &world;
}

void Ui::Ensure() {
  World* world = s_.unbuilt;
  if (!world) return;
  // Cleared before the layout, so a list asked for while Build runs doesn't start another one.
  s_.unbuilt = nullptr;
  Build(*world, s_.draw, s_.items, s_.targets);
}

std::optional<UiHit> Ui::HitAgainst(const std::vector<Target>& targets, Vec2 p) {
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    const Object* o = it->object.get();
    // The object may have been destroyed by a handler since the list was built; its entry is then
    // skipped and the target below it can be hit.
    if (!o || !Inside(it->rect, it->clip, it->holes, p)) continue;
    UiHit hit;
    hit.target = it->object;
    hit.targetId = IdOf(*o);
    // Each kind is looked for separately up to the root, so a label inside a button inside a
    // scroll view yields both. A button that isn't interactable is still reported, and hides any
    // button further up.
    for (const Object* up = o; up; up = up->parent()) {
      if (!hit.button) {
        if (Button* b = Enabled<Button>(*up)) hit.button = b;
      }
      if (!hit.scroll) {
        if (ScrollView* s = Enabled<ScrollView>(*up)) hit.scroll = s;
      }
      if (!hit.trigger) {
        if (EventTrigger* t = Enabled<EventTrigger>(*up)) hit.trigger = t;
      }
    }
    return hit;
  }
  return std::nullopt;
}

// Builds into local lists, so references and pointers into the shared ones stay valid.
std::optional<UiHit> Ui::HitTest(World& world, Vec2 p) {
  std::vector<DrawItem> draw;
  std::vector<InteractiveItem> items;
  std::vector<Target> targets;
  Build(world, draw, items, targets);
  return HitAgainst(targets, p);
}

std::optional<WorldHit> Ui::RaycastWorld(World& world, Vec2 p) {
  const Camera* cam = Camera::main(world);
  if (!cam) return std::nullopt;
  Ray ray = cam->ScreenPointToRay(p);
  std::optional<WorldHit> best;
  for (BoxCollider* c : world.FindObjectsOfType<BoxCollider>()) {
    if (!c->isActiveAndEnabled() || !cam->Sees(c->gameObject()->layer())) continue;
    auto d = c->Raycast(ray);
    if (!d || *d > cam->farClipPlane) continue;
    // The nearest collider wins; at equal distance the one found first stays.
    if (!best || *d < best->distance) best = WorldHit{Handle<BoxCollider>(c), *d};
  }
  return best;
}

void Ui::PointerDown(World& world, int finger, Vec2 p, const std::vector<Target>& targets) {
  Press press;
  press.start = p;
  if (auto hit = HitAgainst(targets, p)) {
    // Kept along with the button, so a drag that starts on a button can still scroll the view
    // around it.
    press.scroll = hit->scroll;
    if (Button* b = hit->button.get(); b && b->interactable) {
      press.button = b;
      press.buttonDown = true;
      // Counted rather than flagged, as several fingers may hold one button; PointerUp takes it
      // back.
      ++b->pressCount_;
      Safely("press of " + IdOf(*b->gameObject()), [&] { b->onPointerDown.Invoke(); });
    }
    if (EventTrigger* t = hit->trigger.get()) {
      press.trigger = t;
      Safely("press of " + IdOf(*t->gameObject()), [&] { t->pointerDown.Invoke(); });
    }
  } else if (auto w = RaycastWorld(world, p)) {
    press.world = w->collider;
    SendWorld(*w->collider->gameObject(), &WorldPointerHandler::OnMouseDown, "OnMouseDown");
  }
  // Stored even when nothing was hit; with all handles empty, moves and the release then do
  // nothing.
  s_.presses[finger] = press;
}

void Ui::PointerMove(int finger, Vec2 p, Vec2 delta) {
  auto it = s_.presses.find(finger);
  if (it == s_.presses.end()) return;
  Press& press = it->second;
  ScrollView* scroll = press.scroll.get();
  if (!scroll) return;
  if (!press.dragging) {
    Vec2 d = p - press.start;
    // Compares squares, which saves the root. A move of (9, 7) gives 130, not above 144, and is no
    // drag yet; (9, 8) gives 145 and starts one. Without a scroll view a press never becomes a
    // drag.
    if (d.x * d.x + d.y * d.y <= kDragThreshold * kDragThreshold) return;
    press.dragging = true;
    delta = d;  // the whole way since the press
  }
  const RectTransform* rt = scroll->GetComponent<RectTransform>();
  const Canvas* canvas = rt ? rt->canvas() : nullptr;
  float f = canvas ? canvas->scaleFactor() : 1;
  // Turns pixels into canvas units: at a scale factor of 2, 30 pixels scroll by 15.
  scroll->ScrollBy(delta * (1 / f));
}

void Ui::PointerUp(World& world, int finger, Vec2 p, const std::vector<Target>& targets,
                   bool cancelled) {
  auto it = s_.presses.find(finger);
  if (it == s_.presses.end()) return;
  // Copied and erased before any handler runs, so a handler that changes the presses can't pull
  // this one away.
  Press press = it->second;
  s_.presses.erase(it);

  if (press.buttonDown) {
    if (Button* b = press.button.get()) {
      --b->pressCount_;
      // Taken now because the object may be gone by the time the click is recorded.
      const std::string id = IdOf(*b->gameObject());
      Safely("release of " + id, [&] { b->onPointerUp.Invoke(); });
      b = press.button.get();  // the release may have destroyed it
      if (b && !cancelled && !press.dragging && b->interactable && b->isActiveAndEnabled()) {
        auto hit = HitAgainst(targets, p);
        // A click needs the finger to lift over the same button it went down on.
        if (hit && hit->button == b) {
          s_.lastClick = {Time::frameCount(), id};
          Safely("click of " + id, [&] { b->onClick.Invoke(); });
        }
      }
    }
  }
  if (EventTrigger* t = press.trigger.get()) {
    Safely("release of " + IdOf(*t->gameObject()), [&] { t->pointerUp.Invoke(); });
  }
  if (BoxCollider* c = press.world.get()) {
    const Object& o = *c->gameObject();
    SendWorld(o, &WorldPointerHandler::OnMouseUp, "OnMouseUp");
    // The collider is checked again because OnMouseUp may have destroyed its object.
    if (cancelled || !press.world) return;
    if (HitAgainst(targets, p)) return;  // lifted over the interface
    auto w = RaycastWorld(world, p);
    if (w && w->collider == press.world) {
      s_.lastWorldTap = {Time::frameCount(), o.path()};
      SendWorld(o, &WorldPointerHandler::OnMouseUpAsButton, "OnMouseUpAsButton");
    }
  }
}

void Ui::DispatchPointers(World& world) {
  if (Input::touchCount() == 0) return;
  // The Build below makes a pending one needless.
  s_.unbuilt = nullptr;
  Build(world, s_.draw, s_.items, s_.targets);
  // Copies, since a handler can cause `s_.targets` to be rebuilt. All touches of the frame are
  // tested against this one layout.
  const std::vector<Target> targets = s_.targets;
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began:
        PointerDown(world, t.fingerId, t.position, targets);
        break;
      case TouchPhase::Moved:
        PointerMove(t.fingerId, t.position, t.deltaPosition);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        PointerUp(world, t.fingerId, t.position, targets, t.phase == TouchPhase::Canceled);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
}

}  // namespace engine
