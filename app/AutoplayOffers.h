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
  // What is bought: the thing by its number among its kind, from 0, and the level it is raised
  // from ("station 2 level 14", "parking place 3"). It names the offer while the page's state
  // stays the same.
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
  // The purchase only raises what a sale pays (a station's level) and brings no more customers
  // through.
  bool paysMore = false;
};

// What the shop's pages offer now: the station page of every station of the zone, the parking
// and bus page and the staff page, each priced by its page's components and reached through its
// opener in the world.
std::vector<Offer> CurrentOffers(engine::World& world);

}  // namespace autoplay
