/*
 * Drives the station page, which offers a purchase for a station not yet built and level, speed
 * and evolve upgrades for one that is. _bagli has to be bound before the page is activated,
 * because OnEnable reads it to choose and fill the area. Update then sets the buttons against
 * GM::Para and lets GuncelData renew the texts, while the press methods test the conditions again
 * before acting. Upgrades clear dataupdate and saved, asking for a redraw and a delayed save;
 * CloseMe saves at once.
 */
#include "core/UpgradeUi.h"

#include <string>

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "monetization/CrystalBank.h"
#include "progression/MiniGorevManager.h"

namespace {

using GM = GameManager;

// These helpers pass over a handle that is not set, so callers need no check of their own.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void Show(const engine::Handle<engine::Button>& b, bool shown) {
  if (b) b->gameObject()->SetActive(shown);
}
void Enable(const engine::Handle<engine::Button>& b, bool interactable) {
  if (b) b->interactable = interactable;
}
void Play(const engine::Handle<engine::ParticleSystem>& p) {
  if (p) p->Play();
}
void Cash(const engine::ClipRef& clip) {
  if (SoundManager::instance) SoundManager::instance->CashSound({clip});
}

std::string Seconds(float value) {
  return "<sprite=4>" + ShortScaleString::parseFloat(value, 3, 1000000);
}

}  // namespace

void UpgradeUi::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_evolvedtext, lang._evolvedtext());
  engine::SetText(_evolvingtext, lang._evolvingtext());
}

void UpgradeUi::OnEnable() {
  Show(_evolvedinfo, false);
  if (_pageRef) _pageRef->CullingMainle();
  // The page is reused for different stations. -1 stands for nothing drawn yet, so price, slider
  // and time are written even when the new station has the same levels as the last.
  oldupgsayi = oldcdupgsayi = -1;
  dataupdate = false;
  upgraded = false;
  Eklenti* e = _bagli.get();
  if (!e) {
    engine::Log::Error(DebugName() + ": opened with no station bound");
    return;
  }
  Show(_promoted, e->Promoted());
  const Lang& lang = Lang::Get();
  if (e->Kurulu) {
    if (_anim) _anim->Play("Base Layer.UpgradeUiOpening");
    engine::SetText(_topheadtitle, lang.gelistir());
    engine::SetText(_title, e->_langname);
    engine::SetText(_titleupg, lang.urunkalitesi());
    engine::SetText(_subtitleupg, lang.upgradesubtitle());
    engine::SetText(_titlecd, lang.bulmasuresi());
    engine::SetText(_subtitlecd, lang.calisanlarikolaylastir());
    engine::SetText(upgtext, lang.upgradetitle());
    engine::SetText(upgtext2, lang.upgradetitle());
    engine::SetText(_cdtext, lang.suresi() + ":");
    engine::SetText(_gelirtext, lang.gelir() + ":");
    if (_icon) _icon->sprite = e->icon;
    engine::SetText(_evolveittext, lang.evrim());
    Show(UpgBuyAreas[0], true);
    Show(UpgBuyAreas[1], false);
  } else {
    engine::SetText(_buyheadtitle, lang.yeniurun());
    engine::SetText(_buyisim, e->_langname);
    engine::SetText(_buildtext, lang.kur());
    engine::SetText(_buyfiyat, MoneyText(e->SatinAlmaFiyati));
    if (_buyicon) _buyicon->sprite = e->icon;
    Show(UpgBuyAreas[0], false);
    Show(UpgBuyAreas[1], true);
  }
  SoundManager::Sfx(SoundManager::_buble);
}

void UpgradeUi::Update() {
  Eklenti* e = _bagli.get();
  if (!e) return;
  if (!e->Kurulu) {
    Enable(_buybtn, e->SatinAlmaFiyati <= GM::Para);
    return;
  }
  // GuncelData stops writing the price and slider at the highest level, so "MAX" and the full bar
  // are set here.
  const bool atMaximum = e->upgradeSayisi >= GM::MaksimumUpgradeSayisi;
  Enable(_btn, e->Fiyat() <= GM::Para && !atMaximum);
  if (atMaximum) {
    engine::SetText(_fiyat, "MAX");
    if (_slider) _slider->set_value(_slider->maxValue());
    Milestonecheck();
  }
  // Speed has its own limit, the minimum preparation time, so it can still be trained when the
  // level is at its maximum.
  Enable(_btnCD, e->FiyatCooldown() <= GM::Para && e->Cooldown(false, 0) > e->MinimumCooldown);

  savetime += engine::Time::deltaTime();
  // Each upgrade sets savetime back to 0, so a run of quick presses is written once, half a second
  // after the last.
  if (savetime > 0.5f && !saved) {
    Saveit();
    saved = true;
  }
  GuncelData();
}

void UpgradeUi::GuncelData() {
  Eklenti* e = _bagli.get();
  if (!e) return;
  const int n = e->upgradeSayisi;
  const int s = e->CooldownUpgradeSayisi;
  const int next = e->SiradakiMileStone;
  const bool atMaximum = n >= GM::MaksimumUpgradeSayisi;
  engine::SetText(_upgsayisi, std::to_string(n));
  engine::SetText(seviyearaligi, Lang::Get().lv() + std::to_string(n) + "/" + std::to_string(next));
  if (!atMaximum && n != oldupgsayi) {
    engine::SetText(_fiyat, MoneyText(e->Fiyat()));
    if (_slider) {
      const int segment = e->guncelMilestone(0);
      _slider->set_maxValue(static_cast<float>(segment));
      // The bar shows progress within the current milestone segment: with a segment of 15 ending
      // at 25, level 18 gives 18 + 15 - 25 = 8 of 15.
      _slider->set_value(static_cast<float>(n + segment - next));
    }
    dataupdate = false;
    oldupgsayi = n;
  }
  const float time = e->Cooldown(false, 0);
  if (s != oldcdupgsayi) {
    engine::SetText(_cd, Seconds(time));
    oldcdupgsayi = s;
  }
  engine::SetText(_fiyatCD,
                  time <= e->MinimumCooldown ? std::string("MAX") : MoneyText(e->FiyatCooldown()));
  // Income can change without either count changing, so it waits for this flag, which the upgrade
  // methods clear.
  if (!dataupdate) {
    engine::SetText(_gelir, MoneyText(e->KazandirdigiPara(false)));
    engine::SetText(_cd, Seconds(time));
    dataupdate = true;
  }
  if (atMaximum) {
    // A station at the highest level cannot evolve: its level button stays, disabled, at "MAX".
    Show(_evolveBtn, false);
    Show(_btn, true);
    return;
  }
  // On reaching the milestone the level button gives way to the evolve button; UpgradeMe refuses
  // there as well, so the level cannot pass a milestone before the evolve.
  const bool evolve = n == next;
  Show(_evolveBtn, evolve);
  Show(_btn, !evolve);
  if (evolve) engine::SetText(_evolveittext, Lang::Get().evrim());
}

void UpgradeUi::SatinAl() {
  Eklenti* e = _bagli.get();
  // Checked again at the press, because the button's state dates from the last Update and the
  // money may have changed since.
  if (!e || e->Kurulu || e->SatinAlmaFiyati > GM::Para) return;
  e->BuyThisEklenti();
  Play(_buyparticle);
  CloseMe();
}

void UpgradeUi::UpgradeMe() {
  Eklenti* e = _bagli.get();
  if (!e || !e->Kurulu) return;
  const int n = e->upgradeSayisi;
  if (n >= GM::MaksimumUpgradeSayisi || e->Fiyat() > GM::Para || n >= e->SiradakiMileStone) return;
  e->UpgradeEklenti();
  dataupdate = false;
  saved = false;
  upgraded = true;
  savetime = 0;
  Play(_upgparticle);
  SoundManager::Sfx(SoundManager::_upgrade);
}

void UpgradeUi::UpgradeMeCD() {
  Eklenti* e = _bagli.get();
  if (!e || !e->Kurulu) return;
  if (e->Cooldown(false, 0) <= e->MinimumCooldown || e->FiyatCooldown() > GM::Para) return;
  savetime = 0;
  e->UpgradeCooldown();
  dataupdate = false;
  saved = false;
  upgraded = true;
  Play(_cdupgparticle);
  SoundManager::Sfx(SoundManager::_upgrade);
}

void UpgradeUi::Evolveit() {
  Evolving();
  SoundManager::Sfx(SoundManager::_upgrade);
}

void UpgradeUi::Evolving() {
  Eklenti* e = _bagli.get();
  if (!e || !e->Kurulu) return;
  // At the highest level the evolve is refused, so the notice and the bank's crystals are too.
  if (e->upgradeSayisi != e->SiradakiMileStone || e->upgradeSayisi >= GM::MaksimumUpgradeSayisi)
    return;
  Play(_milestoneparticle);
  e->MilestoneEvolve();
  Show(_evolvedinfo, true);
  // A bank that has reached its capacity gets no crystals, save or particle, but the evolve itself
  // still counts and claps.
  if (static_cast<float>(GM::BankadaBirikenCrystal) < CrystalBankCapacity()) {
    GM::BankadaBirikenCrystal += 20;
    engine::SaveFile().Set("BankadaBirikenCrystal", GM::BankadaBirikenCrystal);
    BuyukParticle::Playit(BuyukParticle::_piggybank);
  }
  Cash(SoundManager::_clap);
}

void UpgradeUi::CloseMe() {
  MiniGorevManager::Refresh();
  // Saves without waiting for the half second, so an upgrade made just before closing is kept.
  Saveit();
  CameraHandler::lokasyonclicktimer = 0;
  if (_anim) _anim->Play("Base Layer.UpgradeUiClosing");
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Kapaniyor());
}

void UpgradeUi::CloseMeBuyukUpg() {
  // While the guide is still running, this way of closing does nothing.
  if (GM::GuideDone) CloseMe();
}

engine::Routine UpgradeUi::Kapaniyor() {
  // The wait gives the closing animation time to show. The page counts as open until the flags
  // below are released, and the object is switched off last.
  co_await engine::WaitSeconds(0.1);
  CameraHandler::yirmibes = true;
  CameraHandler::BolgeTiklandi = false;
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
}

void UpgradeUi::Saveit() {
  Eklenti* e = _bagli.get();
  // A station that is not built is left unsaved, so closing the purchase view writes nothing for
  // it.
  if (e && e->Kurulu) e->Saveit();
}

void UpgradeUi::Milestonecheck() {
  Eklenti* e = _bagli.get();
  // Needs an upgrade made since the page opened, so just opening a station at the highest level
  // plays nothing. oldmilestone keeps the sound from repeating every frame for the same milestone.
  if (!e || !upgraded || e->milestone == oldmilestone) return;
  oldmilestone = e->milestone;
  Cash(SoundManager::_crystal);
  dataupdate = false;
}
