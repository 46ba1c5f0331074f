#pragma once

#include <array>

#include "scenes/PageBindings.h"

// What the live events take from their page files: the events overview page, the head-up
// display's event buttons, and the pages of the single events.
namespace event_pages {

// The root ids of the single events' pages, in event order.
inline constexpr std::array<const char*, 5> kEventPageIds = {
    "ConquestEventPage", "RadarEventPage", "LadderEventPage", "PoliceEventPage", "ChestEventPage"};

void EventsPage(PageBinder& b, const PageTargets& t);
void EventButtonsCanvas(PageBinder& b, const PageTargets& t);
// The conquest page (ConquestPageBinding.cpp) and the radar page (RadarPageBinding.cpp).
void ConquestEventPage(PageBinder& b, const PageTargets& t);
void RadarEventPage(PageBinder& b, const PageTargets& t);
// The ladder and police pages (CoinEventPageBinding.cpp).
void LadderEventPage(PageBinder& b, const PageTargets& t);
void PoliceEventPage(PageBinder& b, const PageTargets& t);
// The chest event's page (ChestEventPageBinding.cpp).
void ChestEventPage(PageBinder& b, const PageTargets& t);

}  // namespace event_pages
