/*
 * Runs the VIP pop-up, from its texts to the end of a purchase. Opening it merely activates the
 * panel; Update notices the change from hidden to visible and then asks inPurchase for fresh
 * prices. Ownership is read from the save file's NoAds key each time it matters, so the price
 * label and the home button follow what has been saved. A purchase ends in OnApplicationFocus,
 * reached by returning focus or by Update once the product is no longer pending.
 */
#include "monetization/VipPackOffer.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "monetization/VipRewards.h"
#include "monetization/inPurchase.h"

using GM = GameManager;

namespace {

bool Owned() {
  return engine::SaveFile().Exists("NoAds");
}

}  // namespace

void VipPackOffer::Start() {
  const Lang& lang = Lang::Get();
  if (GM::GuideDone) {
    if (Owned()) {
      engine::SetText(_fiyat, lang.joined());
    } else {
      if (_homeBtnOffer) _homeBtnOffer->SetActive(true);
      engine::SetText(_fiyat, inPurchase::_vippackfiyat);
    }
  }
  engine::SetText(_vippakettitle, lang._vippakettitle());
  engine::SetText(_noadssubtitle, lang._noadssubtitle());
  engine::SetText(_vipbonus1, vip_rewards::IncomeBonus(lang));
  engine::SetText(_vipbonus2, lang._vipbonus2());
  engine::SetText(_vipkalici, lang._vipkalici());
  engine::SetText(_onetimepayment, lang.tekseferlik());
  const std::array<std::string, 10> rewards = vip_rewards::Rewards(lang);
  for (std::size_t i = 0; i < rewards.size(); ++i)
    engine::SetText(_vipOdulsTexts[i], rewards[i]);
}

void VipPackOffer::OpenOffer() {
  if (GM::PageAcildi) return;
  Show();
}

void VipPackOffer::OpenOfferStart() {
  if (_homeBtnOffer) _homeBtnOffer->SetActive(true);
  ++openedAfterCollect;
  Show();
}

void VipPackOffer::Show() {
  if (_offer) _offer->SetActive(true);
  GM::PageAcildi = true;
}

void VipPackOffer::Update() {
  // The market's answer ends the wait as the end of its purchase dialog does (see ShopUi).
  if (waiting_ && !inPurchase::PurchasePending(inPurchase::ViPPACK)) {
    waiting_ = false;
    OnApplicationFocus(true);
  }
  // The panel lives inside this object; its becoming visible is the offer's activation.
  const bool shown = _offer && _offer->activeSelf();
  // Acts on the frame the panel appears, not on each frame it is visible, so one opening asks for
  // one price refresh.
  if (shown && !panelWasShown_) {
    PageReferences::tamsayfa = true;
    inPurchase::getforUi = true;
    engine::SetText(_fiyat, Owned() ? Lang::Get().joined() : inPurchase::_vippackfiyat);
    StartCoroutine(PricesLater());
  }
  panelWasShown_ = shown;
}

// The refresh requested through getforUi runs as a coroutine, so the text written on opening may
// be old; it is read again after 0.5 s and 1.5 s.
engine::Routine VipPackOffer::PricesLater() {
  co_await engine::WaitSeconds(0.5);
  engine::SetText(_fiyat, Owned() ? Lang::Get().joined() : inPurchase::_vippackfiyat);
  co_await engine::WaitSeconds(1);
  engine::SetText(_fiyat, Owned() ? Lang::Get().joined() : inPurchase::_vippackfiyat);
}

void VipPackOffer::CloseOffer() {
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
  CameraHandler::lokasyonclicktimer = 0;
  if (_offer) _offer->SetActive(false);
  GM::PageAcildi = false;
}

void VipPackOffer::SatinAl() {
  if (_loading) _loading->SetActive(true);
  inPurchase::BuyVip();
  // A purchase that was turned away is never pending, so the next Update ends this wait and hides
  // the loading indicator.
  waiting_ = true;
}

void VipPackOffer::OnApplicationFocus(bool) {
  if (_loading) _loading->SetActive(false);
  StartCoroutine(FocusLater());
}

engine::Routine VipPackOffer::FocusLater() {
  co_await engine::WaitSeconds(0.1);
  if (Owned()) {
    engine::SetText(_fiyat, Lang::Get().joined());
    if (_homeBtnOffer) _homeBtnOffer->SetActive(false);
    if (_offer && _offer->activeSelf()) CloseOffer();
  } else {
    engine::SetText(_fiyat, inPurchase::_vippackfiyat);
    if (_homeBtnOffer) _homeBtnOffer->SetActive(true);
  }
}
