/*
 * Runs a ladder of one-off gifts, from the tap that opens the page to the saved claim. Opening the
 * page reloads the last claim time and repaints the day buttons from that time, the zero-based day
 * counter and one saved flag per claimed day. A claim pays the wallet fields, sets the day's flag
 * and moves the counter and the claim time in one save batch, then plays the gift's particles. The
 * first Start must load the counter before the buttons are painted, so OnEnable leaves the
 * painting to Start until then.
 */
#include "progression/GunlukHediye.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/MissionFormulas.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

using Burst = const BuyukParticle::Burst*;

// One amount of a day's gift: the wallet field and its save key.
struct Amount {
  // Points at the live static wallet field. Get saves that field's value under key, so the two
  // must name the same wallet.
  int* field;
  const char* key;
  int amount;
};

struct DayGift {
  std::vector<Amount> amounts;
  // Addresses of BuyukParticle's own bursts, which are only borrowed here.
  std::vector<Burst> bursts;
};

// The ladder's gifts in day order. Its crystals do not count towards the crystal mission.
std::vector<DayGift> Gifts() {
  using P = BuyukParticle;
  int* crystal = &GM::Crystal;
  int* normal = &GM::Chest_Normal;
  // The index here and the digit in the "KartChest" key beside it must agree, or one chest's count
  // would be saved over another's.
  auto chest = [](int i) { return &GM::KartChest[static_cast<std::size_t>(i)]; };
  return {
      {{{crystal, "CRYSTAL", 40}, {normal, "ChestNormal", 1}},
       {&P::Crystal_Particle, &P::Ekipman1_Particle}},
      {{{crystal, "CRYSTAL", 60}, {normal, "ChestNormal", 1}},
       {&P::Crystal_Particle, &P::Ekipman1_Particle}},
      {{{chest(0), "KartChest0", 2}}, {&P::Chest1_Particle}},
      {{{crystal, "CRYSTAL", 120}}, {&P::Crystal_Particle}},
      {{{chest(1), "KartChest1", 3}}, {&P::Chest2_Particle}},
      {{{crystal, "CRYSTAL", 250}}, {&P::Crystal_Particle}},
      {{{crystal, "CRYSTAL", 250},
        {normal, "ChestNormal", 5},
        {chest(1), "KartChest1", 4},
        {&GM::ReklamKuponu, "ReklamKuponu", 5}},
       {&P::Crystal_Particle, &P::_konfeti}},
      {{{&GM::Token_2xEarningAdet, "Token_2xEarningAdet", 3}}, {&P::Token2x}},
      {{{&GM::Token_TopluParaAdet, "Token_TopluParaAdet", 3}}, {&P::_konfeti}},
      {{{crystal, "CRYSTAL", 120}}, {&P::Crystal_Particle}},
      {{{&GM::Rozetcoin, "Rozetcoin", 250}}, {&P::Rozet_Particle}},
      {{{chest(2), "KartChest2", 2}}, {&P::Chest3_Particle}},
      {{{&GM::LootHakki, "LootHakki", 80}}, {&P::Kazi_Particle}},
      {{{chest(3), "KartChest3", 2},
        {crystal, "CRYSTAL", 250},
        {&GM::Chest_Golden, "ChestGolden", 3},
        {&GM::Token_5xEarningAdet, "Token_5xEarningAdet", 2}},
       {&P::Crystal_Particle, &P::_konfeti}},
  };
}

// Takes the day counted from 1, so the button at index k pairs with DayKey(k + 1).
std::string DayKey(int n) {
  return "GunlukHediye" + std::to_string(n);
}

// Gives null for a null parent or an index out of range. Show ignores null, so a button lacking a
// badge or mark is simply skipped.
engine::Object* Child(engine::Object* o, int i) {
  return o && i >= 0 && i < o->childCount() ? o->GetChild(i) : nullptr;
}

void Show(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

// A day button's state: interactable, its ready badge and its claimed mark.
void SetDay(engine::Button* b, bool interactable, bool badge, bool claimed) {
  if (!b) return;
  b->interactable = interactable;
  Show(Child(b->gameObject(), 0), badge);
  Show(Child(b->gameObject(), 4), claimed);
}

}  // namespace

void GunlukHediye::Badge(int child, bool shown) {
  Show(Child(_gunlukHediyeUiBtn.get(), child), shown);
}

void GunlukHediye::LoadLastRewardDate() {
  // The first-run defaults write this key; an unreadable one leaves the last time read.
  if (auto text = SaveFile().TryLoad<std::string>("GunlukLastRewardDate"))
    if (auto date = engine::DateTime::ParseIso8601(*text)) lastRewardDate = *date;
}

void GunlukHediye::OpenDaily() {
  // Closeit sets the click timer to 0, so the page cannot be opened again until the timer has
  // passed 0.2.
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
}

void GunlukHediye::Closeit() {
  GM::PageAcildi = false;
  CameraHandler::lokasyonclicktimer = 0;
  gameObject()->SetActive(false);
  SoundManager::Sfx(SoundManager::_close);
  if (_pageRef) _pageRef->A_PageKapat();
}

void GunlukHediye::ShowTab(bool online) {
  Show(DailyRewards.get(), !online);
  Show(OnlineRewards.get(), online);
}

void GunlukHediye::DailyAcTab() {
  ShowTab(false);
  SoundManager::Sfx(SoundManager::_click);
}

void GunlukHediye::OnlineAcTab() {
  ShowTab(true);
  SoundManager::Sfx(SoundManager::_click);
}

void GunlukHediye::Start() {
  LoadLastRewardDate();
  // A stored counter is checked against 0..numberOfDays, where numberOfDays means that the whole
  // ladder is claimed. A missing key starts the ladder at 0 and is written at once.
  if (auto day = SaveFile().TryLoad<int>("GunlukHediyeDays"))
    currentDay = save_reads::InRange("GunlukHediyeDays", *day, 0, numberOfDays);
  else
    SaveFile().Set("GunlukHediyeDays", currentDay = 0);
  Badge(0, false);
  started = true;
  const Lang& lang = Lang::Get();
  if (_gunluktitle) _gunluktitle->text = lang.gunlukoduller();
  if (_headtitle) _headtitle->text = lang.oduller();
  if (_onlinetitle) _onlinetitle->text = lang._onlinetitle();
  if (_subtitle) _subtitle->text = lang._daily_subtitle();
  ButtonSettings();
  SoundManager::Sfx(SoundManager::_click);
}

void GunlukHediye::OnEnable() {
  PageReferences::tamsayfa = true;
  SoundManager::Sfx(SoundManager::_click);
  // Before Start has run, currentDay still holds its default and not the saved value.
  if (started) {
    LoadLastRewardDate();
    ButtonSettings();
  }
  // The flag of day 14 marks the end of the ladder.
  const bool ladderDone = SaveFile().Exists(DayKey(kDays));
  ShowTab(ladderDone);
  if (ladderDone) Badge(2, false);
  Badge(0, false);
}

void GunlukHediye::ButtonSettings() {
  const bool due = mission_formulas::Elapsed(lastRewardDate, engine::UtcNow()) >= rewardInterval;
  for (int k = 0; k < kDays; ++k) {
    engine::Button* b = _Buttons[static_cast<std::size_t>(k)].get();
    if (!b) continue;
    if (k < currentDay) {
      SetDay(b, false, false, true);
    } else if (k == currentDay) {
      // While the wait lasts, the current day's button keeps the state it already has. After day 3
      // is claimed, currentDay goes from 2 to 3, and index 3 stays locked as the last branch left
      // it in an earlier pass.
      if (due) {
        const bool claimed = SaveFile().Exists(DayKey(k + 1));
        SetDay(b, !claimed, !claimed, claimed);
      }
    } else {
      b->interactable = false;
      Show(Child(b->gameObject(), 0), false);
    }
    if (engine::Object* label = Child(b->gameObject(), 3))
      if (auto* text = label->GetComponent<engine::Label>())
        text->text = Lang::Get().gun() + " " + std::to_string(k + 1);
  }
}

void GunlukHediye::Get(int n) {
  // The day's saved flag is what stops a second payment of the same gift.
  if (n < 1 || n > kDays || SaveFile().Exists(DayKey(n))) return;
  const DayGift gift = Gifts()[static_cast<std::size_t>(n - 1)];
  // The gift, the day's flag and the ladder's step are one save: granted once.
  SaveFile().Batch([&] {
    // Each sum is capped at kMostCount. With 100 crystals and no normal chests, day 1 saves 140
    // and 1.
    for (const Amount& a : gift.amounts) {
      *a.field = std::min(*a.field + a.amount, save_reads::kMostCount);
      SaveFile().Set(a.key, *a.field);
    }
    SaveFile().Set(DayKey(n), 1);
    GiveReward();
  });
  SetDay(_Buttons[static_cast<std::size_t>(n - 1)].get(), false, false, true);
  for (Burst b : gift.bursts)
    BuyukParticle::Playit(*b);
}

void GunlukHediye::GiveReward() {
  // Must be set before ButtonSettings below, which would otherwise measure the wait from the
  // previous claim and could unlock the next day at once.
  lastRewardDate = engine::UtcNow();
  SaveFile().Set("GunlukLastRewardDate", lastRewardDate.ToIso8601());
  // Claiming day 14 moves the counter from 13 to 14, where it stays. No button index equals 14, so
  // every day is then painted as claimed.
  currentDay = std::min(numberOfDays, currentDay + 1);
  Badge(2, false);
  SaveFile().Set("GunlukHediyeDays", currentDay);
  ButtonSettings();
  BuyukParticle::Playit(BuyukParticle::_konfeti);
  SoundManager::Sfx(SoundManager::_crystal);
}
