// The headless player's share of the retention layer: it collects the zone's mini-quest when its
// banner offers it, collects the missions the board shows complete and claims their big reward,
// and claims the daily gift and the online-time gifts that are due.

#include <string>

#include "app/Autoplay.h"
#include "core/MusteriHizmetleri.h"
#include "core/SaveReads.h"
#include "progression/GorevTekli.h"
#include "progression/GorevlerUi.h"
#include "progression/GunlukHediye.h"
#include "progression/MissionFormulas.h"
#include "progression/SaatlikHediye.h"

namespace {

constexpr const char* kMiniQuestCollect = "MiniQuest/Banner/CollectButton";
constexpr const char* kMissionsButton = "MiniButtons/GorevlerButton";
constexpr const char* kMissionsClose = "GorevlerUi/CloseButton";
constexpr const char* kBigReward = "GorevlerUi/Panel/BigReward/RewardButton";
constexpr const char* kGiftsButton = "MiniButtons/GunlukHediyeButton";
constexpr const char* kGiftsClose = "GunlukHediyePage/CloseButton";
constexpr const char* kOnlineTab = "GunlukHediyePage/Panel/Tabs/OnlineTab";
constexpr double kBetweenPresses = 0.3;

bool BigRewardDue(const GorevlerUi& board) {
  return board.ready &&
         mission_formulas::BigRewardProgress(board.odulupgkacta, board.SiradakiMilestone) >= 4;
}

// A row the board shows complete, by its id.
std::string CompleteRow(const GorevlerUi& board) {
  for (int i = 0; i < GorevlerUi::kRowCount; ++i) {
    const GorevTekli* row = board.Row(i);
    if (row && row->GetMyDataToCheckDone())
      return "GorevlerUi/Panel/Rows/" + row->gameObject()->name() + "/CollectButton";
  }
  return {};
}

// An online gift reached in the window and not claimed, or a window that has run out.
bool OnlineGiftDue() {
  const engine::TimeSpan elapsed =
      mission_formulas::Elapsed(SaatlikHediye::lastLoginTime, engine::UtcNow());
  if (elapsed >= engine::TimeSpan::FromHours(4)) return true;
  const SaatlikHediye reference;
  const engine::BoolArray collected = engine::SaveFile().Load(
      "SaatlikHediyeCollectedOrNot", engine::BoolArray(SaatlikHediye::kGifts, false));
  const engine::TimeSpan played =
      engine::TimeSpan::FromSeconds(SaatlikHediye::totalSecondsSpentInGame);
  for (std::size_t i = 0; i < SaatlikHediye::kGifts; ++i)
    if (reference.rewardIntervals[i] <= played && (i >= collected.size() || !collected[i]))
      return true;
  return false;
}

// The next day of the ladder, a day or more after the last claim (from the save, which the page
// reads when it opens).
bool DailyGiftDue() {
  const int day = save_reads::Count("GunlukHediyeDays", 0) + 1;
  if (day > GunlukHediye::kDays || engine::SaveFile().Exists("GunlukHediye" + std::to_string(day)))
    return false;
  const auto text = engine::SaveFile().TryLoad<std::string>("GunlukLastRewardDate");
  const auto last = text ? engine::DateTime::ParseIso8601(*text) : std::nullopt;
  return last &&
         mission_formulas::Elapsed(*last, engine::UtcNow()) >= engine::TimeSpan::FromHours(24);
}

}  // namespace

bool Autoplay::RetentionTurn() {
  // Like the settings, these pages wait until the first station stands: the money goes there first.
  if (MusteriHizmetleri::Urunler.empty()) return false;
  return CollectMiniQuest() || CollectMissions() || ClaimGifts();
}

bool Autoplay::CollectMiniQuest() {
  if (!autoplay::Reachable(world_, kMiniQuestCollect)) return false;
  CloseOpenPage();
  TapAndWait(kMiniQuestCollect, kBetweenPresses);
  return true;
}

bool Autoplay::CollectMissions() {
  const GorevlerUi* board = world_.FindObjectOfType<GorevlerUi>(true);
  // The board lists its rows when it first opens; after that its rows say what is complete.
  if (!board || (board->ready && CompleteRow(*board).empty() && !BigRewardDue(*board)))
    return false;
  if (!OpenFromHud(kMissionsButton, kMissionsClose)) return false;
  for (int press = 0; press < GorevlerUi::kRowCount * 2; ++press) {
    const std::string row = CompleteRow(*board);
    if (row.empty() || !TapAndWait(row, kBetweenPresses)) break;
  }
  while (autoplay::OnScreen(kBigReward))
    if (!TapAndWait(kBigReward, kBetweenPresses)) break;
  CloseWith(kMissionsClose);
  Wait(kAfterClose);
  return true;
}

bool Autoplay::ClaimGifts() {
  const GunlukHediye* page = world_.FindObjectOfType<GunlukHediye>(true);
  if (!page) return false;
  const bool dailyDue = DailyGiftDue();
  if (!dailyDue && !OnlineGiftDue()) return false;
  if (!OpenFromHud(kGiftsButton, kGiftsClose)) return false;
  const int day = page->currentDay + 1;
  if (day <= GunlukHediye::kDays) {
    const std::string button = "GunlukHediyePage/Panel/DailyRewards/Column" +
                               std::to_string((day - 1) / 7) + "/Day" + std::to_string(day);
    if (autoplay::Reachable(world_, button.c_str())) TapAndWait(button, kBetweenPresses);
  }
  if (autoplay::Reachable(world_, kOnlineTab)) TapAndWait(kOnlineTab, kBetweenPresses);
  for (int i = 0; i < SaatlikHediye::kGifts; ++i) {
    const std::string gift =
        "GunlukHediyePage/Panel/OnlineRewards/Rows/Gift" + std::to_string(i) + "/Button";
    if (autoplay::Reachable(world_, gift.c_str())) TapAndWait(gift, kBetweenPresses);
  }
  CloseWith(kGiftsClose);
  Wait(kAfterClose);
  return true;
}
