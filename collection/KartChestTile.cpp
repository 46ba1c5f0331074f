/*
 * Paints drawn cards by tier. The big card and the grid tile both take their type colour from one
 * table through RarityLook, so a tier has the same colour in both places.
 */
#include "collection/KartChestTile.h"

#include <algorithm>
#include <string>

#include "collection/kart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr engine::Color Rgb(int r, int g, int b) {
  return {r / 255.f, g / 255.f, b / 255.f, 1};
}

// Tiers 2 and 3 share the light colour and the badge and differ only in type colour.
constexpr KartChestTile::Look kLooks[] = {
    {Rgb(64, 127, 255), Rgb(105, 153, 255), "<sprite=0> +1"},
    {Rgb(169, 40, 255), Rgb(161, 106, 255), "<sprite=1> +1"},
    {Rgb(255, 201, 0), Rgb(255, 216, 106), "<sprite=2> +1"},
    {Rgb(255, 28, 46), Rgb(255, 216, 106), "<sprite=2> +1"},
};

}  // namespace

const KartChestTile::Look& KartChestTile::RarityLook(int tier) {
  // A tier outside the table takes the nearest row: -1 shows as 0 and 7 as 3.
  return kLooks[std::clamp(tier, 0, static_cast<int>(std::size(kLooks)) - 1)];
}

void KartChestTile::ShowDrawn(const DrawnCard& view, const kart& card, int tier) {
  const Look& look = RarityLook(tier);
  if (view.name) view.name->text = card.KarakteName;
  if (view.badge) view.badge->text = std::string(look.badge);
  if (view.portrait) view.portrait->sprite = card._icon;
  if (view.type) view.type->color = look.type;
  for (const auto& light : view.lights)
    if (light) light->color = look.light;
}

void KartChestTile::Goster(const kart& card, int tier) {
  if (_back) _back->color = RarityLook(tier).type;
  if (_name) _name->text = card.KarakteName;
  if (_portrait) _portrait->sprite = card._icon;
  gameObject()->SetActive(true);
}
