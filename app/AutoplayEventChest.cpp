#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "events/EventChestKart.h"

namespace {

using GM = GameManager;

constexpr const char* kChestButton = "EventButtons/ChestButton";
const std::string kPanel = "ChestEventPage/Panel";
const std::string kChest = kPanel + "/Chest";
const std::string kOpenAll = kPanel + "/OpenAllButton";
const std::string kConfirm = kPanel + "/ConfirmButton";
const std::string kClose = kPanel + "/CloseButton";
const std::string kBuyOne = kPanel + "/Buy/BuyOne";
// The chest takes a tap only this long after the last one; a chest is all shown in eight taps.
constexpr double kBetweenTaps = 0.45;
constexpr int kMostTaps = 10;
// After a purchase or the confirm button the page is ready for the next chest within this.
constexpr double kReady = 1;
// A visit opens at most this many chests; the rest wait for the next turn.
constexpr int kMostChests = 20;

}  // namespace

bool Autoplay::EventChestTurn() {
  const EventChestKart* page = world_.FindObjectOfType<EventChestKart>(true);
  if (!GM::ChestEventAktif || !page) return false;
  const EventChestKart::Fiyat& one = page->fiyatlar[0];
  const bool buys = GM::EventChest <= 0 && one.adet > 0 && GM::Crystal >= one.crystal;
  if (GM::EventChest <= 0 && !buys) return false;
  CloseOpenPage();
  if (!autoplay::Reachable(world_, kChestButton)) return false;
  if (!TapAndWait(kChestButton, kClose)) return false;
  if (buys && !TapAndWait(kBuyOne, kOpenAll)) {
    CloseWith(kClose);
    return true;
  }
  for (int n = 0; n < kMostChests && GM::EventChest > 0; ++n) {
    if (!WaitFor([] { return autoplay::Usable(kChest); }, kReady)) break;
    const int before = GM::EventChest;
    if (autoplay::OnScreen(kOpenAll)) {
      if (!driver_.TapItem(kOpenAll).delivered) ++missed_;
    } else {
      for (int tap = 0; tap < kMostTaps && !autoplay::OnScreen(kConfirm); ++tap) {
        if (!driver_.TapItem(kChest).delivered) ++missed_;
        if (!Wait(kBetweenTaps)) return true;
      }
    }
    if (GM::EventChest == before || !WaitFor([] { return autoplay::OnScreen(kConfirm); }, kReady))
      break;
    if (!driver_.TapItem(kConfirm).delivered) ++missed_;
    if (!WaitFor([] { return autoplay::OnScreen(kClose); }, kReady)) break;
  }
  CloseWith(kClose);
  return true;
}
