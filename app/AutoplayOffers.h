#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace autoplay {

// How a player reaches a page: a tap on an object of the world opens it, the page is up while
// its close button is on screen, and a tap on that button closes it.
struct PageDoor {
  engine::Handle<engine::Object> opener;
  std::string closeButton;
};

// One purchase a page offers now.
struct Offer {
  // What is bought, with the count it raises ("station 2 level 14"): names the offer while the
  // thing it buys stays the same.
  std::string what;
  // The price the page asks, from the page's own price; 0 for a free evolve.
  double price = 0;
  PageDoor door;
  // The button's id on screen.
  std::string button;
  // The button carries a "Price" label, which reads "MAX" once nothing more is sold.
  bool priceLabel = true;
  // Nothing earns before this is bought (the first station): while such an offer stands, the
  // player buys nothing else.
  bool first = false;
};

// What the shop's pages offer now: the station page of every station of the zone and the parking
// and bus page, each priced by its page's component and reached through its opener in the world.
std::vector<Offer> CurrentOffers(engine::World& world);

}  // namespace autoplay
