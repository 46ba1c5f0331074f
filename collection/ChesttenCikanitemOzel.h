#pragma once

#include "engine/Engine.h"
#include "engine/math/Vec.h"

namespace engine {
class RectTransform;
}

// One reveal card of the equipment-chest page: when it shows it starts at the chest, flies out
// to where the pieces are shown one by one, and once the chest is finished moves to its own place
// in the reveal layout. Its first child holds the reveal tile.
class ChesttenCikanitemOzel : public engine::Component {
 public:
  // Positions in the reveal area: the chest, where a card first flies, and its final place.
  engine::Vec2 chestPos{}, goPos{}, targetpos{};
  bool started = false;
  bool ended = false;
  engine::Handle<engine::RectTransform> _itemChild;

  void OnEnable() override;
  void Update() override;
  // Shows the card and sends it out of the chest again.
  void GoToChest();

 private:
  engine::RectTransform* Rect() const;
  void AtChest();
  engine::Routine Basla();
  engine::RoutineHandle routine_;
};
