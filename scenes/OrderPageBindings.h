#pragma once

#include "scenes/PageBindings.h"

// What the order board and the office page take from their page files.
namespace order_pages {

// The bulk-order board with its three offer cards, bound to the order area so that the area's
// check can draw offers before the page is first shown.
void Orders(PageBinder& b, const PageTargets& t);
// The office page, bound to the office's furniture; the office's tap opens it.
void OfisAlan(PageBinder& b, const PageTargets& t);

}  // namespace order_pages
