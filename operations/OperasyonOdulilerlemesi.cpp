/*
 * Pays the track's rewards, draws the strip of steps and runs the pass page. Payment and strip
 * share one path: a win count becomes a list index through TrackEntry, KindAt turns that into a
 * reward kind, and the kind with the pass level gives the amount. Paid counters are changed in
 * memory and in the save file together. Prices and pass state are read again on each refresh,
 * since they live outside this component.
 */
#include "operations/OperasyonOdulilerlemesi.h"

#include <algorithm>

#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "monetization/inPurchase.h"
#include "progression/GuideManagerNew.h"

using GM = GameManager;
using engine::SaveFile;
namespace df = dig_formulas;
using Kind = df::TrackKind;

namespace {

// The pass level as the track multiplies by: 1 to 3.
int Pass() {
  // A stored level outside the range counts as the nearest one, so 0 pays like the standard pass.
  return std::clamp(GM::OperasyonPremium, 1, 3);
}

// Adds in 64 bits and caps at kMostCount before narrowing, so a counter near the int limit cannot
// wrap. The same capped value goes to memory and to the save key.
void Add(int& counter, int amount, const char* key) {
  counter = static_cast<int>(
      std::min<long long>(static_cast<long long>(counter) + amount, save_reads::kMostCount));
  SaveFile().Set(key, counter);
}

}  // namespace

// An index outside the list gives Yok, which pays nothing, so callers need no range check of their
// own.
Kind OperasyonOdulilerlemesi::KindAt(int entry) const {
  if (entry < 0 || entry >= Length()) return Kind::Yok;
  return OdullerSiralama[static_cast<std::size_t>(entry)];
}

void OperasyonOdulilerlemesi::VerOdulu() {
  // An empty track has no step to pay, so it returns before a zero length reaches TrackEntry and
  // leaves stepsPaid unchanged.
  if (Length() == 0) return;
  const Kind kind = KindAt(df::TrackEntry(GM::KazanilanOperasyonSayisi, Length()));
  const int p = Pass();
  const int amount = df::TrackAmount(kind, p);
  const BuyukParticle::Burst* burst = nullptr;
  // The whole payment is one change of the save file. The burst is only chosen inside and plays
  // after the batch.
  SaveFile().Batch([&] {
    switch (kind) {
      case Kind::Yok:
        break;
      case Kind::Kristal:
        Add(GM::Crystal, amount, "CRYSTAL");
        burst = &BuyukParticle::Crystal_Particle;
        break;
      case Kind::Kazi:
        Add(GM::LootHakki, amount, "LootHakki");
        burst = &BuyukParticle::Kazi_Particle;
        break;
      case Kind::Mcoin:
        Add(GM::Mcoin, amount, "Mcoin");
        burst = &BuyukParticle::Mcoin_Particle;
        break;
      case Kind::Rozet:
        Add(GM::Rozetcoin, amount, "Rozetcoin");
        burst = &BuyukParticle::Rozet_Particle;
        break;
      case Kind::x2kazanc:
        Add(GM::Token_2xEarningAdet, amount, "Token_2xEarningAdet");
        burst = &BuyukParticle::Token2x;
        break;
      case Kind::x5kazanc:
        Add(GM::Token_5xEarningAdet, amount, "Token_5xEarningAdet");
        burst = &BuyukParticle::Token5x;
        break;
      case Kind::x30percentCD:
        Add(GM::Token_ProccesAdet, amount, "Token_ProccesAdet");
        burst = &BuyukParticle::Token30Per;
        break;
      case Kind::Toplupara:
        Add(GM::Token_TopluParaAdet, amount, "Token_TopluParaAdet");
        burst = &BuyukParticle::TokenTopluPara;
        break;
      case Kind::Chest1:
      case Kind::Chest2:
      case Kind::Chest3:
      case Kind::Chest4: {
        // The four chest kinds must stay consecutive in the enum, in the order of KartChest and
        // the particle list: Chest3 gives k = 2, the key KartChest2 and Chest3_Particle.
        const int k = static_cast<int>(kind) - static_cast<int>(Kind::Chest1);
        Add(GM::KartChest[static_cast<std::size_t>(k)], amount,
            ("KartChest" + std::to_string(k)).c_str());
        const BuyukParticle::Burst* chests[] = {
            &BuyukParticle::Chest1_Particle, &BuyukParticle::Chest2_Particle,
            &BuyukParticle::Chest3_Particle, &BuyukParticle::Chest4_Particle};
        burst = chests[k];
        break;
      }
      case Kind::Ekipman1:
        Add(GM::Chest_Normal, amount, "ChestNormal");
        burst = &BuyukParticle::Ekipman1_Particle;
        break;
      case Kind::Ekipman2:
        Add(GM::Chest_Golden, amount, "ChestGolden");
        burst = &BuyukParticle::Ekipman2_Particle;
        break;
      case Kind::Para:
        // Money follows the current earnings instead of the fixed amount computed above, and is
        // stored through SavePara rather than a counter key.
        GM::AddMoney(df::TrackMoney(GM::toplamsaniyelikkazanc, p, GM::BulunduguBolum));
        GM::SavePara();
        burst = &BuyukParticle::Para_Particle;
        break;
    }
  });
  // A Yok step counts as paid too, though it has no burst.
  ++stepsPaid;
  if (burst) BuyukParticle::Playit(*burst);
}

// Besides returning the sprite, this writes the step's amount into the fight label, so the last
// call decides what that label shows.
std::string OperasyonOdulilerlemesi::VerSprite(int kim) {
  const Kind kind = KindAt(kim);
  engine::SetText(_kacFightUi, df::TrackAmountText(kind, Pass(), Lang::Get().dakikam()));
  return _odullericon[static_cast<std::size_t>(kind)];
}

// Fills strip slot sira (0 to 6) with the step kacigoster places away from the current one.
void OperasyonOdulilerlemesi::TopOdullerAyarla(int kacigoster, int sira) {
  const auto s = static_cast<std::size_t>(sira);
  const int wins = std::max(GM::KazanilanOperasyonSayisi, 1);
  // Steps are numbered from 1. At a count of 1 the offsets -3 to -1 give -2 to 0, so the first
  // three icons are hidden.
  const int n = wins + kacigoster;
  engine::Image* icon = _iconsTop[s].get();
  if (n > 0) {
    const std::string sprite = VerSprite(df::TrackEntry(n, Length()));
    if (icon) {
      icon->sprite = sprite;
      icon->gameObject()->SetActive(true);
    }
    engine::SetText(_sirakac[s], std::to_string(n));
  } else if (icon) {
    icon->gameObject()->SetActive(false);
  }
  // Must come after the slot's own VerSprite call, which left that slot's amount in the fight
  // label; this call puts the current step's amount back.
  const std::string next = VerSprite(df::TrackEntry(wins, Length()));
  if (_iconFightUi) _iconFightUi->sprite = next;
}

// Offsets run from -3 to 3 with the current step in slot 3: a count of 10 shows steps 7 to 13.
void OperasyonOdulilerlemesi::GosteriCek() {
  if (Length() == 0) return;
  for (int k = 0; k < 7; ++k)
    TopOdullerAyarla(k - 3, k);
}

void OperasyonOdulilerlemesi::OnEnable() {
  inPurchase::getforUi = true;
  ReloadTexts();
  // Not once the golden pass is owned, nor in the tutorial's showcase.
  if (!showpass && Pass() < 3 && !GuideManagerNew::OnGosterimUrunleriGosterme) {
    // This call toggles, so it opens the page only if the page is inactive at this point.
    OpenClosePremiumPage();
    showpass = true;
  }
  StartCoroutine(startlate());
}

// The golden price depends on what is owned: silver owners see the upgrade price, golden owners
// the purchased text, others the full price.
void OperasyonOdulilerlemesi::GoldenPrice() {
  const int p = Pass();
  engine::SetText(_goldenpassfiyat, p == 2   ? inPurchase::_operasyonStoGfiyat
                                    : p == 3 ? Lang::Get().satinalindi()
                                             : inPurchase::_operasyongoldenfiyat);
}

// Runs on enable and on each focus change, so a pass bought or a language changed in between shows
// up here.
void OperasyonOdulilerlemesi::ReloadTexts() {
  const Lang& lang = Lang::Get();
  engine::SetText(_passtitle, lang._passtitle());
  engine::SetText(_silverpasstitle, lang.silverpass());
  engine::SetText(_silverpasssubtitle, lang._silverpasssubtitle());
  engine::SetText(_silverpassfiyat, inPurchase::_operasyonsilverfiyat);
  engine::SetText(_sonsuzakadar2kati, lang._sonsuzakadar2kati());
  engine::SetText(_goldenpasstitle, lang.goldenpass());
  engine::SetText(_goldenpasssubtitle, lang._goldenpasssubtitle());
  engine::SetText(_goldenkadar2kati, lang._goldenkadar2kati());
  GoldenPrice();
  const int p = Pass();
  if (_silverpre) _silverpre->SetActive(p == 1);
  if (engine::Object* badges = _topPremiums.get()) {
    // Badge i belongs to pass level i + 1, so silver (2) lights child 1 alone.
    for (int i = 0; i < badges->childCount(); ++i)
      badges->GetChild(i)->SetActive(i == p - 1);
  }
  engine::SetText(_topPremiumsTexts, p == 2   ? lang.silverpass()
                                     : p == 3 ? lang.goldenpass()
                                              : lang.standardpass());
}

// The waits add up, refreshing the prices about 0.2, 0.8 and 1.7 seconds after enabling, so price
// texts that arrive late still appear.
engine::Routine OperasyonOdulilerlemesi::startlate() {
  for (double wait : {0.2, 0.6, 0.9}) {
    co_await engine::WaitSeconds(wait);
    GoldenPrice();
    engine::SetText(_silverpassfiyat, inPurchase::_operasyonsilverfiyat);
  }
}

void OperasyonOdulilerlemesi::OpenClosePremiumPage() {
  if (engine::Object* page = _passPage.get()) {
    // Closing works at any pass level, opening only below golden; the click sounds either way.
    if (page->activeSelf())
      page->SetActive(false);
    else if (Pass() < 3)
      page->SetActive(true);
  }
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({SoundManager::_click});
}

void OperasyonOdulilerlemesi::BuyPackSilver() {
  inPurchase::BuyOperasyonSilver();
}

void OperasyonOdulilerlemesi::BuyPackGolden() {
  // Silver owners buy the upgrade, matching the price GoldenPrice shows them.
  if (Pass() == 2)
    inPurchase::BuyOperasyonSilvertoGolden();
  else
    inPurchase::BuyOperasyonGolden();
}
