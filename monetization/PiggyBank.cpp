/*
 * Shows the bank's balance and sells its contents once it holds enough. Opening activates the
 * object, which runs OnEnable and Gettext; the Prices routine then fills in the slider and the
 * market's price in steps. Update keeps the balance and the button current and watches for the end
 * of a purchase. `prices_` holds the one running price routine, which is stopped before another
 * starts.
 */
#include "monetization/PiggyBank.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "monetization/CrystalBank.h"
#include "monetization/inPurchase.h"

using GM = GameManager;

namespace {

std::string Amount() {
  return "<sprite=1>" + std::to_string(GM::BankadaBirikenCrystal);
}

}  // namespace

void PiggyBank::OpenPiggyBank() {
  // The last test refuses a tap within 0.2 of the guard's restart, so the tap that closes a page
  // cannot open this one.
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void PiggyBank::OnEnable() {
  PageReferences::tamsayfa = true;
  Gettext();
}

void PiggyBank::Gettext() {
  inPurchase::getforUi = true;
  const Lang& lang = Lang::Get();
  engine::SetText(_title, lang._elmaskasasititle());
  engine::SetText(_subtitle, lang._elmaskasasisubtitle());
  engine::SetText(_bottomsubtitle, lang._elmaskasasibottomsubtitle());
  engine::SetText(_crystalsayisi, Amount());
  const float capacity = CrystalBankCapacity();
  engine::SetText(_maxcrystal, std::to_string(static_cast<int>(capacity)));
  if (_slider) {
    _slider->set_maxValue(capacity);
    // The slider stands at 200 just long enough to place the marker; Prices moves it to the real
    // balance 0.2 s later.
    _slider->set_value(kLeastToBuy);
  }
  if (_200crystalobj && _200crystalobjtarget)
    _200crystalobj->set_position(_200crystalobjtarget->position());
  if (prices_) StopCoroutine(prices_);
  prices_ = StartCoroutine(Prices());
}

engine::Routine PiggyBank::Prices() {
  co_await engine::WaitSeconds(0.2);
  if (_slider) _slider->set_value(static_cast<float>(GM::BankadaBirikenCrystal));
  engine::SetText(_fiyat, inPurchase::_bankfiyat);
  co_await engine::WaitSeconds(1);
  engine::SetText(_fiyat, inPurchase::_bankfiyat);
  co_await engine::WaitSeconds(1);
  // By now a known price is left alone; only a "?" is tried again.
  if (_fiyat && _fiyat->text == "?") engine::SetText(_fiyat, inPurchase::_bankfiyat);
}

void PiggyBank::Update() {
  if (_btn) _btn->interactable = GM::BankadaBirikenCrystal >= kLeastToBuy;
  // A new price request restarts the price routine; the flag itself is the market's to clear.
  if (inPurchase::getforUi && !asked_) {
    if (prices_) StopCoroutine(prices_);
    prices_ = StartCoroutine(Prices());
  }
  asked_ = inPurchase::getforUi;
  // The market's answer ends the wait as the end of its purchase dialog does (see ShopUi).
  if (waiting_ && !inPurchase::PurchasePending(inPurchase::CRYSTAL_BANK)) {
    waiting_ = false;
    OnApplicationFocus(true);
  }
  engine::SetText(_crystalsayisi, Amount());
}

void PiggyBank::Satinal() {
  // Repeats the button's condition, since the balance may be below 200 when the call arrives.
  if (GM::BankadaBirikenCrystal < kLeastToBuy) return;
  if (_loading) _loading->SetActive(true);
  inPurchase::BuyCrystalBank();
  waiting_ = true;
  SoundManager::Sfx(SoundManager::_crystal);
}

// Update also calls this once the purchase is no longer pending, so the slider follows the balance
// after the grant.
void PiggyBank::OnApplicationFocus(bool) {
  if (_loading) _loading->SetActive(false);
  if (_slider) _slider->set_value(static_cast<float>(GM::BankadaBirikenCrystal));
}

void PiggyBank::Close() {
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
  GM::PageAcildi = false;
  CameraHandler::lokasyonclicktimer = 0;
  gameObject()->SetActive(false);
  SoundManager::Sfx(SoundManager::_close);
}
