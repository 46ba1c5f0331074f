#pragma once

#include <string>

#include "scenes/PageBindings.h"

// What the two chest pages take from their page files: the card-chest page's chest, odds,
// single-card display, extras, open-all grid (its tiles, money and coins) and confirm button; the
// equipment-chest page's two chests, counter, reveal cards (each with its reveal tile, flying
// between the chest, the show point and its own place) and the confirm button of each kind.
namespace chest_pages {

void ChestKart(PageBinder& b, const PageTargets& t);
void ChestArea(PageBinder& b, const PageTargets& t);

// A chest page's card area under `a` (its lights, card, portrait, name and badge) and the money
// and coins under `p`, bound to the same-named fields of the card chest or the event chest.
template <class C>
void BindDrawnCard(PageBinder& b, C* c, const std::string& p, const std::string& a) {
  b.Bind(a, Field(c, &C::_kartarea));
  b.Bind(a, Field(c, &C::_kartareaanim));
  for (std::size_t i = 0; i < 3; ++i)
    b.Bind(a + "/Lights/Light" + std::to_string(i), Field(c, &C::_kartlightcolor, i));
  b.Bind(a + "/Card", Field(c, &C::_karttypecolor));
  b.Bind(a + "/Card/Portrait", Field(c, &C::_komutanicon));
  b.Bind(a + "/Name", Field(c, &C::_kartisim));
  b.Bind(a + "/Badge", Field(c, &C::_kartne));
  b.Bind(p + "/Money", Field(c, &C::_parasiobj));
  b.Bind(p + "/Money/Value", Field(c, &C::_parasi));
  b.Bind(p + "/Coins", Field(c, &C::_mcoiniobj));
  b.Bind(p + "/Coins/Value", Field(c, &C::_mcoini));
}

}  // namespace chest_pages
