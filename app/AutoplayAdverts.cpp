/*
 * Picks one advert offer and tells when it is over, keeping no state: each call looks at the world
 * and interface afresh. Autoplay::TakeAdvert taps the offer, presses its button, then polls
 * AdvertDone until it holds or time runs out.
 */
#include "app/AutoplayAdverts.h"

#include "engine/ui/Ui.h"
#include "monetization/ReklamAdam.h"
#include "monetization/Reklamlar.h"
#include "monetization/TopluParaReklami.h"

namespace autoplay {
namespace {

constexpr const char* kWatch = "AdvertOffers/Panel/WatchButton";
constexpr const char* kDecline = "AdvertOffers/Panel/DeclineButton";
constexpr const char* kClaim = "KristalReklami/Page/Panel/ClaimButton";
constexpr const char* kWalkerClose = "KristalReklami/Page/Panel/CloseButton";

}  // namespace

std::optional<AdvertOffer> CurrentAdvert(engine::World& world) {
  if (ReklamAdam::vardim) {
    // With the flag set but no walker found, the search falls through to the cash box.
    if (ReklamAdam* walker = world.FindObjectOfType<ReklamAdam>())
      return AdvertOffer{"crystal walker", "", walker->gameObject(), kClaim, kWalkerClose};
  }
  if (TopluParaReklami* box = world.FindObjectOfType<TopluParaReklami>();
      box && box->ready && !box->clicked)
    return AdvertOffer{"cash box", "", box->gameObject(), kWatch, kDecline};
  // List order is priority: with Speed and Bus both showing, "Icons/Speed" is returned. The empty
  // opener makes TakeAdvert tap the icon instead.
  for (const char* offer : {"Cash", "Earnings", "Speed", "Crystals", "Bus"}) {
    const std::string icon = std::string("Icons/") + offer;
    if (engine::Ui::FindItem(icon)) return AdvertOffer{icon, icon, {}, kWatch, kDecline};
  }
  return std::nullopt;
}

bool AdvertDone() {
  const Reklamlar* panel = engine::TheWorld().FindObjectOfType<Reklamlar>();
  return !panel && !engine::Ui::FindItem(kClaim) && !engine::Find("StandInAdvert");
}

}  // namespace autoplay
