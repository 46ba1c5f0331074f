#pragma once

#include "scenes/PageBindings.h"

// What the two chest pages take from their page files: the card-chest page's chest, odds,
// single-card display, extras, open-all grid (its tiles, money and coins) and confirm button; the
// equipment-chest page's two chests, counter, reveal cards (each with its reveal tile, flying
// between the chest, the show point and its own place) and the confirm button of each kind.
namespace chest_pages {

void ChestKart(PageBinder& b, const PageTargets& t);
void ChestArea(PageBinder& b, const PageTargets& t);

}  // namespace chest_pages
