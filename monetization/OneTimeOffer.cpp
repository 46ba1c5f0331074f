/*
 * Runs the starter offer from the home button to the purchase, with the "StarterPack" save key
 * deciding between a price and the bought text. Opening only activates the panel; Update notices
 * the change and fills in the prices. SatinAl starts the purchase and sets `waiting_`, Update
 * watches for its end, and FocusLater then shows the result and closes the panel if the pack is
 * owned.
 */
#include "monetization/OneTimeOffer.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "monetization/PriceTextFormulas.h"
#include "monetization/inPurchase.h"

using GM = GameManager;

namespace {

bool Owned() {
  return engine::SaveFile().Exists("StarterPack");
}

}  // namespace

void OneTimeOffer::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_title, lang.starterpacktitle());
  engine::SetText(_onetimeofferLabel, lang.onetimeoffer());
  engine::SetText(_subitle, lang.onetimeoffersub());
  // Before the guide is done the home button and the price stay untouched; FocusLater can show the
  // button later.
  if (!GM::GuideDone) return;
  if (Owned()) {
    // Counts the offer as already opened, so an owner is not shown it again in this run.
    BuGunStarterAcildi = true;
    engine::SetText(_fiyat, lang.satinalindi());
  } else {
    if (_homeBtnOffer) _homeBtnOffer->SetActive(true);
    engine::SetText(_fiyat, inPurchase::_starterpackfiyat);
  }
}

void OneTimeOffer::OpenOffer() {
  if (GM::PageAcildi) return;
  if (_onetimeoffer) _onetimeoffer->SetActive(true);
  GM::PageAcildi = true;
  BuGunStarterAcildi = true;
}

void OneTimeOffer::Update() {
  // The market's answer ends the wait as the end of its purchase dialog does (see ShopUi).
  if (waiting_ && !inPurchase::PurchasePending(inPurchase::STARTPACK)) {
    waiting_ = false;
    OnApplicationFocus(true);
  }
  // The panel lives inside this object; its becoming visible is the offer's activation.
  const bool shown = _onetimeoffer && _onetimeoffer->activeSelf();
  // Acts only on the step from hidden to shown, so the price routine starts once per opening and
  // not on each frame.
  if (shown && !panelWasShown_) {
    PageReferences::tamsayfa = true;
    inPurchase::getforUi = true;
    Prices();
    StartCoroutine(PricesLater());
  }
  panelWasShown_ = shown;
}

void OneTimeOffer::Prices() {
  engine::SetText(_fiyat, Owned() ? Lang::Get().satinalindi() : inPurchase::_starterpackfiyat);
  engine::SetText(_fiyatdouble,
                  price_texts::StarterFormerPrice(inPurchase::_starterpackfiyat,
                                                  inPurchase::_starterpackfiyatPriceJust));
}

engine::Routine OneTimeOffer::PricesLater() {
  co_await engine::WaitSeconds(1);
  // Market prices can arrive after the panel opens, so the texts are written again after one and
  // two seconds.
  Prices();
  co_await engine::WaitSeconds(1);
  Prices();
}

void OneTimeOffer::CloseOffer() {
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
  // Restarts the click guard: PiggyBank, for one, refuses to open until this timer has passed 0.2.
  CameraHandler::lokasyonclicktimer = 0;
  if (_onetimeoffer) _onetimeoffer->SetActive(false);
  GM::PageAcildi = false;
}

void OneTimeOffer::SatinAl() {
  if (_loading) _loading->SetActive(true);
  inPurchase::BuyStarterPack();
  waiting_ = true;
}

void OneTimeOffer::OnApplicationFocus(bool) {
  if (_loading) _loading->SetActive(false);
  StartCoroutine(FocusLater());
}

engine::Routine OneTimeOffer::FocusLater() {
  // Ownership is read after a short delay, which leaves time for the grant to reach the save file.
  co_await engine::WaitSeconds(0.1);
  if (Owned()) {
    engine::SetText(_fiyat, Lang::Get().satinalindi());
    if (_homeBtnOffer) _homeBtnOffer->SetActive(false);
    if (_onetimeoffer && _onetimeoffer->activeSelf()) CloseOffer();
  } else {
    engine::SetText(_fiyat, inPurchase::_starterpackfiyat);
    if (GM::GuideDone && _homeBtnOffer) _homeBtnOffer->SetActive(true);
  }
}
