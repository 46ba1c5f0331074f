#pragma once

#include "scenes/PageBindings.h"

// What the progression pages take from their page files: the offline-earnings panel, the
// permanent-upgrades page, the boosters' rows and buttons on the head-up display, the advert
// boost page, the bonus-token page, the age page and the transition scene's screen.
namespace progression_pages {

void OfflineEarningsPage(PageBinder& b, const PageTargets& t);
void PermanentsPage(PageBinder& b, const PageTargets& t);
void BoostersCanvas(PageBinder& b, const PageTargets& t);
void AdvertBoostPage(PageBinder& b, const PageTargets& t);
void BonusesPage(PageBinder& b, const PageTargets& t);
void GecisPage(PageBinder& b, const PageTargets& t);
void GecisScreen(PageBinder& b, const PageTargets& t);

}  // namespace progression_pages
