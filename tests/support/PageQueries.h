#pragma once

#include <string>

#include "engine/Engine.h"

// What a page on the page canvas shows, by element id ("EklentiUpgPage/Upgrade/HeadTitle").
namespace page_canvas {

engine::Object* Element(const std::string& id);
// The element's label text, or a marker naming the id when it has none.
std::string Text(const std::string& id);
bool Shown(const std::string& id);
// Shown with an interactable button.
bool Usable(const std::string& id);

// A finger held down on an interface button until lifted, as a player holds an upgrade button.
class HeldFinger {
 public:
  // Lays the interface out and presses the centre of the item `id`; false when it is not on
  // the screen.
  bool Press(engine::World& world, const std::string& id);
  void Lift();

 private:
  engine::Vec2 at_{};
};

}  // namespace page_canvas
