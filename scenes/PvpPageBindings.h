#pragma once

#include "scenes/PageBindings.h"

namespace pvp_pages {

// The PvP pages of the operation area: the PvP page with its detail view, the name page, the
// notices and the win wheel; the record client lives on the PvP page.
void Pvp(PageBinder& b, const PageTargets& t);

}  // namespace pvp_pages
