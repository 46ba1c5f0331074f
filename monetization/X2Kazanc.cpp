/*
 * Runs the page that trades adverts for earnings-booster time. Reklamizle starts the advert,
 * x2KazancReklamiizlendi passes the reward on to PowerUpTimers, and Update redraws the time left
 * from GM::KazancBooster and those timers. OpenPage sets GM::PageAcildi and Closeit releases it.
 */
#include "monetization/X2Kazanc.h"

#include <algorithm>

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "monetization/RewardAdsManager.h"
#include "progression/BoosterFormulas.h"
#include "progression/PowerUpTimers.h"

using GM = GameManager;

void X2Kazanc::OpenPage() {
  // Closeit sets the click timer to 0, so the page cannot reopen until the timer has passed 0.2.
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void X2Kazanc::OnEnable() {
  const Lang& lang = Lang::Get();
  if (_title) _title->text = lang.reklamtakviyesi();
  if (_subtitle) _subtitle->text = lang._x2subtitle();
  if (_maksimumsaat) _maksimumsaat->text = lang._maksimum12saat();
  if (_takviye2x) _takviye2x->text = lang._taviye2x();
  if (_2saat) _2saat->text = "1 " + lang.saatsaat();
  if (_slider) _slider->set_maxValue(kMostMinutes);
}

// Takes the minutes used from the booster's length and stops at 0: a length of 60 with 12 used
// gives 48, with 70 used 0. Without timers nothing counts as used.
int X2Kazanc::MinutesLeft() const {
  if (GM::KazancBooster <= 1) return 0;
  const PowerUpTimers* timers = _powerup.get();
  const int used = timers ? booster_formulas::WholeMinutes(timers->A1) : 0;
  return std::max(0, PowerUpTimers::EarnKacMinDeger - used);
}

void X2Kazanc::Update() {
  const PowerUpTimers* timers = _powerup.get();
  const bool running = GM::KazancBooster > 1;
  if (_slider) _slider->set_value(running ? static_cast<float>(MinutesLeft()) : 0.f);
  if (_saatdakika) {
    _saatdakika->text = running && timers && timers->_earnkackaldi
                            ? timers->_earnkackaldi->text + " " + Lang::Get().saatsaat()
                            : "";
  }
}

void X2Kazanc::Reklamizle() {
  // With 425 minutes left an advert is still taken, with 426 it is not.
  if (MinutesLeft() >= kNoMoreFromMinutes) return;
  RewardAdsManager::RewardNum = kRewardKind;
  if (_rewardAds) _rewardAds->ShowRewardBasedVideo(kRewardKind);
}

void X2Kazanc::x2KazancReklamiizlendi() {
  if (_powerup) _powerup->x2Reklamiizlendi();
  BuyukParticle::Playit(BuyukParticle::_kazanc);
  if (_sayfainfored) _sayfainfored->SetActive(false);
}

void X2Kazanc::Closeit() {
  CameraHandler::lokasyonclicktimer = 0;
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
}
