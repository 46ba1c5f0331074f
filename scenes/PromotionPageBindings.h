#pragma once

#include "scenes/PageBindings.h"

namespace promotion_pages {

// The head-up display's promotion badge and button (on the top canvas).
void Badge(PageBinder& b, const PageTargets& t);
// The promotion page, and the notice that a promotion has started.
void PromotionArea(PageBinder& b, const PageTargets& t);
void PromotionInfo(PageBinder& b, const PageTargets& t);

}  // namespace promotion_pages
