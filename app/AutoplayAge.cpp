// The headless player's move to the next age: once the zone's sales target is met it opens the
// age page from the head-up display, presses the move button and waits for the new shop.

#include "app/Autoplay.h"
#include "core/GameManager.h"

using GM = GameManager;

namespace {

constexpr const char* kAgeButton = "TopButtons/AgeButton";
constexpr const char* kMoveButton = "Gecis/Panel/MoveButton";
constexpr const char* kAgeClose = "Gecis/CloseButton";
// The page's wait, the transition scene's steps and the new shop's boot, with a margin.
constexpr double kMoveTakes = 15;

}  // namespace

bool Autoplay::AgeTurn() {
  if (GM::MaxSatisSayisi <= 0 || GM::YapilanToplamSatis < GM::MaxSatisSayisi) return false;
  const GameManager* gm = world_.FindObjectOfType<GameManager>();
  if (!gm || GM::BulunduguBolum >= static_cast<int>(gm->Bolumler.size())) return false;
  if (!OpenFromHud(kAgeButton, kAgeClose)) return false;
  if (!autoplay::Usable(kMoveButton)) {
    CloseWith(kAgeClose);
    return false;
  }
  if (!TapAndWait(kMoveButton, 0)) return false;
  open_ = {};
  // The new shop's offers are new ones, whatever their names in the last shop showed.
  notOffered_.clear();
  // Through the transition scene, and back in the main scene once the new shop has booted (its
  // loading cover gone).
  if (!WaitFor([] { return engine::Scenes().activeScene() == "Gecis"; }, kMoveTakes)) return true;
  WaitFor(
      [this] {
        return engine::Scenes().activeScene() == "Sahne" && !engine::Scenes().loadPending() &&
               autoplay::Reachable(world_, kAgeButton);
      },
      kMoveTakes);
  return true;
}
