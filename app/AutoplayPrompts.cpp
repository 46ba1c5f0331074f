// The headless player's answers to the game's notices and prompts, and its look through the
// settings menu.

#include "app/Autoplay.h"
#include "engine/ui/Ui.h"

using engine::Ui;

namespace {

constexpr const char* kPrivacyAccept = "PrivacyStart/Panel/AcceptButton";
constexpr const char* kRateButton = "RateUsPage/Window/RateButton";
constexpr const char* kRateClose = "RateUsPage/Window/CloseButton";
constexpr const char* kReviewButton = "MiniButtons/ReviewButton";
constexpr const char* kMenuButton = "TopButtons/MenuButton";
constexpr const char* kMenuClose = "Menu/CloseButton";
constexpr const char* kSwitches[] = {"Menu/Switches/Vibration", "Menu/Switches/Effects",
                                     "Menu/Switches/Music", "Menu/Switches/Notifications"};
// The rating page shows its close button 3.4 s after it opened.
constexpr double kRateCloseShows = 4;
constexpr double kAnswer = 1.5;
constexpr double kBetweenSwitches = 0.2;

}  // namespace

bool autoplay::OnScreen(const std::string& id) {
  return Ui::FindItem(id) != nullptr;
}

bool autoplay::Usable(const std::string& id) {
  const engine::InteractiveItem* item = Ui::FindItem(id);
  return item && item->interactable;
}

bool autoplay::Reachable(engine::World& world, const char* id) {
  const engine::InteractiveItem* item = Ui::FindItem(id);
  if (!item || !item->interactable) return false;
  const auto hit = Ui::HitTest(world, item->rect.center());
  return hit && hit->button == item->button;
}

bool Autoplay::TapAndWait(const std::string& id, double seconds) {
  if (!driver_.TapItem(id).delivered) {
    ++missed_;
    return false;
  }
  return Wait(seconds);
}

bool Autoplay::AnswerPrompts() {
  if (autoplay::Reachable(world_, kPrivacyAccept)) {
    if (TapAndWait(kPrivacyAccept, 0))
      WaitFor([] { return !autoplay::OnScreen(kPrivacyAccept); }, kAnswer);
    return true;
  }
  if (autoplay::Reachable(world_, kRateButton)) {
    // Rating asks for the in-app review; where none is granted the market page opens instead and
    // the page stays up until it is closed.
    open_ = {};
    if (!TapAndWait(kRateButton, 0)) return true;
    if (WaitFor([] { return !autoplay::OnScreen(kRateButton); }, kAnswer)) return true;
    if (WaitFor([] { return autoplay::OnScreen(kRateClose); }, kRateCloseShows))
      TapAndWait(kRateClose, kAfterClose);
    return true;
  }
  if (autoplay::Reachable(world_, kReviewButton)) {
    TapAndWait(kReviewButton, kAfterClose);
    return true;
  }
  return false;
}

bool Autoplay::VisitSettings() {
  CloseOpenPage();
  // While the shop boots the menu button lies under the loading cover: the visit waits.
  if (!autoplay::Reachable(world_, kMenuButton)) return false;
  settingsVisited_ = true;
  if (!TapAndWait(kMenuButton, 0)) return true;
  if (!WaitFor([] { return autoplay::OnScreen(kMenuClose); }, 1) || !Wait(kPageOpening))
    return true;
  for (const char* id : kSwitches) {
    for (int flip = 0; flip < 2; ++flip)
      if (!TapAndWait(id, kBetweenSwitches)) return true;
  }
  TapAndWait(kMenuClose, kAfterClose);
  return true;
}
