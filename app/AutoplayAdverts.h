#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace autoplay {

// An advert offer that pays now: opened by a tap on an icon of the head-up display (`icon`) or
// on an object of the world (`opener`), then taken by a press of `button` on the page it opens.
struct AdvertOffer {
  std::string what;
  std::string icon;
  engine::Handle<engine::Object> opener;
  std::string button;
  std::string closeButton;  // the page's own close, when the offer left it open
};

// The offers panel's remove-adverts button, which buys the VIP pack.
inline constexpr const char* kRemoveAdverts = "AdvertOffers/Panel/NoAds/GetButton";

// The first advert offer out: the crystal walker at its spot, the cash box, an offer icon.
std::optional<AdvertOffer> CurrentAdvert(engine::World& world);
// The advert (or the walker's page) has been dealt with: its pages are gone.
bool AdvertDone();

}  // namespace autoplay
