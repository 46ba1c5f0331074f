/*
 * Lets tests ask what a page shows and hold a button down. The queries look objects up by path
 * under the canvas at each call, so they follow the current state, and they accept an id that does
 * not exist. HeldFinger feeds raw pointer events and runs no frames itself: the caller runs them
 * between Press and Lift.
 */
#include "tests/support/PageQueries.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

namespace page_canvas {

engine::Object* Element(const std::string& id) {
  return engine::Find("PageCanvas/" + id);
}

std::string Text(const std::string& id) {
  engine::Object* o = Element(id);
  auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
  // The marker makes a failed comparison name the missing label instead of crashing on a null
  // pointer.
  return label ? label->text : "<no label " + id + ">";
}

bool Shown(const std::string& id) {
  engine::Object* o = Element(id);
  return o && o->activeInHierarchy();
}

bool Usable(const std::string& id) {
  engine::Object* o = Element(id);
  auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
  return b && b->interactable && o->activeInHierarchy();
}

bool HeldFinger::Press(engine::World& world, const std::string& id) {
  // Brings the item rectangles up to date before one is used to aim.
  engine::Ui::Refresh(world);
  const engine::InteractiveItem* item = engine::Ui::FindItem(id);
  if (!item) return false;
  at_ = item->rect.center();
  engine::Input::FeedPointer(0, engine::PointerAction::Down, at_);
  return true;
}

// Releases where the press landed, even if the button has moved since.
void HeldFinger::Lift() {
  engine::Input::FeedPointer(0, engine::PointerAction::Up, at_);
}

}  // namespace page_canvas
