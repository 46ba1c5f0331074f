/*
 * Runs the event chest page as a small state machine on chesthakki: tapped through, 0 is an
 * untouched chest, 1 to 6 the cards shown so far, 7 the money and 8 the coins. Resetle rolls the
 * next chest's money and coins, Take draws the cards and pays everything, and ChestClicked or
 * TopluAcilimTiklandi displays what was paid. Both end in Finish, which clears ready and brings up
 * the confirm button; OpenNewOneinPage and NextChest then lead back to state 0. Update reads
 * chesthakki every frame to choose the buttons.
 */
#include "events/EventChestKart.h"

#include <algorithm>
#include <limits>
#include <string>

#include "collection/ChestFormulas.h"
#include "collection/ChestModel.h"
#include "collection/ChestTally.h"
#include "collection/KartChestTile.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "events/ChallangeEventManager.h"
#include "events/EventTimers.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

// A tap counts only this long after the last one that counted; the first tap on the page counts
// at once.
constexpr float kTapGap = 0.4f;
constexpr float kFirstTap = 5;
// The reward bursts fly this long after their extra shows; the next chest is ready this long
// after the confirm button.
constexpr double kBurstAfter = 0.7;
constexpr double kNextChestAfter = 0.3;
// The special coins of a chest: 15 to 39.
constexpr int kLeastCoins = 15;
constexpr int kCoinsAbove = 40;
// The money extra's multiplier r, both ends included.
constexpr float kLeastR = 4.4f;
constexpr float kMostR = 11.11f;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void EventChestKart::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_titlebuy, lang.ChestEventTitle());
  engine::SetText(_subtitlebuy, lang.ChestEventSubtitle());
}

void EventChestKart::OnEnable() {
  PageReferences::tamsayfa = true;
  chesthakki = 0;
  Resetle();
  ready = true;
  ilktiklama = false;
  // A page closed from outside while its confirm button showed starts clean.
  if (_confirm) _confirm->gameObject()->parent()->SetActive(false);
  if (ChestAnims) ChestAnims->Play(ChestModel::kClosed);
  clickdelay = kFirstTap;
  engine::SetText(_confirm, Lang::Get().onayla());
  Show(_lightChestustu, true);
  engine::SetText(_eventtime, EventTimers::ChestEventKalanZaman);
  SoundManager::Sfx(SoundManager::_click);
}

// Rolls the extras before a chest is taken, so the amounts written into the labels here are the
// ones Take pays later, even if the income per second has changed meanwhile.
void EventChestKart::Resetle() {
  Show(_parasiobj, false);
  Show(_mcoiniobj, false);
  Show(_kartarea, false);
  sonodulverildi = false;
  cikanlar.clear();
  const float r = engine::Random::Range(kLeastR, kMostR);
  parasi = chest_formulas::MoneyExtra(GM::toplamsaniyelikkazanc, r);
  mcoini = engine::Random::Range(kLeastCoins, kCoinsAbove);
  const std::string money = ShortScaleString::parseDouble(parasi, 1, 1000000, false);
  engine::SetText(_parasi, money);
  engine::SetText(_parasiTopluAcilim, money);
  engine::SetText(_mcoini, std::to_string(mcoini));
  engine::SetText(_mcoiniTopluAcilim, std::to_string(mcoini));
  Show(topluacilimbtn, GM::GuideDone);
  for (const auto& slot : _topluKartlar)
    if (slot) slot->gameObject()->SetActive(false);
  Show(_parasiobjTopluAcilim, false);
  Show(_mcoiniobjTopluAcilim, false);
  Show(parentTopluAcilim, false);
}

void EventChestKart::ShowStock(bool shown) {
  if (!_Adet) return;
  if (engine::Object* badge = _Adet->gameObject()->parent()) badge->SetActive(shown);
  if (shown) _Adet->text = "x" + std::to_string(GM::EventChest);
}

void EventChestKart::Update() {
  // In state 0 the stock decides which buttons show. Once a chest is begun, the chest button keeps
  // its last interactable value, so taps still get through when that chest was the last in stock.
  if (chesthakki == 0) {
    Show(_closebtn, true);
    const bool stocked = GM::EventChest > 0;
    Show(_payandgo, !stocked);
    if (_chestbtn) _chestbtn->interactable = stocked;
    Show(topluacilimbtn, stocked);
    ShowStock(stocked);
  } else {
    Show(_closebtn, false);
  }
  clickdelay += engine::Time::deltaTime();
}

void EventChestKart::BuyChest(int adet) {
  // Unset price entries hold adet 0, so the f.adet > 0 test keeps a call with 0 from matching one.
  const auto way = std::find_if(fiyatlar.begin(), fiyatlar.end(),
                                [adet](const Fiyat& f) { return f.adet > 0 && f.adet == adet; });
  if (way == fiyatlar.end()) return;
  if (GM::Crystal < way->crystal) {
    if (_pageRef) _pageRef->KaynakAc();
    return;
  }
  SaveFile().Batch([&] {
    // The stock is capped before the addition so that the sum can't overflow: at 3 below the int
    // maximum, buying 10 gives max - 10 + 10, the maximum itself. The full price is still taken.
    GM::EventChest =
        std::min(GM::EventChest, std::numeric_limits<int>::max() - way->adet) + way->adet;
    SaveFile().Set("EventChest", GM::EventChest);
    GM::Crystal -= way->crystal;
    SaveFile().Set("CRYSTAL", GM::Crystal);
  });
  SoundManager::Sfx(SoundManager::_crystal);
  BuyukParticle::Playit(BuyukParticle::_konfeti);
  Show(_payandgo, false);
  ShowStock(true);
}

EventChestKart::Cikan EventChestKart::RarityFind() {
  // The order must match Rarity and table, since the index EventCardTier returns picks the pool
  // here and is kept as the card's rarity.
  const std::array<const kartlar::Cards*, kRarities> pools = {
      &kartlar::All_rare_karts, &kartlar::All_epic_karts, &kartlar::All_legend_karts,
      &_eventchestkarts};
  std::array<bool, kRarities> stocked{};
  for (std::size_t i = 0; i < pools.size(); ++i)
    stocked[i] = std::any_of(pools[i]->begin(), pools[i]->end(),
                             [](const engine::Handle<kart>& c) { return bool(c); });
  total = 0;
  for (float w : table)
    total += w;
  // The roll spans the sum of the weights, so table need not add up to 1 or 100: weights 6, 3, 2
  // and 1 are rolled over 0 to 12.
  diceRoll = engine::Random::Range(0.f, total);
  const int rarity = chest_formulas::EventCardTier(table, stocked, diceRoll);
  if (rarity < 0) return {};
  const kartlar::Cards& pool = *pools[static_cast<std::size_t>(rarity)];
  // A card gone from its pool's list leaves a hole the draw skips to the next card.
  const int n = static_cast<int>(pool.size());
  // The search starts at a random index and wraps round: with 5 entries, first at 3 and holes at 3
  // and 4, the third try is (3 + 2) % 5 = 0.
  const int first = engine::Random::Range(0, n);
  for (int i = 0; i < n; ++i) {
    const engine::Handle<kart>& card = pool[static_cast<std::size_t>((first + i) % n)];
    if (!card) continue;
    Finded = card;
    return {card, rarity};
  }
  return {};
}

// The whole chest is drawn, granted and paid here, in one change of the save file with the
// stock it is taken from: a game stopped before the last tap has lost nothing and has nothing
// left to grant, and the taps that follow only show it. The chest counts as opened here too, so
// that a chest left before its confirm button is counted once all the same.
bool EventChestKart::Take() {
  if (GM::EventChest <= 0) return false;
  // Marks the chest as paid until the confirm button or a reopened page clears it; meanwhile
  // ChestClicked skips Take and open-all refuses to start.
  ilktiklama = true;
  cikanlar.clear();
  // Empty draws are kept too, so a card's index stays equal to chesthakki at the tap that shows
  // it. A card drawn twice is granted twice.
  for (int i = 0; i < kCards; ++i)
    cikanlar.push_back(RarityFind());
  SaveFile().Batch([&] {
    GM::EventChest -= 1;
    SaveFile().Set("EventChest", GM::EventChest);
    for (const Cikan& c : cikanlar)
      if (kart* card = c.card.get()) card->kartChestlendi();
    GM::AddMoney(parasi);
    GM::SavePara();
    GM::Mcoin += mcoini;
    SaveFile().Set("Mcoin", GM::Mcoin);
    ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_ChestAcilimi, 1);
    ChestTally::KutuToplam(1);
  });
  ++opened;
  ShowStock(false);
  return true;
}

void EventChestKart::ShowCard(const Cikan& cikan) {
  const kart* card = cikan.card.get();
  if (!card) return;
  KartChestTile::ShowDrawn({_kartisim, _kartne, _komutanicon, _karttypecolor, _kartlightcolor},
                           *card, cikan.rarity);
}

// Taps 1 to 6 move chesthakki from 0 to 6, tap 7 shows the money and sets 7, tap 8 shows the
// coins, sets 8 and finishes in the same call. A tap must come more than kTapGap after the last
// counted one to advance.
void EventChestKart::ChestClicked() {
  Show(topluacilimbtn, false);
  if (clickdelay > kTapGap) {
    clickdelay = 0;
    if (ready) {
      SoundManager::Sfx(SoundManager::_bass);
      if (chesthakki < kCards) {
        if (ilktiklama || Take()) {
          Show(_kartarea, true);
          if (_kartareaanim) _kartareaanim->Play("Base Layer.kartChestComing");
          if (chesthakki < static_cast<int>(cikanlar.size()))
            ShowCard(cikanlar[static_cast<std::size_t>(chesthakki)]);
          ++chesthakki;
          if (ChestAnims) ChestAnims->Play(ChestModel::kOpen);
        }
      } else if (chesthakki == kCards) {
        chesthakki = kCards + 1;
        Show(_kartarea, false);
        Show(_parasiobj, true);
        if (ChestAnims) ChestAnims->Play(ChestModel::kOpen);
        StartCoroutine(Particles(false));
      } else if (!sonodulverildi) {
        chesthakki = kCards + 2;
        Show(_parasiobj, false);
        Show(_mcoiniobj, true);
        sonodulverildi = true;
        if (ChestAnims) ChestAnims->Play(ChestModel::kOpen);
        StartCoroutine(Particles(true));
      }
      if (chesthakki > kCards && sonodulverildi) Finish();
      if (_clickParticle) _clickParticle->Play();
    }
  }
  Show(_infobtnustu, true);
  Show(_lightChestustu, false);
}

void EventChestKart::TopluAcilimTiklandi() {
  // A chest begun tap by tap is finished tap by tap.
  if (!ready || ilktiklama || GM::EventChest <= 0) return;
  Show(_lightChestustu, false);
  SoundManager::Sfx(SoundManager::_bass);
  Show(parentTopluAcilim, true);
  Show(topluacilimbtn, false);
  if (!Take()) return;
  // Any value but 0 would do: it takes Update off its idle branch, which would show the close
  // button again in the middle of the chest.
  chesthakki = 1;
  for (std::size_t i = 0; i < _topluKartlar.size() && i < cikanlar.size(); ++i) {
    KartChestTile* slot = _topluKartlar[i].get();
    if (slot && cikanlar[i].card) slot->Goster(*cikanlar[i].card, cikanlar[i].rarity);
  }
  Show(_parasiobjTopluAcilim, true);
  StartCoroutine(Particles(false));
  Show(_mcoiniobjTopluAcilim, true);
  sonodulverildi = true;
  StartCoroutine(Particles(true));
  Finish();
  if (_clickParticle) _clickParticle->Play();
}

void EventChestKart::Finish() {
  ready = false;
  if (_confirm) _confirm->gameObject()->parent()->SetActive(true);
  if (ChestAnims) ChestAnims->Play(ChestModel::kConfirm);
}

engine::Routine EventChestKart::Particles(bool coins) {
  co_await engine::WaitSeconds(kBurstAfter);
  BuyukParticle::Playit(coins ? BuyukParticle::Mcoin_Particle : BuyukParticle::Para_Particle);
}

// ready and chesthakki stay as they are until NextChest, so during the pause a tap can't take a
// chest and the close button remains hidden.
void EventChestKart::OpenNewOneinPage() {
  SoundManager::Sfx(SoundManager::_click);
  ilktiklama = false;
  if (ChestAnims) ChestAnims->Play(ChestModel::kClosed);
  if (_confirm) _confirm->gameObject()->parent()->SetActive(false);
  StartCoroutine(NextChest());
}

engine::Routine EventChestKart::NextChest() {
  co_await engine::WaitSeconds(kNextChestAfter);
  // New extras must be rolled before the next Take, or it would pay the previous chest's amounts a
  // second time.
  Resetle();
  ready = true;
  chesthakki = 0;
}

void EventChestKart::OpenChest_icon() {
  gameObject()->SetActive(true);
  chesthakki = 0;
  if (ChestAnims) ChestAnims->Play(ChestModel::kClosed);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void EventChestKart::OpenitEventten(engine::Object* gameobj) {
  if (gameobj) gameobj->SetActive(false);
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void EventChestKart::CloseChestPage() {
  // Restarting the shared click timer keeps the tap that closes the page from also taking a coin
  // behind it, as EventCoinTekil waits for this timer.
  CameraHandler::lokasyonclicktimer = 0;
  gameObject()->SetActive(false);
  SoundManager::Sfx(SoundManager::_close);
  GM::PageAcildi = false;
  if (_pageRef) _pageRef->A_PageKapat();
}
