#pragma once

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Color.h"

class kart;

namespace engine {
class Image;
class Label;
}  // namespace engine

// One tile of the card chest's open-all grid: it shows a card a chest has granted, with its name,
// its portrait and its back in the colour of the rarity it was drawn as. Showing never grants.
class KartChestTile : public engine::Component {
 public:
  // How a drawn card shows by tier (0 rare, 1 epic, 2 legendary, 3 an event chest's exclusive
  // card): the card-type colour, the colour of the lights behind it, and its "+1" badge.
  struct Look {
    engine::Color type;
    engine::Color light;
    std::string_view badge;
  };
  static const Look& RarityLook(int tier);

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Image> _back, _portrait;

  // Shows `card` drawn as `tier`, and the tile.
  void Goster(const kart& card, int tier);
};
