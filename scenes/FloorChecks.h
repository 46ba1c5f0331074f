#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/nav/NavFloor.h"

// Whether an agent of the floor's radius can stand at `p`: on one of the floor's walkable
// rectangles and clear of every box of `blocks`, by that radius.
bool Standable(const engine::NavFloor& nav, const std::vector<engine::NavBox>& blocks,
               engine::Vec3 p);
