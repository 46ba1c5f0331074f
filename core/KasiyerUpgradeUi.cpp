/*
 * Drives the row that trains one cash desk. Start ties the row to the desk with the same child
 * index and loads that desk's level, Update keeps the button and the "MAX" text current, and
 * Upgradeit takes the price and raises the level. The row writes only a first level itself; after
 * a purchase it flags the desk, whose own Update does the saving.
 */
#include "core/KasiyerUpgradeUi.h"

#include <string>

#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/Lang.h"
#include "core/SaveReads.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "core/StaffFormulas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"

namespace sf = staff_formulas;
using GM = GameManager;

namespace {

// The level a desk's row gives a desk that has none saved.
constexpr int kFirstLevel = 1;

std::string ServiceTime(const KasiyerCalistir& desk) {
  return "<sprite=4>" + ShortScaleString::parseFloat(desk.kacsaniyebekliyorum(), 3, 1000000);
}

}  // namespace

double KasiyerUpgradeUi::fiyat() const {
  const KasiyerCalistir* desk = _bagliKasiyer.get();
  return desk ? sf::DeskLevelPrice(desk->upgsayisi) : 0;
}

// The limit is tested on the current service time, which boosters and cards feed into as well as
// the level. The desk check comes first, so the 0 that fiyat gives without a desk never counts as
// affordable.
bool KasiyerUpgradeUi::CanUpgrade() const {
  const KasiyerCalistir* desk = _bagliKasiyer.get();
  return desk && GM::Para >= fiyat() && desk->kacsaniyebekliyorum() > sf::kFastestDeskSeconds;
}

void KasiyerUpgradeUi::Start() {
  const int index = gameObject()->GetSiblingIndex();
  if (!_bagliKasiyer) {
    engine::Object* desks = engine::TheWorld().FindWithTag("Kasiyerler");
    if (desks && index < desks->childCount())
      _bagliKasiyer = desks->GetChild(index)->GetComponent<KasiyerCalistir>();
  }
  KasiyerCalistir* desk = _bagliKasiyer.get();
  if (!desk) {
    engine::Log::Error(DebugName() + ": no cash desk " + std::to_string(index) + " to train");
    return;
  }
  // The key uses the row's index, so a desk linked beforehand must have that same index among the
  // desks.
  const std::string key = "upgKasiyer" + std::to_string(index);
  if (auto saved = engine::SaveFile().TryLoad<int>(key)) {
    desk->upgsayisi = save_reads::InRange(key, *saved, kFirstLevel, sf::kMostDeskLevel);
  } else {
    engine::SaveFile().Set(key, kFirstLevel);
    desk->upgsayisi = kFirstLevel;
  }
  GetText();
  WriteTexts();
  // Set last, so OnEnable writes no texts before the desk is bound, nor when none was found.
  started = true;
}

void KasiyerUpgradeUi::OnEnable() {
  if (started) WriteTexts();
}

void KasiyerUpgradeUi::WriteTexts() {
  const Lang& lang = Lang::Get();
  engine::SetText(_title,
                  lang.kasiyer() + " " + std::to_string(gameObject()->GetSiblingIndex() + 1));
  engine::SetText(_subititle, lang.kasiyeregitim());
  if (const KasiyerCalistir* desk = _bagliKasiyer.get())
    engine::SetText(_suresecond, ServiceTime(*desk));
  engine::SetText(_upgradetext, lang.GELiSTiR());
}

void KasiyerUpgradeUi::GetText() {
  const KasiyerCalistir* desk = _bagliKasiyer.get();
  if (!desk) return;
  engine::SetText(_fiyat, MoneyText(fiyat()));
  engine::SetText(_suresecond, ServiceTime(*desk));
  engine::SetText(_level, std::to_string(desk->upgsayisi));
}

void KasiyerUpgradeUi::Update() {
  const KasiyerCalistir* desk = _bagliKasiyer.get();
  if (!desk) return;
  if (_btn) _btn->interactable = CanUpgrade();
  // GetText writes a price even at the limit, so this replaces it on each update.
  if (desk->kacsaniyebekliyorum() <= sf::kFastestDeskSeconds) engine::SetText(_fiyat, "MAX");
}

void KasiyerUpgradeUi::Upgradeit() {
  // Checked again because the button's state is only as fresh as the last Update.
  if (!CanUpgrade()) return;
  KasiyerCalistir* desk = _bagliKasiyer.get();
  // The price derives from the level, so it is taken before the increment: going from level 4 to 5
  // costs the level 4 price.
  GM::Para -= fiyat();
  ++desk->upgsayisi;
  // The desk saves its level with the money a second after the last upgrade of a run.
  desk->saved = true;
  desk->timesave = 0;
  GetText();
  if (_upgparticle) _upgparticle->Play();
  SoundManager::Sfx(SoundManager::_upgrade);
}
