#pragma once

#include "scenes/PageBindings.h"

namespace shop_pages {

// The shop page and its component.
void Shop(PageBinder& b, const PageTargets& t);
// The crystal bank's page.
void PiggyBankPage(PageBinder& b, const PageTargets& t);

}  // namespace shop_pages
