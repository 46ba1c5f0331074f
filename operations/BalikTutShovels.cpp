// The operation base's shovels: the shovel level and its page, the crystal upgrade that completes
// after a wait on the UTC clock, and the free shovels every three hours.
#include <algorithm>
#include <string>

#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/text/NumberText.h"
#include "monetization/RewardAdsManager.h"
#include "operations/BalikTut.h"

using GM = GameManager;
using engine::SaveFile;
namespace df = dig_formulas;

namespace {

// Four keys hold two independent timers. The upgrade uses a level, a start stamp and a flag; the
// free shovels need only their stamp.
constexpr const char* kLevelKey = "OperasyonCapaLevel";
constexpr const char* kWaitStartKey = "OperasyonLevelCountdownStartTime";
// This flag, not the stamp, decides whether an upgrade is waiting: LevelUp clears the flag and
// leaves the old stamp in the save.
constexpr const char* kWaitFlagKey = "OperasyonTimingBasladi";
constexpr const char* kFreeStartKey = "RewardOperasyonCountdownStartTime";

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Click() {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({SoundManager::_click});
}

std::string Percent(float w) {
  return engine::FormatFloat(w) + "%";
}

std::string LevelText(int level) {
  return Lang::Get().seviye() + " " + std::to_string(level);
}

// A saved stamp as a time; a negative one (a damaged save) reads as the start of time.
engine::DateTime Stamp(const char* key) {
  // A missing key also gives 0, so a wait measured from it has long run out.
  return engine::DateTime{std::max<std::int64_t>(SaveFile().Load<std::int64_t>(key, 0), 0)};
}

}  // namespace

// The clamp has to come before ShovelTexts, which indexes yuzdeInfo with both CapaLevel - 1 and
// CapaLevel. With five entries the level stays within 1 to 4, so the higher index is at most 4.
void BalikTut::LoadShovels() {
  CapaLevel = df::ClampShovelLevel(save_reads::IntInRange(kLevelKey, 1, 1, save_reads::kMostCount),
                                   ShovelEntries());
  const Lang& lang = Lang::Get();
  ShovelTexts();
  engine::SetText(LevelAlma_title, LevelText(CapaLevel) + " " + lang.capa());
  engine::SetText(LevelAlma_subtitle, lang.levelalsubtitle());
  engine::SetText(LevelAlma_levelnow, LevelText(CapaLevel));
  engine::SetText(LevelAlma_levelnext, LevelText(CapaLevel + 1));
  engine::SetText(_rewardgettext, lang.odulual());
  engine::SetText(_nextreward, lang.sonrakiodul());
  engine::SetText(_dahaiyibiritemsorusutext, lang.dahaiyibiritemsorusu());
  engine::SetText(_dusunecegim, lang.dusunecegim());
  engine::SetText(_kullaniliyor, lang.kullaniliyor());
  engine::SetText(_Kullan, lang.kullan());
  engine::SetText(_Birak, lang.birak());
  engine::SetText(_lookhakkibittisubtitle, lang.yeterlicapahakkikalmadi());
  engine::SetText(_movetostore, lang.kaynakyokbtn());
}

void BalikTut::ShovelTexts() {
  // With fewer than two entries the clamp still yields level 1, and reading the next level's entry
  // would run past the table. The percentage, price and level texts then stay as they are.
  if (ShovelEntries() < 2) return;
  const Lang& lang = Lang::Get();
  // Levels count from 1 and entries from 0, so level 1 takes its own weights from entry 0 and the
  // next level's from entry 1.
  const auto& w = yuzdeInfo[static_cast<std::size_t>(CapaLevel - 1)].CikmaYuzdesi;
  const auto& v = yuzdeInfo[static_cast<std::size_t>(CapaLevel)].CikmaYuzdesi;
  // The names must stay in the order of the weights in CikmaYuzdesi, because one index picks the
  // name, both percentages and both text slots.
  const std::string names[] = {lang.kalite_common() + " +", lang.iyi() + " +",
                               lang.kalite_rare() + " ", lang.kalite_epic() + " ",
                               lang.kalite_legendery() + " "};
  for (std::size_t i = 0; i < w.size(); ++i) {
    engine::SetText(SuankiCikmaYuzdesi[i], names[i] + Percent(w[i]));
    engine::SetText(SonrakiCikmaYuzdesi[i], "+" + Percent(v[i]));
  }
  // With five entries, level 3 still shows a price and level 4 shows MAX. The last entry therefore
  // serves as the preview beside the top level and is never the current one.
  const bool more = df::CanUpgrade(CapaLevel, ShovelEntries());
  engine::SetText(
      _levelpricetext,
      more ? "<sprite=1>" +
                 std::to_string(yuzdeInfo[static_cast<std::size_t>(CapaLevel - 1)].KristalFiyati)
           : "MAX");
  engine::SetText(_capaLevelTexts[0], LevelText(CapaLevel));
  engine::SetText(_capaLevelTexts[2], LevelText(CapaLevel));
  engine::SetText(_capaLevelTexts[3], LevelText(CapaLevel + 1));
}

// One button has two roles: while a wait runs it offers a rewarded ad, otherwise it buys the
// upgrade. At the top level it does nothing, not even the click sound.
void BalikTut::LevelUpButton() {
  if (!df::CanUpgrade(CapaLevel, ShovelEntries())) return;
  if (isCountingDown) {
    // Neither the wait nor the crystals change here; shortening the wait is the work of
    // SubtractTime.
    if (RewardAdsManager* ads = _ads.get()) ads->ShowRewardBasedVideo(13);
    Click();
    return;
  }
  // The price is stored with the level being left, so going from level 2 to 3 costs what entry 1
  // says.
  const int price = yuzdeInfo[static_cast<std::size_t>(CapaLevel - 1)].KristalFiyati;
  // A balance equal to the price is enough. The refusal returns before any state has changed.
  if (GM::Crystal < price) {
    if (PageReferences* pages = _pageref.get()) pages->KaynakAc();
    if (SoundManager* s = SoundManager::instance.get()) s->RandomizeSfx({SoundManager::_click});
    return;
  }
  countdownDuration = df::kUpgradeWait;
  GM::Crystal -= price;
  startTime = engine::UtcNow();
  // The payment, the stamp and the flag go into one batch, so a kill cannot take the crystals
  // without starting the wait.
  SaveFile().Batch([this] {
    SaveFile().Set("CRYSTAL", GM::Crystal);
    SaveFile().Set(kWaitStartKey, startTime.ticks);
    SaveFile().Set(kWaitFlagKey, 1);
  });
  Show(crystalTiming[0], false);
  Show(crystalTiming[1], true);
  isCountingDown = true;
  UpdateCountdownText();
  Click();
}

// The level and the cleared wait flag are saved together, so a kill between them cannot
// raise the level twice.
void BalikTut::LevelUp() {
  // The clamp keeps the level inside the table even if a wait ends when the top level is already
  // reached.
  CapaLevel = df::ClampShovelLevel(CapaLevel + 1, ShovelEntries());
  SaveFile().Batch([this] {
    SaveFile().Set(kLevelKey, CapaLevel);
    SaveFile().Set(kWaitFlagKey, 0);
  });
  ShovelTexts();
  engine::SetText(LevelAlma_title, LevelText(CapaLevel) + " " + Lang::Get().kurek());
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({SoundManager::_clap});
}

// Reached both from the frame tick and from a resume that finds the wait over. Clearing
// isCountingDown stops the next tick from raising the level again.
void BalikTut::LevelWaitDone() {
  LevelUp();
  isCountingDown = false;
  Show(crystalTiming[0], true);
  Show(crystalTiming[1], false);
}

// Rebuilds the upgrade's state from the save, so time spent away counts in full.
void BalikTut::GetLevelTimingData() {
  if (SaveFile().Exists(kWaitStartKey) && SaveFile().Load(kWaitFlagKey, 0) == 1) {
    startTime = Stamp(kWaitStartKey);
    // If 20 of the 30 minutes have passed, 10 are left and the frame tick carries on from there.
    const engine::TimeSpan left = df::WaitLeft(df::kUpgradeWait, engine::UtcNow() - startTime);
    if (left.ticks > 0) {
      isCountingDown = true;
      countdownDuration = left;
      Show(crystalTiming[0], false);
      Show(crystalTiming[1], true);
    } else {
      // The wait ran out while no frame was counting. LevelUp also clears the saved flag, so
      // another resume takes the branch below and does not pay twice.
      LevelWaitDone();
    }
  } else {
    isCountingDown = false;
    Show(crystalTiming[0], true);
    Show(crystalTiming[1], false);
  }
  UpdateCountdownText();
}

// The skip is taken from the running remainder and from the saved stamp alike. With 25 minutes
// left, the remainder becomes 15; the stamp moves back 10 minutes, so a later resume sees 15
// elapsed and also finds 15 left.
void BalikTut::SubtractTime() {
  if (!isCountingDown) return;
  // This may go below zero when less than the skip was left; the next tick then completes the
  // upgrade.
  countdownDuration.ticks -= df::kUpgradeSkip.ticks;
  startTime.ticks = std::max<std::int64_t>(startTime.ticks - df::kUpgradeSkip.ticks, 0);
  SaveFile().Set(kWaitStartKey, startTime.ticks);
  UpdateCountdownText();
}

void BalikTut::UpdateCountdownText() {
  engine::SetText(countdownText, operation_formulas::CountdownText(countdownDuration));
}

void BalikTut::GetRewardTimingData() {
  if (!SaveFile().Exists(kFreeStartKey)) {
    // The first visit to the area grants the first free shovels at once.
    isCountingDownReward = false;
    RewardRestartCountdown();
  } else {
    startTimeReward = Stamp(kFreeStartKey);
    const engine::TimeSpan left =
        df::WaitLeft(df::kFreeShovelPeriod, engine::UtcNow() - startTimeReward);
    // A period that has run out only brings the button back and grants nothing by itself. Seven
    // hours away therefore still means one claim, not two.
    isCountingDownReward = left.ticks > 0;
    countdownDurationReward = isCountingDownReward ? left : engine::TimeSpan{};
    Show(_rewardgetbtn, !isCountingDownReward);
  }
  RewardUpdateCountdownText();
}

void BalikTut::RewardRestartCountdown() {
  // One claim a period, however often the button is pressed.
  if (isCountingDownReward) return;
  startTimeReward = engine::UtcNow();
  countdownDurationReward = df::kFreeShovelPeriod;
  // Near the cap a claim adds fewer than kFreeShovels, since the sum is cut to kMostCount.
  GM::LootHakki = std::min(GM::LootHakki + df::kFreeShovels, save_reads::kMostCount);
  // The stamp and the new count are saved together, so a kill cannot keep the shovels while losing
  // the start of the period.
  SaveFile().Batch([this] {
    SaveFile().Set(kFreeStartKey, startTimeReward.ticks);
    SaveFile().Set("LootHakki", GM::LootHakki);
  });
  engine::SetText(_anchorHakki, std::to_string(GM::LootHakki));
  Show(_rewardgetbtn, false);
  if (_reward10kurek) _reward10kurek->Play();
  BuyukParticle::Playit(BuyukParticle::Kazi_Particle);
  Click();
  isCountingDownReward = true;
}

void BalikTut::RewardUpdateCountdownText() {
  const Lang& lang = Lang::Get();
  engine::SetText(
      countdownTextReward,
      df::HoursMinutes(countdownDurationReward, lang.kisaltmasaat(), lang.kisaltmadakika()));
}

void BalikTut::LevelAnchorPage(bool nedir) {
  Show(_levelanchorpage, nedir);
  ClosePvpPage();
  Click();
}

// Both timers are recomputed from their saved stamps, which makes up for time in which
// TickShovelTimers did not run.
void BalikTut::ResumeShovelTimers() {
  GetLevelTimingData();
  GetRewardTimingData();
}

// Counts the two remainders down in memory by frame time and leaves the stamps alone, so a later
// resume corrects any drift against the clock.
void BalikTut::TickShovelTimers() {
  const std::int64_t frame = engine::TimeSpan::FromSeconds(engine::Time::deltaTime()).ticks;
  if (isCountingDown) {
    countdownDuration.ticks -= frame;
    UpdateCountdownText();
    if (countdownDuration.ticks <= 0) LevelWaitDone();
  }
  if (isCountingDownReward) {
    countdownDurationReward.ticks -= frame;
    RewardUpdateCountdownText();
    if (countdownDurationReward.ticks <= 0) {
      // This reopens the guard in RewardRestartCountdown; the next period starts only with the
      // next claim.
      isCountingDownReward = false;
      Show(_rewardgetbtn, true);
    }
  }
}
