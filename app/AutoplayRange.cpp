// The headless player's share of the shooting range: whenever the range is ready it opens it
// from the head-up display and shoots one target per stage (the first one still covered), takes
// the bag after the third stage, revives once through the advert after a bomb while there is
// time to watch it, and doubles the bag through the advert on the same terms.

#include <string>

#include "app/Autoplay.h"
#include "engine/ui/Button.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/PowerUpTimers.h"

namespace {

constexpr const char* kRangeButton = "MiniButtons/PoligonButton";
const std::string kPanel = "Poligon/Panel";
const std::string kStrip = kPanel + "/Range/Strip/Stage";
const std::string kLeave = kPanel + "/LeaveButton";
const std::string kCollect = "Poligon/Congrats/Window/CollectButton";
const std::string kDouble = "Poligon/Congrats/Window/DoubleButton";
const std::string kRevive = "Poligon/Lose/Window/ReviveButton";
const std::string kLoseClose = "Poligon/Lose/Window/CloseButton";
// The stages shot before the player leaves with the bag.
constexpr int kStagesShot = 3;
// A shot, its reward and the move to the next stage take under four seconds.
constexpr double kShotSettles = 5;
constexpr double kAfterPress = 0.3;

// The first target of the stage's row, in the row's order, that is still covered.
std::string CoveredTarget(const PoligonOdulBolgesi& range) {
  const engine::Object* row =
      range.PoligonListesi ? range.PoligonListesi->GetChild(range.poligonsirasi) : nullptr;
  for (int i = 0; row && i < row->childCount(); ++i) {
    const engine::Object* target = row->GetChild(i);
    if (const engine::Object* cover = target->Find("Button/Cover"); cover && cover->activeSelf())
      return kStrip + std::to_string(range.poligonsirasi) + "/" + target->name() + "/Button";
  }
  return {};
}

bool Usable(const std::string& id) {
  const engine::Object* o = engine::Find("PageCanvas/" + id);
  const auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
  return button && button->interactable && autoplay::OnScreen(id);
}

}  // namespace

bool Autoplay::RangeTurn() {
  const auto* timers = world_.FindObjectOfType<PowerUpTimers>();
  auto* range = world_.FindObjectOfType<PoligonOdulBolgesi>(true);
  // The button shows only while the range is switched on (and the play counter allows).
  if (!timers || !timers->poligonHazir || !range || !autoplay::Reachable(world_, kRangeButton))
    return false;
  if (!OpenFromHud(kRangeButton, kLeave.c_str())) return false;
  bool revived = false;
  const auto watch = [this] {
    return framesLeft_ >= std::llround((kAdvertPlays + kAfterClose) / frameSeconds_);
  };
  while (range->isActiveAndEnabled()) {
    if (autoplay::OnScreen(kCollect)) {
      TapAndWait(watch() ? kDouble : kCollect, 0);
      WaitFor([range] { return !range->isActiveAndEnabled() && !engine::Find("StandInAdvert"); },
              kAdvertPlays);
      if (range->isActiveAndEnabled()) TapAndWait(kCollect, 0);  // the advert did not pay
      break;
    }
    if (autoplay::OnScreen(kLoseClose)) {
      if (!revived && watch()) {
        revived = true;
        TapAndWait(kRevive, 0);
        WaitFor([] { return !autoplay::OnScreen(kLoseClose) && !engine::Find("StandInAdvert"); },
                kAdvertPlays);
        if (!Wait(kAfterPress)) return true;
        if (!autoplay::OnScreen(kLoseClose)) continue;
      }
      TapAndWait(kLoseClose, 0);
      break;
    }
    if (range->poligonsirasi >= kStagesShot && Usable(kLeave)) {
      if (!TapAndWait(kLeave, kAfterPress)) break;
      continue;
    }
    const std::string target = CoveredTarget(*range);
    if (target.empty() || !TapAndWait(target, 0)) break;
    const int stage = range->poligonsirasi;
    WaitFor(
        [range, stage] {
          return (range->ready && range->poligonsirasi != stage) || autoplay::OnScreen(kCollect) ||
                 autoplay::OnScreen(kLoseClose);
        },
        kShotSettles);
    if (!Wait(kAfterPress)) return true;
  }
  Wait(kAfterClose);
  return true;
}
