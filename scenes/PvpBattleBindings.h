#pragma once

#include "scenes/PageBindings.h"

class FishingScene;

namespace pvp_pages {

// The PvP parts of the operation area's battle view: the names and reputations at the top, the
// names at the bottom, the intro and the result view.
void PvpBattle(PageBinder& b, FishingScene* battle);

}  // namespace pvp_pages
