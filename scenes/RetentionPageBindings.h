#pragma once

#include "scenes/PageBindings.h"

// What the retention pages take from their page files: the mission board and its head-up
// display button, the zone mini-quest banner, and the rewards page with its daily and online tabs.
namespace retention_pages {

void GorevlerPage(PageBinder& b, const PageTargets& t);
void GunlukHediyePage(PageBinder& b, const PageTargets& t);
// Parts of the head-up display's canvases: the banner on TopCanvas, the buttons on TopMiniCanvas.
void MiniQuestBanner(PageBinder& b, const PageTargets& t);
void MiniButtons(PageBinder& b, const PageTargets& t);

}  // namespace retention_pages
