#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "operations/PlayerDataFetcher.h"
#include "operations/PvpOdulAcilimi.h"

namespace {

const std::string kPvpButton = "Operations/Buttons/PvpButton";
const std::string kPage = "Pvp/Page";
const std::string kClose = kPage + "/CloseButton";
const std::string kRow = kPage + "/Opponents/Row0/FightButton";
const std::string kFight = kPage + "/Detail/Window/FightButton";
const std::string kName = "Pvp/Name/Window";
const std::string kWheel = "Pvp/Wheel/Window";
// The database answers, and the page's first check (a second after it opens) fetches opponents.
constexpr double kAnswers = 5;
constexpr double kBattleLasts = 180;
constexpr double kBattleReserve = 40;
// The PvP page is looked at again only after this long.
constexpr double kBetweenTurns = 120;
// The wheel takes taps half a second after it shows; it spins five seconds and shows its prize a
// second later.
constexpr double kWheelReady = 0.6;
constexpr double kWheelSpins = 6.5;
constexpr double kAfterTap = 0.15;

bool SquadSeated() {
  for (const auto& seat : OperasyonCharacters::kartchoosen)
    if (!seat) return false;
  return BalikTut::DigSlotsFilled();
}

}  // namespace

bool Autoplay::PvpTurn() {
  const PlayerDataFetcher* records = world_.FindObjectOfType<PlayerDataFetcher>(true);
  const bool due =
      pvpAtFrame_ < 0 || pvpAtFrame_ - framesLeft_ > std::llround(kBetweenTurns / frameSeconds_);
  if (!records || !records->Online() || !GameManager::PvPEnabled || !SquadSeated() || !due ||
      GameManager::OperasyonBileti() <= 0 ||
      framesLeft_ < std::llround(kBattleReserve / frameSeconds_) || !OperationBaseReachable())
    return false;
  pvpAtFrame_ = framesLeft_;
  VisitOperationBase([this] {
    if (TapAndWait(kPvpButton, kName + "/SaveButton")) {
      TypeName("auto" + std::to_string(framesLeft_ % 1000));
      driver_.TapItem(kName + "/SaveButton");
    }
    if (WaitFor([] { return autoplay::OnScreen(kRow); }, kAnswers) && TapAndWait(kRow, kFight) &&
        driver_.TapItem(kFight).delivered) {
      const engine::Handle<BalikTut> base(world_.FindObjectOfType<BalikTut>(true));
      const engine::Handle<FishingScene> battle = base ? base->_fishingScene : nullptr;
      WaitFor(
          [base, battle] {
            return (!base || !base->isSavasClicked) &&
                   (!battle || !battle->gameObject()->activeSelf());
          },
          kBattleLasts);
      if (autoplay::OnScreen(kWheel)) SpinWheel();
    }
    if (autoplay::OnScreen(kClose)) CloseWith(kClose);
  });
  return true;
}

// A tap on the name field, then the name as a keyboard's text input gives it.
void Autoplay::TypeName(const std::string& name) {
  if (!driver_.TapItem(kName + "/Entry").delivered) ++missed_;
  if (!Wait(frameSeconds_ * 2)) return;
  engine::Input::FeedText(name);
  Wait(frameSeconds_ * 2);
}

void Autoplay::SpinWheel() {
  if (!Wait(kWheelReady) || !driver_.TapItem(kWheel).delivered || !Wait(kWheelSpins)) return;
  if (!driver_.TapItem(kWheel + "/Prize/GetButton").delivered) ++missed_;
  Wait(kAfterTap);
}
