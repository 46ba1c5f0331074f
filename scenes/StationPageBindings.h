#pragma once

#include <string_view>

#include "scenes/PageBindings.h"

class BasiliTut;

// What the shop's upgrade pages take from their page files: the station page, the extra-cash
// pop-up their upgrade buttons offer, and the hold-to-repeat upgrade buttons.
namespace station_pages {

void EklentiUpgPage(PageBinder& b, const PageTargets& t);
// The extra-cash pop-up before its offer is built: an empty pop-up that can be put away.
void ExtraCash(PageBinder& b, const PageTargets& t);

// The upgrade effects that hold-to-repeat buttons copy: "Spawn/UpgEffect/Eff1" to "Eff6".
void SpawnTemplates(PageBinder& b);

// Makes `button` (which must have an "Effects" element for its effects) repeat while held;
// null while checking.
BasiliTut* HoldToRepeat(PageBinder& b, std::string_view button, const PageTargets& t);

}  // namespace station_pages
