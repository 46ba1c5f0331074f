/*
 * Visits the operation base at intervals to claim free shovels, upgrade the shovel and dig.
 * DigTurn checks the time since the last visit, the access to the base and whether there is
 * something to do, then hands the steps to VisitOperationBase. Both waiting and digging are
 * measured against framesLeft_, the frames of play that remain. Opening the chest after a battle
 * is a separate entry that DigTurn does not call.
 */
#include <cmath>
#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "engine/ui/Ui.h"
#include "operations/BalikTut.h"
#include "operations/DigFormulas.h"

namespace {

namespace df = dig_formulas;
using GM = GameManager;

const std::string kBase = "Operations";
const std::string kDig = kBase + "/Buttons/DigButton";
const std::string kShovelButton = kBase + "/Buttons/ShovelButton";
const std::string kLoot = kBase + "/Loot/Window";
const std::string kShovels = kBase + "/ShovelPage/Window";
const std::string kPassClose = kBase + "/PassPage/Window/CloseButton";
const std::string kChoice = kBase + "/ChestChoice/Window/Normal/Button";
const std::string kChest = kBase + "/ChestArea/Chest";
const std::string kChestClose = kBase + "/ChestArea/CloseButton";
constexpr double kAfterTap = 0.15;
// The dig animation lasts under two seconds; the chest's rewards come out 0.4 s apart.
constexpr double kDigLasts = 5;
constexpr double kRewardsLast = 4;
// A dig turn comes at most every two minutes of play, with a few digs each.
constexpr double kDigEvery = 120;
constexpr int kDigsPerTurn = 4;
// No dig turn starts with less play than this left.
constexpr double kDigReserve = 15;

// A save without the stamp counts as due; otherwise the period must have fully passed since the
// stamped time.
bool FreeShovelsDue() {
  const auto stamp = engine::SaveFile().TryLoad<std::int64_t>("RewardOperasyonCountdownStartTime");
  return !stamp ||
         df::WaitLeft(df::kFreeShovelPeriod, engine::UtcNow() - engine::DateTime{*stamp}).ticks <=
             0;
}

// The shovel upgrade the crystals pay for, with no wait running.
bool UpgradeAffordable(const BalikTut* base) {
  if (!base || base->yuzdeInfo.empty() || base->isCountingDown) return false;
  const int level =
      df::ClampShovelLevel(engine::SaveFile().Load("OperasyonCapaLevel", 1), base->ShovelEntries());
  if (engine::SaveFile().Load("OperasyonTimingBasladi", 0) == 1) return false;
  // The price table starts at level 1, so level 1 reads entry 0. CanUpgrade is tested first and
  // keeps the last level from being priced.
  return df::CanUpgrade(level, base->ShovelEntries()) &&
         GM::Crystal >= base->yuzdeInfo[static_cast<std::size_t>(level - 1)].KristalFiyati;
}

}  // namespace

bool Autoplay::DigTurn() {
  // framesLeft_ counts down, so the difference is the frames played since the last turn. At 0.05 s
  // a frame the gap is 2400 frames: after a turn at 9000 the next can come at 6600. Zero means no
  // turn yet.
  if (dugAtFrame_ != 0 && dugAtFrame_ - framesLeft_ < std::llround(kDigEvery / frameSeconds_))
    return false;
  const BalikTut* base = world_.FindObjectOfType<BalikTut>(true);
  if (!BalikTut::LeaderSeated() || !OperationBaseReachable()) return false;
  if (GM::LootHakki <= 0 && !FreeShovelsDue() && !UpgradeAffordable(base)) return false;
  if (framesLeft_ < std::llround(kDigReserve / frameSeconds_)) return false;
  // Set before the visit, so a visit that achieves nothing also starts the two-minute gap.
  dugAtFrame_ = framesLeft_;
  // The shovel page comes before the digs because a turn may start with LootHakki at zero when
  // free shovels are due, and the dig loop needs it above zero.
  VisitOperationBase([this] {
    CloseOperationPopUps();
    ShovelPage();
    DigWhileShovelsLast();
  });
  return true;
}

void Autoplay::ShovelPage() {
  const BalikTut* base = world_.FindObjectOfType<BalikTut>(true);
  if (!autoplay::Usable(kShovelButton) || !TapAndWait(kShovelButton, kShovels + "/CloseButton"))
    return;
  // Claim and upgrade are each confirmed by a time display coming up, but neither result is
  // checked: the page is closed in any case.
  if (autoplay::OnScreen(kShovels + "/Free/ClaimButton"))
    TapAndWait(kShovels + "/Free/ClaimButton", kShovels + "/Free/Time");
  if (UpgradeAffordable(base) && autoplay::OnScreen(kShovels + "/Upgrade/Button"))
    TapAndWait(kShovels + "/Upgrade/Button", kShovels + "/Waiting/Time");
  CloseWith(kShovels + "/CloseButton");
}

void Autoplay::DigWhileShovelsLast() {
  const engine::Handle<BalikTut> base(world_.FindObjectOfType<BalikTut>(true));
  // A dig starts only with the time to finish it and leave.
  const long long reserve = std::llround(2 * kDigLasts / frameSeconds_);
  for (int i = 0; i < kDigsPerTurn && base && GM::LootHakki > 0 && autoplay::Usable(kDig) &&
                  framesLeft_ > reserve;
       ++i) {
    if (!driver_.TapItem(kDig).delivered) {
      ++missed_;
      return;
    }
    if (!WaitFor([] { return autoplay::OnScreen(kLoot + "/UseButton"); }, kDigLasts)) return;
    Wait(kAfterTap);
    // A slot's first piece, or one better than the slot's, is kept.
    const bool keep = !autoplay::Usable(kLoot + "/LeaveButton") || base->bulunanitemdahaiyi > 0;
    // A leave button that cannot be used means the piece has to be taken. Otherwise it is kept
    // only when bulunanitemdahaiyi is above zero.
    if (keep) {
      CloseWith(kLoot + "/UseButton");
      continue;
    }
    CloseWith(kLoot + "/LeaveButton");
    // Leaving a piece may bring up a question, which has a leave button of its own.
    if (autoplay::OnScreen(kLoot + "/Question/Window/LeaveButton"))
      CloseWith(kLoot + "/Question/Window/LeaveButton");
  }
}

void Autoplay::CloseOperationPopUps() {
  if (autoplay::OnScreen(kPassClose)) CloseWith(kPassClose);
}

void Autoplay::OpenPostBattleChest() {
  if (!autoplay::OnScreen(kChoice) || !TapAndWait(kChoice, kChest)) return;
  if (!driver_.TapItem(kChest).delivered) {
    ++missed_;
    return;
  }
  // kRewardsLast leaves room for ten rewards at 0.4 s each before the wait for the close button is
  // given up.
  if (WaitFor([] { return autoplay::OnScreen(kChestClose); }, kRewardsLast)) CloseWith(kChestClose);
}
