/*
 * Takes a chest from its fresh state to its closing. OnEnable resets the area and fixes the money
 * reward, OpenChest rolls once, and the flags that ChestReveals returns go unchanged to both Pay
 * and Finditems, so what is shown matches what was saved. Finditems only animates; it touches no
 * balance. The shared state is small: `clicked` holds back further rolls until the next enabling,
 * and `sira` counts the rewards already laid out.
 */
#include "operations/BalikChestOpen.h"

#include <algorithm>

#include "collection/item.h"
#include "collection/itemler.h"
#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/SaveReads.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "operations/BalikTut.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

constexpr const char* kIdle = "Base Layer.BalikciChestAnimidle";
constexpr const char* kOpening = "Base Layer.BalikciChestOpening";
// The scrap comes from the first three pieces of its quality.
constexpr std::size_t kScrapCandidates = 3;
constexpr double kBetweenRewards = 0.4;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Ambience(const engine::ClipRef& clip) {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({clip});
}

void Scrap(const itemler::Items& pool) {
  // With five pieces in the pool n is 3 and the index is 0, 1 or 2; with two pieces it is 0 or 1.
  // An empty pool gives no scrap and leaves a warning.
  const std::size_t n = std::min(pool.size(), kScrapCandidates);
  if (n == 0) {
    engine::Log::Warning("post-battle chest: no equipment piece to give as scrap");
    return;
  }
  if (item* piece =
          pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)))].get())
    piece->itemChestlendi();
}

}  // namespace

void BalikChestOpen::OnEnable() {
  clicked = false;
  sira = 0;
  OdullerKapat();
  Show(_closebtn, false);
  for (const auto& anim : {_animNormal, _animNormal2}) {
    if (anim) anim->Play(kIdle);
  }
  Show(_parcalaEffectNormal, false);
  Show(_parcalaEffectNormal2, false);
  // Fixed once per enabling, so the label and Pay use the same amount even if the income changes
  // before the tap.
  _paraodul = dig_formulas::ChestMoney(GM::toplamsaniyelikkazanc, GM::BulunduguBolum);
  if (_paraodultext)
    _paraodultext->text =
        "<sprite=0>" + ShortScaleString::parseDouble(_paraodul, 1, 1000000, false);
  Ambience(SoundManager::_buble);
}

void BalikChestOpen::OdullerKapat() {
  for (const auto& o : _oduller)
    Show(o, false);
}

void BalikChestOpen::OpenChest() {
  if (clicked) return;
  clicked = true;
  ++chestsOpened;
  Ambience(SoundManager::_finded);
  diceRoll = static_cast<float>(engine::Random::Range(0, 100));
  const auto shown = dig_formulas::ChestReveals(table, diceRoll);
  Pay(shown);
  StartCoroutine(Finditems(shown));
}

// Everything the roll reveals is paid in one save before the rewards come out, so closing the
// game mid-reveal loses nothing and pays nothing twice.
void BalikChestOpen::Pay(const std::array<bool, dig_formulas::kRarities>& shown) {
  SaveFile().Batch([&] {
    if (shown[0]) {
      GM::AddMoney(_paraodul);
      GM::SavePara();
    }
    if (shown[1]) {
      GM::Crystal = std::min(GM::Crystal + 3, save_reads::kMostCount);
      SaveFile().Set("CRYSTAL", GM::Crystal);
      // The mission counter is told the full 3, even when the cap above let fewer crystals
      // through.
      if (BalikTut* base = _baliktut.get()) base->Crystaltoplandi(3);
    }
    if (shown[2]) {
      GM::Rozetcoin = std::min(GM::Rozetcoin + 10, save_reads::kMostCount);
      SaveFile().Set("Rozetcoin", GM::Rozetcoin);
    }
    if (shown[3]) Scrap(itemler::All_commons);
    if (shown[4]) Scrap(itemler::All_rares);
  });
}

// The flags are taken by value because the routine outlives OpenChest, whose local array is gone
// after the first wait.
engine::Routine BalikChestOpen::Finditems(std::array<bool, dig_formulas::kRarities> shown) {
  const BuyukParticle::Burst* bursts[] = {&BuyukParticle::Para_Particle,
                                          &BuyukParticle::Crystal_Particle,
                                          &BuyukParticle::Rozet_Particle, nullptr, nullptr};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) continue;
    Show(_parcalaEffectNormal, true);
    Show(_parcalaEffectNormal2, true);
    for (const auto& anim : {_animNormal, _animNormal2}) {
      if (anim) anim->Play(kOpening);
    }
    if (_particlepatla) _particlepatla->Play();
    if (engine::Object* reward = _oduller[i].get()) {
      reward->SetActive(true);
      if (reward->childCount() > 0) reward->GetChild(0)->SetActive(true);
      engine::Object* places = _odullerPos.get();
      auto* rect = reward->GetComponent<engine::RectTransform>();
      // The place follows sira, not i, so hidden rewards leave no gap: with only money and badge
      // coins revealed, they take places 0 and 1. When the places run out, a reward keeps its own
      // position.
      if (places && rect && sira < places->childCount()) {
        if (auto* place = places->GetChild(sira)->GetComponent<engine::RectTransform>())
          rect->anchoredPosition = place->anchoredPosition;
      }
    }
    Ambience(SoundManager::_bass);
    // The wait also spaces the rewards: three of them take 1.2 seconds before the close button
    // appears.
    co_await engine::WaitSeconds(kBetweenRewards);
    if (bursts[i]) BuyukParticle::Playit(*bursts[i]);
    sira += 1;
  }
  Show(_closebtn, true);
}

void BalikChestOpen::CloseChestArea() {
  gameObject()->SetActive(false);
  if (BalikTut* base = _baliktut.get()) base->ExpAlindi(3);
  Ambience(SoundManager::_close);
}
