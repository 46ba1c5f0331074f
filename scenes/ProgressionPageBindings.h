#pragma once

#include "scenes/PageBindings.h"

// What the progression pages take from their page files: the offline-earnings panel, the
// permanent-upgrades page, the boosters' rows and buttons on the head-up display, the advert
// boost page and the bonus-token page.
namespace progression_pages {

void OfflineEarningsPage(PageBinder& b, const PageTargets& t);
void PermanentsPage(PageBinder& b, const PageTargets& t);
void BoostersCanvas(PageBinder& b, const PageTargets& t);
void AdvertBoostPage(PageBinder& b, const PageTargets& t);
void BonusesPage(PageBinder& b, const PageTargets& t);

}  // namespace progression_pages
