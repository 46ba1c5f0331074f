/*
 * Runs one card chest at a time, revealed either tap by tap or all at once. Resetle rolls the
 * money and coin extras and puts them on the labels before the chest is touched; Take later draws
 * the cards and pays exactly those amounts. ChestClicked and TopluAcilimTiklandi are the two ways
 * to reveal, and both call Take once per chest, guarded by ilktiklama, and end in Finish. Finish
 * clears ready, which blocks both until NextChest or OnEnable has prepared the page again.
 * chesthakki is the position in the tap-by-tap sequence: cards, then money, then coins.
 */
#include "collection/ChestKart.h"

#include <algorithm>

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
#include "engine/text/NumberText.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "events/ChallangeEventManager.h"
#include "services/RateEnabler.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

// A tap by tap counts only this long after the last one that counted.
constexpr float kTapGap = 0.4f;
// The first tap of a chest counts at once.
constexpr float kFirstTap = 5;
// The reward bursts fly this long after their extra shows, and the next chest is ready this long
// after the confirm button.
constexpr double kBurstAfter = 0.7;
constexpr double kNextChestAfter = 0.3;
// The rating prompt is asked on the fifth chest since the scene started.
constexpr int kChestsBeforeRating = 4;
// The open-all grid by chest kind: columns (two rows with the money and the coins) and scale.
constexpr int kGridColumns[card_formulas::kChestKinds] = {2, 3, 4, 5};
constexpr float kGridScale[card_formulas::kChestKinds] = {1.6f, 1.52f, 1.26f, 1.0f};

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Returns the live list, not a copy. Tier 2 falls to the default branch; callers pass tiers 0 to
// 2.
kartlar::Cards& Pool(int tier) {
  switch (tier) {
    case 0:
      return kartlar::All_rare_karts;
    case 1:
      return kartlar::All_epic_karts;
    default:
      return kartlar::All_legend_karts;
  }
}

std::string KindTitle(int kind) {
  const Lang& lang = Lang::Get();
  switch (kind) {
    case 0:
      return lang._kartchest1title();
    case 1:
      return lang._kartchest2title();
    case 2:
      return lang._kartchest3title();
    default:
      return lang._kartchest4title();
  }
}

}  // namespace

// The flag is static and OnEnable leaves it alone, so a lesson turned on before the page opens is
// still on for its draws.
void ChestKart::TutorialCardLesson(bool on) {
  Komutaniver = on;
}

// ChestType is a public field, so it is clamped to a valid kind before it is used as an index.
int ChestKart::Cards() const {
  return kartlar::cikmaSayisi[static_cast<std::size_t>(
      std::clamp(ChestType, 0, card_formulas::kChestKinds - 1))];
}

void ChestKart::OpenChest_icon(int hangi) {
  if (hangi < 0 || hangi >= card_formulas::kChestKinds) return;
  if (GM::KartChest[static_cast<std::size_t>(hangi)] <= 0) return;
  // Another page is open; the page itself opens its next chest.
  if (GM::PageAcildi && !gameObject()->activeSelf()) return;
  ChestType = hangi;
  gameObject()->SetActive(true);
  const auto kind = static_cast<std::size_t>(hangi);
  if (_chest) {
    _chest->SetPictures(kapalihalichest[kind], acikhalichest[kind]);
    _chest->Play(ChestModel::kClosed);
  }
  chesthakki = 0;
  if (_kartlar) {
    // The raw weights are printed after the percent sign without being scaled, so the captions
    // match the odds of the draw when the first three weights add up to 100.
    const auto& w = _kartlar->yuzdeInfo[kind].CikmaYuzdesi;
    for (std::size_t i = 0; i < _yuzdeler.size(); ++i)
      engine::SetText(_yuzdeler[i], "%" + engine::FormatGeneral(w[i]));
  }
  engine::SetText(_title, KindTitle(hangi));
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void ChestKart::OnEnable() {
  PageReferences::tamsayfa = true;
  chesthakki = 0;
  Resetle();
  ready = true;
  ilktiklama = false;
  // A chest opened all at once may have been left by the close button with its confirm showing.
  Show(_confirmPanel, false);
  if (_chest) _chest->Play(ChestModel::kClosed);
  const Lang& lang = Lang::Get();
  engine::SetText(_confirmText, lang.onayla());
  engine::SetText(_toplubtnText, lang.open());
  engine::SetText(_kaliteYazilari[0], lang.kalite_rare());
  engine::SetText(_kaliteYazilari[1], lang.kalite_epic());
  engine::SetText(_kaliteYazilari[2], lang.kalite_legendery());
  clickdelay = kFirstTap;
  Show(_lightChestustu, true);
  SoundManager::Sfx(SoundManager::_click);
}

// Prepares the page for an untouched chest. The extras are rolled here and not in Take, so the
// labels already hold what will be paid; calling this between Take and the last reveal would
// change the amounts shown and drop the drawn cards.
void ChestKart::Resetle() {
  Show(_parasiobj, false);
  Show(_mcoiniobj, false);
  Show(_kartarea, false);
  sonodulverildi = false;
  cikanlar.clear();
  const float r = engine::Random::Range(4.4f, 11.11f);
  // An income of 100 a second and r = 5 give 100 * 10 * 5 + 250 = 5250. A shop with no income
  // still gets the 250.
  parasi = chest_formulas::MoneyExtra(GM::toplamsaniyelikkazanc, r);
  // The upper bound is exclusive, so a chest pays 15 to 39 coins.
  mcoini = engine::Random::Range(15, 40);
  const std::string money = ShortScaleString::parseDouble(parasi, 1, 1000000, false);
  engine::SetText(_parasi, money);
  engine::SetText(_topluparasi, money);
  engine::SetText(_mcoini, std::to_string(mcoini));
  engine::SetText(_toplumcoini, std::to_string(mcoini));
  // Opening all at once ignores the tutorial's fixed card, so the button stays hidden until the
  // guide is done and the player owns that card.
  Show(_toplubtn, GM::GuideDone && _guideCikanKartilk && _guideCikanKartilk->Level > 0);
  for (const auto& tile : _topluKartlar)
    if (tile) tile->gameObject()->SetActive(false);
  Show(_topluparasiobj, false);
  Show(_toplumcoiniobj, false);
  Show(_topluAcilim, false);
}

void ChestKart::Update() {
  // The open-all path leaves chesthakki at 0, so the close button stays available there even
  // though the chest has been taken. Nothing is lost by using it, as everything was granted in
  // Take.
  Show(_closebtn, chesthakki == 0);
  clickdelay += engine::Time::deltaTime();
}

ChestKart::Cikan ChestKart::RarityFind(int kasanum) {
  if (Komutaniver && _guideCikanKartilk) {
    Finded = _guideCikanKartilk;
    return {_guideCikanKartilk, 0};
  }
  return RarityFindTopluAcilim(kasanum);
}

ChestKart::Cikan ChestKart::RarityFindTopluAcilim(int kasanum) {
  if (!_kartlar) return {};
  const auto kind =
      static_cast<std::size_t>(std::clamp(kasanum, 0, card_formulas::kChestKinds - 1));
  table = _kartlar->yuzdeInfo[kind].CikmaYuzdesi;
  total = chest_formulas::CardRollTotal(table);
  // With weights of 70, 25 and 5, for example, a roll of 80 passes the first tier, leaves 10, and
  // lands on the second, so the card is epic.
  diceRoll = engine::Random::Range(0.f, total);
  std::array<bool, chest_formulas::kCardTiers> stocked{};
  for (int t = 0; t < chest_formulas::kCardTiers; ++t)
    stocked[static_cast<std::size_t>(t)] = !Pool(t).empty();
  const int tier = chest_formulas::CardTier(table, stocked, diceRoll);
  // Without a usable tier the result has no card. Take skips it when granting, but it keeps its
  // place in cikanlar and its tap.
  if (tier < 0) return {};
  const kartlar::Cards& pool = Pool(tier);
  const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
  Finded = pool[static_cast<std::size_t>(index)];
  return {Finded, tier};
}

// The whole chest is drawn, granted and paid here, in one change of the save file with the
// stock it is taken from: a game stopped before the last tap has lost nothing and has nothing
// left to grant, and the taps that follow only show it.
void ChestKart::Take(bool toplu) {
  ilktiklama = true;
  const auto kind =
      static_cast<std::size_t>(std::clamp(ChestType, 0, card_formulas::kChestKinds - 1));
  cikanlar.clear();
  // The draws are independent and take nothing out of the pools, so one chest can hold the same
  // card twice; each copy is then granted separately.
  for (int i = 0; i < Cards(); ++i)
    cikanlar.push_back(toplu ? RarityFindTopluAcilim(ChestType) : RarityFind(ChestType));
  SaveFile().Batch([&] {
    GM::KartChest[kind] = std::max(GM::KartChest[kind] - 1, 0);
    SaveFile().Set("KartChest" + std::to_string(kind), GM::KartChest[kind]);
    for (const Cikan& c : cikanlar)
      if (kart* card = c.card.get()) card->kartChestlendi();
    GM::AddMoney(parasi);
    GM::SavePara();
    GM::Mcoin += mcoini;
    SaveFile().Set("Mcoin", GM::Mcoin);
    ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_ChestAcilimi, 1);
    KutuToplam(1);
  });
  // Tested before the increment: the fifth chest finds the count at 4. The count moves past 4
  // right after, so later chests do not ask again.
  if (suanacilankartforRate == kChestsBeforeRating && _rateEnabler) _rateEnabler->OpenRater();
  ++suanacilankartforRate;
}

void ChestKart::ShowCard(const Cikan& cikan) {
  const kart* card = cikan.card.get();
  if (!card) return;
  KartChestTile::ShowDrawn({_kartisim, _kartne, _komutanicon, _karttypecolor, _kartlightcolor},
                           *card, cikan.tier);
}

// With n = 2 cards, taps one and two show the cards, tap three shows the money and moves
// chesthakki to 3, and tap four shows the coins, moves it to 4 and finishes the chest.
void ChestKart::ChestClicked() {
  Show(_toplubtn, false);
  Show(_lightChestustu, false);
  // clickdelay is set back to 0 only at the end of a tap that counts, so a burst of quick taps
  // does not keep extending the wait.
  if (clickdelay <= kTapGap || !ready) return;
  SoundManager::Sfx(SoundManager::_bass);
  const int n = Cards();
  if (chesthakki < n) {
    if (!ilktiklama) Take(false);
    Show(_kartarea, true);
    if (_kartareaanim) _kartareaanim->Play("Base Layer.kartChestComing");
    if (chesthakki < static_cast<int>(cikanlar.size()))
      ShowCard(cikanlar[static_cast<std::size_t>(chesthakki)]);
    ++chesthakki;
    if (_chest) _chest->Play(ChestModel::kOpen);
  } else if (!sonodulverildi) {
    if (chesthakki == n) {
      Show(_kartarea, false);
      Show(_parasiobj, true);
      chesthakki = n + 1;
      StartCoroutine(Particles(false));
    } else {
      Show(_parasiobj, false);
      Show(_mcoiniobj, true);
      // Marks the coins as shown, which makes the check below call Finish within this same tap.
      sonodulverildi = true;
      chesthakki = n + 2;
      StartCoroutine(Particles(true));
    }
    if (_chest) _chest->Play(ChestModel::kOpen);
  }
  if (chesthakki >= n + 1 && sonodulverildi) Finish();
  if (_clickeffect) _clickeffect->Play();
  clickdelay = 0;
}

void ChestKart::TopluAcilimTiklandi() {
  if (!ready) return;
  const auto kind =
      static_cast<std::size_t>(std::clamp(ChestType, 0, card_formulas::kChestKinds - 1));
  // The columns leave room for the cards and both extras: a chest of kind 2 with 6 cards has 8
  // tiles, which fill 4 columns and 2 rows.
  if (_topluLayout) _topluLayout->columns = kGridColumns[kind];
  if (_topluAcilim) {
    const float s = kGridScale[kind];
    _topluAcilim->transform().set_localScale({s, s, 1});
  }
  Show(_lightChestustu, false);
  SoundManager::Sfx(SoundManager::_bass);
  const int n = Cards();
  if (chesthakki >= n) return;
  Show(_topluAcilim, true);
  Show(_toplubtn, false);
  // Uses the draw without the tutorial's card. If a chest has already been taken, its drawn cards
  // are shown as they are.
  if (!ilktiklama) Take(true);
  // Two steps follow the cards. With n = 4, steps 0 to 3 fill the tiles, step 4 shows the money,
  // and step 5 shows the coins and finishes. All of it happens in this one call.
  for (int i = 0; i < n + 2; ++i) {
    SoundManager::Sfx(SoundManager::_bass);
    if (i < n) {
      const auto at = static_cast<std::size_t>(i);
      KartChestTile* tile = at < _topluKartlar.size() ? _topluKartlar[at].get() : nullptr;
      if (tile && at < cikanlar.size() && cikanlar[at].card)
        tile->Goster(*cikanlar[at].card, cikanlar[at].tier);
    } else if (i == n) {
      Show(_topluparasiobj, true);
      StartCoroutine(Particles(false));
    } else {
      Show(_toplumcoiniobj, true);
      sonodulverildi = true;
      StartCoroutine(Particles(true));
      Finish();
    }
  }
  if (_clickeffect) _clickeffect->Play();
}

// Shared end of both ways to reveal. Clearing ready makes them ignore further presses while the
// confirm button is showing.
void ChestKart::Finish() {
  ready = false;
  Show(_confirmPanel, true);
  if (_chest) _chest->Play(ChestModel::kConfirm);
}

// Display only: Take has already paid the money and the coins, so a burst that does not play costs
// the player nothing.
engine::Routine ChestKart::Particles(bool coins) {
  co_await engine::WaitSeconds(kBurstAfter);
  BuyukParticle::Playit(coins ? BuyukParticle::Mcoin_Particle : BuyukParticle::Para_Particle);
}

void ChestKart::OpenNewOneinPage() {
  SoundManager::Sfx(SoundManager::_click);
  ilktiklama = false;
  StartCoroutine(NextChest());
  Show(_confirmPanel, false);
  // Take has already lowered the stock, so this counts the chests left. OpenChest_icon has checked
  // ChestType, so it is a valid index.
  if (GM::KartChest[static_cast<std::size_t>(ChestType)] < 1) {
    // Ends the tutorial's lesson with the last chest of the kind; otherwise chests opened later
    // tap by tap would keep giving its fixed card.
    Komutaniver = false;
    CloseChestPage();
  } else {
    OpenChest_icon(ChestType);
  }
}

engine::Routine ChestKart::NextChest() {
  if (_chest) _chest->Play(ChestModel::kClosed);
  Show(_confirmPanel, false);
  // ready stays false during the wait. A tap let through here would pay the previous chest's
  // extras a second time, and Resetle would then clear the cards it had drawn.
  co_await engine::WaitSeconds(kNextChestAfter);
  Resetle();
  ready = true;
}

// Can be called at any point of a chest: before the first tap the stock is untouched, since only
// Take lowers it, and afterwards everything has been granted. PageAcildi must be cleared here, or
// OpenChest_icon would refuse to open the hidden page again.
void ChestKart::CloseChestPage() {
  CameraHandler::lokasyonclicktimer = 0;
  gameObject()->SetActive(false);
  SoundManager::Sfx(SoundManager::_close);
  GM::PageAcildi = false;
  if (_pageRef) _pageRef->A_PageKapat();
}

void ChestKart::KutuToplam(int i) {
  ChestTally::KutuToplam(i);
}
