#pragma once

#include "scenes/PageBinder.h"

// The crystal bank's bar under the station page's upgrades, its purchase view and its thanks.
namespace station_pages {

void BankPanel(PageBinder& b);

}  // namespace station_pages
