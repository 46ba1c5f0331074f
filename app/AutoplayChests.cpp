#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"

namespace {

const std::string kCardPage = "ChestKart/Panel";
const std::string kEquipmentPage = "ChestArea/Panel";
// The head-up display's chest buttons: the card chests by kind, then the normal and the golden
// equipment chest.
constexpr const char* kCardChestButtons[] = {"Chests/ChestKartCommon", "Chests/ChestKartRare",
                                             "Chests/ChestKartEpic", "Chests/ChestKartLegend"};
constexpr double kShowsWithin = 1;
// Card chests take a tap only this long after the last one.
constexpr double kBetweenCardTaps = 0.45;
constexpr double kBetweenPieceTaps = 0.2;
// A chest is all shown well within this many taps; the page's next chest is ready after its
// confirm button within the wait after it.
constexpr int kMostTaps = 12;
constexpr double kAfterConfirm = 0.4;

// The chests held, as one text; empty when there are none.
std::string Stocks() {
  std::string s;
  for (int stock : GameManager::KartChest)
    s += std::to_string(stock) + " ";
  s += std::to_string(GameManager::Chest_Normal) + " " + std::to_string(GameManager::Chest_Golden);
  return s == "0 0 0 0 0 0" ? std::string() : s;
}

}  // namespace

bool Autoplay::ChestTurn() {
  const std::string before = Stocks();
  if (before.empty() || before == chestsTried_) return false;
  CloseOpenPage();
  // While the shop boots no chest button can be reached: nothing is tried yet.
  if (!ChestButtonReachable()) return false;
  for (int kind = 0; kind < 4; ++kind) {
    if (GameManager::KartChest[static_cast<std::size_t>(kind)] > 0)
      OpenChests(kCardChestButtons[kind], kCardPage, "/Chest", "/Confirm/Button", kBetweenCardTaps);
  }
  if (GameManager::Chest_Normal > 0)
    OpenChests("Chests/ChestNormal", kEquipmentPage, "/Normal", "/ConfirmNormal/Button",
               kBetweenPieceTaps);
  if (GameManager::Chest_Golden > 0)
    OpenChests("Chests/ChestGolden", kEquipmentPage, "/Golden", "/ConfirmGolden/Button",
               kBetweenPieceTaps);
  // Chests that could not be opened are not tried again while the stocks stay so.
  chestsTried_ = Stocks() == before ? before : std::string();
  return true;
}

// Whether the head-up display's button of a chest held takes taps.
bool Autoplay::ChestButtonReachable() const {
  for (int kind = 0; kind < 4; ++kind) {
    if (GameManager::KartChest[static_cast<std::size_t>(kind)] > 0 &&
        autoplay::Reachable(world_, kCardChestButtons[kind]))
      return true;
  }
  return (GameManager::Chest_Normal > 0 && autoplay::Reachable(world_, "Chests/ChestNormal")) ||
         (GameManager::Chest_Golden > 0 && autoplay::Reachable(world_, "Chests/ChestGolden"));
}

// Opens the page from its chest button and every chest of the kind, one tap after the other and
// the confirm button after each; the page closes itself after the last.
void Autoplay::OpenChests(const std::string& button, const std::string& page,
                          const std::string& chest, const std::string& confirm,
                          double betweenTaps) {
  if (!TapAndWait(button, page + chest)) return;
  // The page offers one chest more each time its confirm button is pressed, while any is left.
  while (autoplay::OnScreen(page + chest)) {
    if (autoplay::OnScreen(page + "/OpenAllButton") &&
        !driver_.TapItem(page + "/OpenAllButton").delivered)
      ++missed_;
    for (int tap = 0; tap < kMostTaps && !autoplay::OnScreen(page + confirm); ++tap) {
      if (!driver_.TapItem(page + chest).delivered) ++missed_;
      if (!Wait(betweenTaps)) return;
    }
    if (!driver_.TapItem(page + confirm).delivered) {
      ++missed_;
      return;
    }
    if (!Wait(kAfterConfirm)) return;
  }
  WaitFor([&] { return !autoplay::OnScreen(page + "/CloseButton"); }, kShowsWithin);
}
