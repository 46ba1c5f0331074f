#pragma once

#include "scenes/PageBindings.h"

// What the advert offers and the platform's stand-in pages take from their page files.
namespace advert_pages {

// The offers panel, the head-up display's offer icons and the crystal walker's page.
void AdvertOffers(PageBinder& b, const PageTargets& t);
void AdvertIconsCanvas(PageBinder& b, const PageTargets& t);
void KristalReklami(PageBinder& b, const PageTargets& t);
// The sandbox market's confirmation page and the stand-in advert, which the platform services
// build themselves: only checked.
void SandboxMarketPage(PageBinder& b, const PageTargets& t);
void StandInAdvertPage(PageBinder& b, const PageTargets& t);
void StandInConsentPage(PageBinder& b, const PageTargets& t);

}  // namespace advert_pages
