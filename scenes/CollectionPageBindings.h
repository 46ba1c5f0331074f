#pragma once

#include "scenes/PageBindings.h"

// What the commander and equipment pages take from their page files: the commander page's tile
// grid (one tile per card, copies of its first tile) and its card detail; the equipment page's
// worn pieces, slot lists (which copy their second tile as they need more), piece detail,
// upgrade page and bonus summary.
namespace collection_pages {

void Karts(PageBinder& b, const PageTargets& t);
void Kiyafet(PageBinder& b, const PageTargets& t);

}  // namespace collection_pages
