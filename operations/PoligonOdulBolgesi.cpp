/*
 * Runs one round of a shooting game at a time. OpenPoligon activates the page, and OnEnable resets
 * the bag and shuffles the targets. An accepted press goes from PoligonaVur into the Reward
 * routine, which adds the prize to the bag and moves to the next stage, or ends the round on a
 * bomb. Three flags steer this: ready admits a shot, lost_ allows a revive and offered_ allows the
 * payout. The bag lives in the Cantada_ fields until Collectit moves it into GameManager and the
 * save file.
 */
#include "operations/PoligonOdulBolgesi.h"

#include <algorithm>
#include <string>

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ParticleHareketKontrol.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/math/Saturate.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/inPurchase.h"
#include "progression/PowerUpTimers.h"

using GM = GameManager;
using engine::Object;
using engine::SaveFile;

namespace {

constexpr int kLastStage = range_formulas::kStages - 1;

void Show(const engine::Handle<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void PlayState(Object* o, std::string_view state) {
  if (auto* anim = o ? o->GetComponent<engine::Animator>() : nullptr) anim->Play(state);
}

// A target's button, the first child of the target.
Object* ButtonOf(Object* target) {
  return target && target->childCount() > 0 ? target->GetChild(0) : nullptr;
}

}  // namespace

double PoligonOdulBolgesi::Amount(int s, int j) const {
  const OdulKur& set = OdullerSetList.at(static_cast<std::size_t>(s));
  return range_formulas::TargetAmount(set.turu[static_cast<std::size_t>(j)],
                                      set.hedef[static_cast<std::size_t>(j)],
                                      GM::toplamsaniyelikkazanc, GM::BulunduguBolum);
}

void PoligonOdulBolgesi::OpenPoligon() {
  // A press counts only once the click timer has passed 0.2. Opening the page and CikisYap both
  // put it back to 0, so further presses are ignored until it has grown past 0.2 again.
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  CameraHandler::lokasyonclicktimer = 0;
  PowerUpTimers* timers = _powerUpTimers.get();
  if (timers && timers->poligonHazir) {
    gameObject()->SetActive(true);
    GM::PageAcildi = true;
    timers->PoligonAcildi();
    ++plays;
  } else if (_animbtntimer) {
    _animbtntimer->Play("Base Layer.animTimePoligon");
  }
  SoundManager::Sfx(SoundManager::_click);
}

void PoligonOdulBolgesi::OnEnable() {
  poligonsirasi = 0;
  Cantada_para = 0;
  Cantada_crystal = range_formulas::kStartCrystals;
  Cantada_Rozet = Cantada_PvpBilet = Cantada_Chest0 = Cantada_Chest2 = 0;
  offered_ = false;
  lost_ = false;
  SetLeaveUsable(false);
  WriteBag();
  sontiklanan = -1;
  ShowMarks();
  Show(_tebrikler, false);
  Show(_youlose, false);

  const Lang& lang = Lang::Get();
  engine::SetText(_x2eldeet, advert_offers::AdvertButtonText("x2 " + lang.eldeet()));
  engine::SetText(_canlandir, advert_offers::AdvertButtonText(lang._revive()));
  // The first opening shuffles further down, after writing the targets; later ones shuffle here,
  // so each opening shuffles once.
  if (yazdirildi) Shuffle();
  ready = true;
  // The previous round may have left the strip at a later stage; stage 0 lies at x = 0.
  if (engine::RectTransform* strip = uiPoligonMove.get()) strip->anchoredPosition.x = 0;

  if (yazdirildi) return;
  WriteTargets();
  yazdirildi = true;
  Shuffle();
  engine::SetText(_titlepoligon, lang._titlepoligon());
  engine::SetText(_cantadakioduller, lang._cantadakioduller());
  engine::SetText(_mevcutodullerial, lang._mevcutodullerial());
  engine::SetText(_tebriklertext, lang._tebriklertext());
  engine::SetText(_dilersen2kati, lang._dilersen2kati());
  engine::SetText(_al, "x1 " + lang.eldeet());
  engine::SetText(_losetitle, lang._losetitle());
  engine::SetText(_dilersenkaldigin, lang._dilersenkaldigin());
  engine::SetText(_kapat, lang._kapat());
  engine::SetText(_kapatirsan, lang._kapatirsan());
}

// The targets' amounts and icons are written once, with the income of that moment; the rows
// keep their targets by name however they are shuffled.
void PoligonOdulBolgesi::WriteTargets() {
  Object* list = PoligonListesi.get();
  if (!list) return;
  // Stops at the shorter of the two lists, so neither the rows nor the reward sets are read past
  // their end.
  const int stages = std::min<int>(list->childCount(), static_cast<int>(OdullerSetList.size()));
  for (int s = 0; s < stages; ++s) {
    Object* row = list->GetChild(s);
    for (int j = 0; j < range_formulas::kTargets; ++j) {
      Object* button = ButtonOf(row->Find(std::to_string(j)));
      if (!button || button->childCount() < 2) continue;
      if (auto* amount = button->GetChild(0)->GetComponent<engine::Label>())
        amount->text = ShortScaleString::parseDouble(Amount(s, j), 1, 1000000, false);
      const int kind = static_cast<int>(OdullerSetList[static_cast<std::size_t>(s)].turu[j]);
      Object* icons = button->GetChild(1);
      // The icons must stand in the order of TuruNedir: a target of kind 2 shows icon child 2 and
      // hides the others.
      for (int k = 0; k < icons->childCount(); ++k)
        icons->GetChild(k)->SetActive(k == kind);
    }
  }
}

void PoligonOdulBolgesi::Shuffle() {
  Object* list = PoligonListesi.get();
  if (!list) return;
  for (int s = 0; s < list->childCount(); ++s) {
    Object* row = list->GetChild(s);
    // Each move reorders the row while the loop walks it. From 0,1,2,3, moving the first target to
    // index 2 gives 1,2,0,3, so the next step moves target 2 and not 1. That only varies the
    // order, because targets are recognised by name and not by position.
    for (int j = 0; j < std::min(row->childCount(), range_formulas::kTargets); ++j)
      row->GetChild(j)->SetSiblingIndex(engine::Random::Range(0, range_formulas::kTargets));
  }
}

void PoligonOdulBolgesi::WriteBag() {
  // Money is label 0 and is not in this array, so label i takes counts[i - 1]: crystals are label
  // 1. The order must match the labels, and kBagEntries may not exceed 6.
  const int counts[] = {Cantada_crystal, Cantada_Rozet, Cantada_PvpBilet, Cantada_Chest0,
                        Cantada_Chest2};
  auto write = [&](const auto& labels) {
    for (int i = 0; i < range_formulas::kBagEntries; ++i) {
      engine::Label* label = labels[static_cast<std::size_t>(i)].get();
      if (!label) continue;
      const bool money = i == 0;
      label->text = money ? ShortScaleString::parseDouble(Cantada_para, 1, 1000000, false)
                          : "x" + std::to_string(counts[i - 1]);
      const bool shown = money ? Cantada_para > 0 : counts[i - 1] > 0;
      Object* entry = label->gameObject()->parent();
      entry = entry ? entry->parent() : nullptr;
      if (entry) entry->SetActive(shown);
    }
  };
  write(cantadakiler);
  write(cantadakiler2);
}

void PoligonOdulBolgesi::ShowMarks() {
  // Marks up to and including the current stage are lit: with poligonsirasi at 3, the first four.
  for (int i = 0; i < range_formulas::kStages; ++i)
    Show(TopSlider[static_cast<std::size_t>(i)], i <= poligonsirasi);
}

void PoligonOdulBolgesi::SetLeaveUsable(bool usable) {
  if (_mevcutlarialbtn) _mevcutlarialbtn->interactable = usable;
}

void PoligonOdulBolgesi::PoligonaVur(Object* pressed) {
  Object* target = pressed ? pressed->parent() : nullptr;
  Object* list = PoligonListesi.get();
  if (!ready || !target || !list || poligonsirasi >= list->childCount()) return;
  if (target->parent() != list->GetChild(poligonsirasi)) return;
  const int j = std::stoi(target->name());
  // After a successful shot Reward sets sontiklanan back to -1, but after a bomb it keeps the
  // bomb's number. A revived player stands at the same stage again, and this check stops the same
  // bomb from being shot twice.
  if (j == sontiklanan) return;
  sontiklanan = j;
  PlayState(pressed, "Base Layer.PoligonSniperVur");
  // The prize is fixed at the moment of the shot, so income that changes during the animation does
  // not alter it.
  const double value = Amount(poligonsirasi, j);
  const TuruNedir kind =
      OdullerSetList[static_cast<std::size_t>(poligonsirasi)].turu[static_cast<std::size_t>(j)];
  StartCoroutine(Reward(target, value, kind));
  ready = false;
  SetLeaveUsable(false);
  if (pressed->childCount() > 2) {
    if (auto* hit = pressed->GetChild(2)->GetComponent<engine::ParticleSystem>()) hit->Play();
  }
  SoundManager::Sfx(SoundManager::_onehitgun);
}

engine::Routine PoligonOdulBolgesi::Reward(Object* target, double value, TuruNedir kind) {
  // The target's row outlives the routine: a routine stops with the page that runs it.
  co_await engine::WaitSeconds(0.8);
  if (kind != TuruNedir::Bomba) SoundManager::Sfx(SoundManager::_crystal);
  if (engine::ParticleSystem* effect = effects[static_cast<std::size_t>(kind)].get()) {
    effect->gameObject()->SetActive(true);
    if (auto* flight = effect->GetComponent<ParticleHareketKontrol>()) {
      flight->baslangicPozisyon = target;
      flight->StartPosition();
    }
    effect->Play();
  }
  co_await engine::WaitSeconds(0.6);

  if (kind == TuruNedir::Bomba) {
    SoundManager::Sfx(SoundManager::_bomb);
    co_await engine::WaitSeconds(0.8);
    // The stage, the bag and sontiklanan stay as they are, and ready stays false. Shooting resumes
    // only through Canlandir, at this same stage, or with a new round.
    lost_ = true;
    Show(_youlose, true);
    co_return;
  }

  Object* row = target->parent();
  for (int i = 0; i < row->childCount(); ++i) {
    Object* other = row->GetChild(i);
    // The targets that were not shot are played open. This needs sontiklanan to tell them apart,
    // so it must come before the reset to -1 below.
    if (other->name() != std::to_string(sontiklanan))
      PlayState(ButtonOf(other), "Base Layer.Poligonduzac");
  }
  SoundManager::Sfx(SoundManager::_bass);
  sontiklanan = -1;
  const int count = static_cast<int>(value);
  switch (kind) {
    case TuruNedir::Para:
      Cantada_para = engine::Saturated(Cantada_para + value);
      break;
    case TuruNedir::Kristal:
      Cantada_crystal += count;
      break;
    case TuruNedir::Rozet:
      Cantada_Rozet += count;
      break;
    case TuruNedir::PvpBilet:
      Cantada_PvpBilet += count;
      break;
    case TuruNedir::Chest0:
      Cantada_Chest0 += count;
      break;
    case TuruNedir::Chest2:
      Cantada_Chest2 += count;
      break;
    case TuruNedir::Bomba:
      break;
  }
  WriteBag();

  if (poligonsirasi < kLastStage) {
    // Raised before the waits because ShowMarks and MoveStrip both read the new stage. No shot can
    // slip in meanwhile, as ready is still false.
    ++poligonsirasi;
    co_await engine::WaitSeconds(0.9);
    ShowMarks();
    if (_animgecis) _animgecis->Play("Base Layer.PoligonGecisEffect");
    SoundManager::Sfx(SoundManager::_oltaat);
    co_await MoveStrip();
    co_await engine::WaitSeconds(0.8);
    SetLeaveUsable(true);
    ready = true;
  } else {
    co_await engine::WaitSeconds(0.6);
    ShowCongratulations();
    SoundManager::Sfx(SoundManager::_winwin);
  }
}

engine::Routine PoligonOdulBolgesi::MoveStrip() {
  engine::RectTransform* strip = uiPoligonMove.get();
  if (!strip) co_return;
  const float from = strip->anchoredPosition.x;
  // Stage n lies n stage widths to the left of the start, so stage 3 is at -3 widths. With a
  // duration of 1, the strip has covered a quarter of the way at t = 0.25.
  const float to = -range_formulas::kStageWidth * static_cast<float>(poligonsirasi);
  for (float t = 0; t < duration;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    strip->anchoredPosition.x = from + (to - from) * std::min(1.f, t / duration);
  }
  // Sets the exact end position, also when duration is 0 and the loop never runs.
  strip->anchoredPosition.x = to;
}

void PoligonOdulBolgesi::ShowCongratulations() {
  offered_ = true;
  Show(_tebrikler, true);
}

// Makes no check of its own: it relies on the leave button being usable only after a completed
// stage move or a revive, and unusable while a shot plays out.
void PoligonOdulBolgesi::MevcutlarlaAyril() {
  ShowCongratulations();
  SoundManager::Sfx(SoundManager::_collecting);
}

bool PoligonOdulBolgesi::Collectit(int x) {
  // The bag pays once: a second press, or a late advert after a plain collect, finds it empty.
  if (!offered_) return false;
  offered_ = false;
  GM::AddMoney(engine::Saturated(Cantada_para * x));
  const int crystals = x * Cantada_crystal;
  GM::Crystal += crystals;
  GM::Rozetcoin += x * Cantada_Rozet;
  GM::OperasyonBileti(GM::OperasyonBileti() + x * Cantada_PvpBilet);
  GM::KartChest[0] += x * Cantada_Chest0;
  GM::KartChest[2] += x * Cantada_Chest2;
  // The totals must be raised before this point, since the Set calls write the new totals.
  // Crystaltoplandi is given the gain alone, which is why crystals is captured.
  SaveFile().Batch([crystals] {
    GM::SavePara();
    SaveFile().Set("CRYSTAL", GM::Crystal);
    inPurchase::Crystaltoplandi(crystals);
    SaveFile().Set("Rozetcoin", GM::Rozetcoin);
    SaveFile().Set("OperasyonBileti", GM::OperasyonBileti());
    SaveFile().Set("KartChest0", GM::KartChest[0]);
    SaveFile().Set("KartChest2", GM::KartChest[2]);
  });
  Cantada_para = 0;
  Cantada_crystal = Cantada_Rozet = Cantada_PvpBilet = Cantada_Chest0 = Cantada_Chest2 = 0;
  ++collects;
  BuyukParticle::Playit(BuyukParticle::_konfeti);
  SoundManager::Sfx(SoundManager::_collecting);
  CikisYap();
  return true;
}

void PoligonOdulBolgesi::Reklamizle2x() {
  if (offered_ && _ads) _ads->ShowRewardBasedVideo(kRewardX2Kind);
}

void PoligonOdulBolgesi::ReklamizleCanlan() {
  if (lost_ && _ads) _ads->ShowRewardBasedVideo(kReviveKind);
}

bool PoligonOdulBolgesi::Canlandir() {
  // Clearing lost_ makes a repeated call return false, so one bomb gives one revive. The bag is
  // untouched and the player may also leave with it at once.
  if (!lost_) return false;
  lost_ = false;
  Show(_youlose, false);
  SetLeaveUsable(true);
  ready = true;
  ++revives;
  SoundManager::Sfx(SoundManager::_collecting);
  return true;
}

void PoligonOdulBolgesi::CikisYap() {
  // Withdraws both claims, so an advert that ends after the page has closed neither pays nor
  // revives. Deactivating the page also stops a running Reward, which can leave ready false until
  // OnEnable sets it again.
  offered_ = false;
  lost_ = false;
  GM::PageAcildi = false;
  CameraHandler::lokasyonclicktimer = 0;
  SoundManager::Sfx(SoundManager::_close);
  gameObject()->SetActive(false);
}
