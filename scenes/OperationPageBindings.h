#pragma once

#include "scenes/PageBindings.h"

// The operation area's page and what it binds: the operation base, the squad's seats and their
// choose page, the battle's display, and the area's world, built when the page is.
namespace operation_pages {

void Operations(PageBinder& b, const PageTargets& t);

}  // namespace operation_pages
