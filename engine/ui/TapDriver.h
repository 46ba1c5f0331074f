#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace engine {

class Object;
class World;

// Taps the game as a finger would, for tests and scripted runs: it finds an interactive item (or
// a world object's collider) on the screen, presses and releases the centre of it through the
// input model, one frame each, and reports whether the tap reached it. A covered, clipped,
// disabled or hidden target fails as it would for a player, and the message says what was under
// the point.
class TapDriver {
 public:
  // `runFrame` runs one frame of the game.
  TapDriver(World& world, std::function<void()> runFrame)
      : world_(world), runFrame_(std::move(runFrame)) {}

  struct Result {
    bool delivered = false;
    Vec2 point;
    std::string message;  // why not, when not delivered
  };

  // An item of Ui::interactiveItems() by id ("HUD/ShopButton").
  Result TapItem(std::string_view id);
  // A world object with a BoxCollider, at its collider's centre as the main camera sees it.
  Result TapWorld(const Object& object);
  // A press and release at a screen point.
  void TapAt(Vec2 screenPoint);

 private:
  std::string DescribePoint(Vec2 p);
  World& world_;
  std::function<void()> runFrame_;
};

}  // namespace engine
