// The headless player's share of the progression: it collects the offline earnings, buys the
// cheapest permanent upgrades with its crystals, buys an x2 token with crystals to spare and uses
// the bonus tokens it holds.

#include <algorithm>
#include <climits>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "monetization/BonusesExtraPage.h"
#include "progression/PermanentFormulas.h"
#include "progression/PermanentUpgrades.h"

using GM = GameManager;

namespace {

constexpr const char* kOfflineAdvert = "OfflineEarnings/Panel/Window/AdvertButton";
constexpr const char* kOfflineClose = "OfflineEarnings/Panel/Window/CloseButton";
constexpr const char* kPermanentsButton = "Buttons/PermanentsButton";
constexpr const char* kPermanentsClose = "Permanents/CloseButton";
constexpr const char* kBonusesButton = "Buttons/BonusesButton";
constexpr const char* kBonusesClose = "BonusesPage/CloseButton";
constexpr const char* kTokenRows[] = {"X2", "X5", "Per30", "TopluPara"};
// More presses than a page visit ever needs.
constexpr int kMostPresses = 50;
constexpr double kBetweenPresses = 0.2;

int Tokens() {
  return GM::Token_2xEarningAdet + GM::Token_5xEarningAdet + GM::Token_ProccesAdet +
         GM::Token_TopluParaAdet;
}

// The row a player would buy next: the cheapest it can afford that is not at its maximum.
PermanentUpgrades* CheapestAffordable(engine::World& world) {
  PermanentUpgrades* best = nullptr;
  for (PermanentUpgrades* row : world.FindObjectsOfType<PermanentUpgrades>()) {
    if (!row->upgradebtn || !row->upgradebtn->interactable) continue;
    if (row->GuncelCrystalPrice > GM::Crystal) continue;
    if (!best || row->GuncelCrystalPrice < best->GuncelCrystalPrice) best = row;
  }
  return best;
}

// The lowest first price of a row: before that many crystals no row can be afforded.
int LowestStartPrice(engine::World& world) {
  int lowest = INT_MAX;
  for (PermanentUpgrades* row : world.FindObjectsOfType<PermanentUpgrades>(true))
    lowest = std::min(lowest, row->StartCrystalPrice);
  return lowest;
}

}  // namespace

bool Autoplay::ProgressionTurn() {
  return CollectOffline() || BuyPermanents() || UseTokens();
}

bool Autoplay::CollectOffline() {
  if (!autoplay::Reachable(world_, kOfflineAdvert)) return false;
  open_ = {};
  // Twice through the advert while there is time to watch it; plainly otherwise (the close
  // button, which is not there once adverts are removed and the advert button pays at once).
  const bool watch = framesLeft_ >= std::llround((kAdvertPlays + kAfterClose) / frameSeconds_);
  const char* press = watch || !autoplay::OnScreen(kOfflineClose) ? kOfflineAdvert : kOfflineClose;
  if (!TapAndWait(press, 0)) return true;
  WaitFor([] { return !autoplay::OnScreen(kOfflineAdvert) && !engine::Find("StandInAdvert"); },
          kAdvertPlays);
  Wait(kAfterClose);
  AnswerVipOffer();
  return true;
}

bool Autoplay::OpenFromHud(const char* button, const char* close) {
  CloseOpenPage();
  if (!autoplay::Reachable(world_, button)) return false;
  if (!TapAndWait(button, 0)) return false;
  return WaitFor([close] { return autoplay::OnScreen(close); }, 1) && Wait(kPageOpening);
}

bool Autoplay::BuyPermanents() {
  if (GM::Crystal == permanentsTriedWith_ || GM::Crystal < LowestStartPrice(world_)) return false;
  if (!OpenFromHud(kPermanentsButton, kPermanentsClose)) return false;
  permanentsTriedWith_ = -1;
  for (int press = 0; press < kMostPresses; ++press) {
    PermanentUpgrades* row = CheapestAffordable(world_);
    if (!row) break;
    const std::string id = std::string("Permanents/Panel/Rows/") + row->VariableName + "/Button";
    const int price = row->GuncelCrystalPrice;
    if (!TapAndWait(id, kBetweenPresses)) break;
    purchases_.push_back({"permanent " + row->VariableName, static_cast<double>(price), GM::Para});
  }
  permanentsTriedWith_ = GM::Crystal;
  TapAndWait(kPermanentsClose, kAfterClose);
  return true;
}

bool Autoplay::UseTokens() {
  // With no token held, an x2 token is bought from crystals beyond twice its price, as the
  // shop's chests are.
  const BonusesExtraPage* page = world_.FindObjectOfType<BonusesExtraPage>(true);
  const bool buys = Tokens() == 0 && page && GM::Crystal >= 2 * page->kristal2xfiyat &&
                    GM::Crystal != tokensTriedWith_;
  if ((Tokens() == 0 && !buys) || !OpenFromHud(kBonusesButton, kBonusesClose)) return false;
  if (buys) {
    tokensTriedWith_ = GM::Crystal;
    TapAndWait("BonusesPage/Panel/Rows/X2/BuyButton", kBetweenPresses);
  }
  for (const char* row : kTokenRows) {
    const std::string use = std::string("BonusesPage/Panel/Rows/") + row + "/UseButton";
    for (int press = 0; press < kMostPresses && autoplay::OnScreen(use); ++press)
      if (!TapAndWait(use, kBetweenPresses)) break;
  }
  if (TapAndWait(kBonusesClose, 0)) WaitFor([] { return !autoplay::OnScreen(kBonusesClose); }, 1);
  Wait(kAfterClose);
  return true;
}
