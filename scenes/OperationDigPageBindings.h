#pragma once

#include "scenes/PageBindings.h"

class BalikTut;

// The operation base's own economy on the area's page: the four dig slots' cards, the loot page
// with the found and the held item, the out-of-shovels pop-up, the shovel page, the post-battle
// chest's choice and area, the reward track's strip and the pass page.
namespace operation_pages {

void DigAndRewards(PageBinder& b, const PageTargets& t, BalikTut* base);

}  // namespace operation_pages
