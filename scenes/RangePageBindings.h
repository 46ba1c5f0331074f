#pragma once

#include "scenes/PageBindings.h"

// What the shooting range takes from its page file: the ten stage rows on their strip (each
// target with its button, amount, seven icons, hit effect and the cover that hides it until it is
// shot or revealed), the progress marks, the bag and its leave button, the effects flown to the
// bag, and the congratulations and lose panels with their buttons.
namespace range_pages {

void Poligon(PageBinder& b, const PageTargets& t);

}  // namespace range_pages
