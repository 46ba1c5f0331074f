/*
 * Taps an item or a world object by working out a screen point, feeding a press and a release
 * through Input, and reading the click that Ui recorded. TapItem and TapWorld differ in how they
 * find the point and which record they read; both go through TapAt. What lies under the point is
 * described before the tap, because the frames it runs may change the scene.
 */
#include "engine/ui/TapDriver.h"

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

std::string Point(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
  return buf;
}

// Whether some object of the world has this id, and why it is not an interactive item.
std::string WhyMissing(const World& world, std::string_view id) {
  // A std::function lets the lambda call itself. The search goes depth first, and an empty string
  // means that nothing in the subtree has the id.
  std::function<std::string(const Object&)> search = [&](const Object& o) -> std::string {
    if (!o.destroyed() && Ui::IdOf(o) == id) {
      // The order matters: the canvas is blamed only once an inactive object and a missing button
      // are ruled out.
      if (!o.activeInHierarchy()) return "it exists but is hidden (it or a parent is inactive)";
      if (!o.GetComponent<Button>()) return "it exists but is not a button";
      return "it exists but its canvas is not drawn (disabled or inactive)";
    }
    for (int i = 0; i < o.childCount(); ++i) {
      std::string r = search(*o.GetChild(i));
      if (!r.empty()) return r;
    }
    return {};
  };
  for (const auto& root : world.roots()) {
    std::string r = search(*root);
    if (!r.empty()) return r;
  }
  return "no object has that id";
}

}  // namespace

std::string TapDriver::DescribePoint(Vec2 p) {
  // The interface is asked first, so a world object is named only where no element is hit.
  if (auto hit = Ui::HitTest(world_, p)) {
    std::string s = "the interface element \"" + hit->targetId + "\"";
    if (const Button* b = hit->button.get()) {
      s += " of button \"" + Ui::IdOf(*b->gameObject()) + "\"";
      if (!b->interactable) s += " (not interactable)";
    }
    return s;
  }
  if (auto w = Ui::RaycastWorld(world_, p))
    return "the world object \"" + w->collider->gameObject()->path() + "\"";
  return "nothing";
}

void TapDriver::TapAt(Vec2 p) {
  Input::FeedPointer(0, PointerAction::Down, p);
  // A frame runs after each event, so the game meets the press and the release in separate frames.
  runFrame_();
  Input::FeedPointer(0, PointerAction::Up, p);
  runFrame_();
}

TapDriver::Result TapDriver::TapItem(std::string_view id) {
  Result r;
  // Brings the item list up to date with the world before it is searched.
  Ui::Refresh(world_);
  const InteractiveItem* item = Ui::FindItem(id);
  if (!item) {
    r.message = "no interactive item \"" + std::string(id) +
                "\" on screen: " + WhyMissing(world_, id) + ". Items on screen:";
    for (const auto& i : Ui::interactiveItems())
      r.message += " " + i.id;
    return r;
  }
  const Rect visible = item->rect.Intersect(item->clip);
  // Aims at the part left by the clip: an item from 0 to 100 clipped to start at 60 is tapped at
  // 80. With nothing visible the item's own centre is used, so the tap still runs and gets
  // reported.
  r.point = visible.width > 0 && visible.height > 0 ? visible.center() : item->rect.center();
  const std::string target = "\"" + std::string(id) + "\" at " + Point(r.point);
  const std::string under = DescribePoint(r.point);
  // Copied now, since item comes from Ui and is not read again once frames have run.
  const bool interactable = item->interactable;

  const std::uint64_t before = Time::frameCount();
  TapAt(r.point);
  const Ui::Click& click = Ui::lastClick();
  // The record may still hold an earlier click on the same id; only one from a frame after the tap
  // began counts.
  r.delivered = click.frame > before && click.id == id;
  if (!r.delivered) {
    r.message = "tap on " + target + " did nothing";
    if (!interactable) r.message += ": the button is not interactable";
    r.message += "; under the point was " + under;
  }
  return r;
}

TapDriver::Result TapDriver::TapWorld(const Object& object) {
  Result r;
  const BoxCollider* collider = object.GetComponent<BoxCollider>();
  if (!collider) {
    r.message = "\"" + object.path() + "\" has no collider to tap";
    return r;
  }
  const Camera* cam = Camera::main(world_);
  if (!cam) {
    r.message = "there is no camera to tap \"" + object.path() + "\" through";
    return r;
  }
  Vec3 s = cam->WorldToScreenPoint(collider->worldCenter());
  r.point = {s.x, s.y};
  Vec2 screen = Ui::screenSize();
  // A negative depth is rejected too, because such a point can still have x and y within the
  // screen.
  if (s.z < 0 || s.x < 0 || s.y < 0 || s.x > screen.x || s.y > screen.y) {
    r.message = "\"" + object.path() + "\" is off screen at " + Point(r.point);
    return r;
  }
  const std::string under = DescribePoint(r.point);
  const std::uint64_t before = Time::frameCount();
  TapAt(r.point);
  const Ui::Click& tap = Ui::lastWorldTap();
  // World taps are matched by object path, where TapItem compares item ids.
  r.delivered = tap.frame > before && tap.id == object.path();
  if (!r.delivered) {
    r.message = "tap on the world object \"" + object.path() + "\" at " + Point(r.point) +
                " did not reach it";
    if (!object.activeInHierarchy()) r.message += " (it is inactive)";
    r.message += "; under the point was " + under;
  }
  return r;
}

}  // namespace engine
