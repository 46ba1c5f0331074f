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

  // The big card a chest shows as it is drawn: its name, "+1" badge, portrait, card-type colour and
  // the lights behind it, in the look of `tier`.
  struct DrawnCard {
    const engine::Handle<engine::Label>& name;
    const engine::Handle<engine::Label>& badge;
    const engine::Handle<engine::Image>& portrait;
    const engine::Handle<engine::Image>& type;
    const std::array<engine::Handle<engine::Image>, 3>& lights;
  };
  static void ShowDrawn(const DrawnCard& view, const kart& card, int tier);

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Image> _back, _portrait;

  // Shows `card` drawn as `tier`, and the tile.
  void Goster(const kart& card, int tier);
};
