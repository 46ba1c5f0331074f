/*
 * Pays out seven gifts by play time, each at most once per window. Start builds the timers from
 * the seconds played, Update recounts them and sets each button to waiting, claimed or ready,
 * ClaimReward pays and saves, and ResetRewards opens the next window. The window's start and the
 * play seconds are shared statics that this code reads and resets but does not advance.
 */
#include "progression/SaatlikHediye.h"

#include <algorithm>
#include <string>

#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/MissionFormulas.h"

using GM = GameManager;
using engine::SaveFile;
using engine::TimeSpan;

namespace {

struct Gift {
  int* field;
  const char* key;
  int amount;
  const BuyukParticle::Burst* burst;
  const char* label;  // the reward label: a sprite tag and the amount
};

// The index is not checked here, so callers must pass 0 to 6.
const Gift& GiftOf(int index) {
  using P = BuyukParticle;
  // Entry i belongs to interval i and button i. The amount stands twice, as the number paid and
  // inside the label, so change both together.
  static const Gift kGifts[SaatlikHediye::kGifts] = {
      {&GM::Crystal, "CRYSTAL", 10, &P::Crystal_Particle, "<sprite=1>10"},
      {&GM::Mcoin, "Mcoin", 30, &P::Mcoin_Particle, "<sprite=5>30"},
      {&GM::Rozetcoin, "Rozetcoin", 40, &P::Rozet_Particle, "<sprite=6>40"},
      {&GM::Crystal, "CRYSTAL", 15, &P::Crystal_Particle, "<sprite=1>15"},
      {&GM::LootHakki, "LootHakki", 10, &P::Kazi_Particle, "<sprite=8>10"},
      {&GM::Crystal, "CRYSTAL", 20, &P::Crystal_Particle, "<sprite=1>20"},
      {&GM::Mcoin, "Mcoin", 40, &P::Mcoin_Particle, "<sprite=5>40"},
  };
  return kGifts[index];
}

TimeSpan Minus(TimeSpan a, TimeSpan b) {
  return {a.ticks - b.ticks};
}

TimeSpan Played() {
  return TimeSpan::FromSeconds(std::max(0.0f, SaatlikHediye::totalSecondsSpentInGame));
}

void SetInteractable(const engine::Handle<engine::Button>& b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

void SaatlikHediye::StartRewardTimer(int index, TimeSpan timeToReward) {
  if (index >= 0 && index < kGifts) rewardTimers[static_cast<std::size_t>(index)] = timeToReward;
}

void SaatlikHediye::Start() {
  const Lang& lang = Lang::Get();
  const std::string texts[kGifts] = {lang.saatlikyazi1(), lang.saatlikyazi2(), lang.saatlikyazi3(),
                                     lang.saatlikyazi4(), lang.saatlikyazi5(), lang.saatlikyazi6(),
                                     lang.saatlikyazi7()};
  for (int i = 0; i < kGifts; ++i)
    engine::SetText(titles[static_cast<std::size_t>(i)], texts[i]);
  rewardTimers = {};
  collectedOrNot = SaveFile().Load("SaatlikHediyeCollectedOrNot", engine::BoolArray(kGifts, false));
  // A saved list of another length is cut or padded to seven, since Update and ClaimReward index
  // it without checking its size.
  collectedOrNot.resize(kGifts, false);
  for (int i = 0; i < kGifts; ++i) {
    const TimeSpan interval = rewardIntervals[static_cast<std::size_t>(i)];
    // A timer left at zero means the gift is ready. With 600 seconds played, the 4 and 8 minute
    // gifts stay at zero and the 12 minute one starts with 2 minutes left.
    if (interval > Played()) StartRewardTimer(i, Minus(interval, Played()));
  }
}

void SaatlikHediye::OnEnable() {
  for (int i = 0; i < kGifts; ++i)
    engine::SetText(rewardNedir[static_cast<std::size_t>(i)], GiftOf(i).label);
}

void SaatlikHediye::Update() {
  const Lang& lang = Lang::Get();
  for (std::size_t i = 0; i < kGifts; ++i) {
    // This tests the value from the previous call, so a countdown that has just run out turns its
    // button on one update later.
    if (rewardTimers[i] > TimeSpan{}) {
      // Recounted from the total play time rather than lowered step by step, so it cannot drift:
      // 20 minutes less 300 seconds played leaves 15 minutes.
      rewardTimers[i] = Minus(rewardIntervals[i], Played());
      engine::SetText(btnUstuSaat[i],
                      mission_formulas::MinutesSeconds(rewardTimers[i], lang.kisaltmadakika(),
                                                       lang.kisaltmasaniye()));
      SetInteractable(rewardButtons[i], false);
    } else if (collectedOrNot[i]) {
      SetInteractable(rewardButtons[i], false);
      engine::SetText(btnUstuSaat[i], lang.bitti());
    } else {
      SetInteractable(rewardButtons[i], true);
      engine::SetText(btnUstuSaat[i], lang.al());
    }
  }
  const TimeSpan elapsed = mission_formulas::Elapsed(lastLoginTime, engine::UtcNow());
  // The window runs on clock time, unlike the gifts: 3 hours 50 minutes after its start, 10
  // minutes are left however little was played.
  const TimeSpan left = Minus(resetTime, elapsed);
  if (left <= TimeSpan{}) {
    ResetRewards();
    // Leaving here keeps the loading texts up until the next update.
    return;
  }
  engine::SetText(resetTimerText,
                  mission_formulas::WindowLeft(left, lang.promosyonresetle(), lang.saatsaat(),
                                               lang.dakikaminute(), lang.kisaltmasaniye()));
}

void SaatlikHediye::ClaimReward(int index) {
  if (index < 0 || index >= kGifts) {
    SoundManager::Sfx(SoundManager::_crystal);
    return;
  }
  const auto i = static_cast<std::size_t>(index);
  // A gift is granted once in its window, however often its button is pressed.
  if (collectedOrNot[i]) return;
  SetInteractable(rewardButtons[i], false);
  engine::SetText(btnUstuSaat[i], Lang::Get().bitti());
  // Must be set before the batch below, which saves this list.
  collectedOrNot[i] = true;
  const Gift& gift = GiftOf(index);
  // Claim and count belong in the same batch: a saved count without its claim would let the gift
  // be paid again after a restart. The sum is capped at kMostCount, so close to the cap only the
  // remainder is added.
  SaveFile().Batch([&] {
    SaveFile().Set("SaatlikHediyeCollectedOrNot", collectedOrNot);
    *gift.field = std::min(*gift.field + gift.amount, save_reads::kMostCount);
    SaveFile().Set(gift.key, *gift.field);
  });
  BuyukParticle::Playit(*gift.burst);
  SoundManager::Sfx(SoundManager::_crystal);
}

void SaatlikHediye::ResetRewards() {
  for (std::size_t i = 0; i < kGifts; ++i) {
    SetInteractable(rewardButtons[i], false);
    engine::SetText(btnUstuSaat[i], Lang::Get().loading());
  }
  lastLoginTime = engine::UtcNow();
  totalSecondsSpentInGame = 0;
  // With the play time back at zero, the full intervals are exactly the time left.
  rewardTimers = rewardIntervals;
  collectedOrNot.assign(kGifts, false);
  SaveFile().Batch([] {
    SaveFile().Set("saatlikOdulReset", lastLoginTime.ToIso8601());
    SaveFile().Set("saatlikOdulSaniyeToplam", 0.0f);
    SaveFile().Set("SaatlikHediyeCollectedOrNot", engine::BoolArray(kGifts, false));
  });
}
