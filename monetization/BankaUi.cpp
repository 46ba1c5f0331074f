/*
 * Shows the crystal bank's fill level and leads to its purchase view. Update copies the shared
 * crystal count into the bar each frame and reveals the open button once the bank is full; Open
 * and CloseBanka swap the upgrades and the purchase view.
 */
#include "monetization/BankaUi.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "monetization/CrystalBank.h"
#include "monetization/PiggyBank.h"
#include "monetization/inPurchase.h"

using GM = GameManager;

namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

void Show(const engine::Handle<engine::Label>& label, bool on) {
  if (label) label->gameObject()->SetActive(on);
}

std::string Amount() {
  return "<sprite=1>" + std::to_string(GM::BankadaBirikenCrystal);
}

// Null when the label is unset, so callers must test the result.
engine::Object* OpenButton(const engine::Handle<engine::Label>& open) {
  return open ? open->gameObject()->parent() : nullptr;
}

// The market takes the bank from 200 crystals on, and once at a time.
bool Sellable() {
  return GM::BankadaBirikenCrystal >= PiggyBank::kLeastToBuy &&
         !inPurchase::PurchasePending(inPurchase::CRYSTAL_BANK);
}

}  // namespace

void BankaUi::Start() {
  inPurchase::getforUi = true;
}

void BankaUi::OnEnable() {
  // Drops a leftover purchase signal, which BankiciUi would otherwise answer with its thanks.
  inPurchase::bankpurchased = false;
  const Lang& lang = Lang::Get();
  engine::SetText(_open, lang.open());
  engine::SetText(_upgradetitle, lang.upgradetitle());
  engine::SetText(_banktitle, lang.banka());
  engine::SetText(_bankisfull, lang.bankafull());
  if (_slider) _slider->set_maxValue(CrystalBankCapacity());
  // Update only ever shows the full notice and the open button, so they are hidden again here.
  Show(_bankisfull, false);
  if (engine::Object* button = OpenButton(_open)) button->SetActive(false);
  // No price text has arrived yet, so it is requested again; Open sets the label anew.
  if (inPurchase::_bankfiyat.empty()) {
    inPurchase::getforUi = true;
    engine::SetText(_fiyat, inPurchase::_bankfiyat);
  }
}

// The page opens again on its upgrades.
void BankaUi::OnDisable() {
  Show(_BankSatinAlSayfasi, false);
}

bool BankaUi::Full() const {
  // The bar's own limit was set in OnEnable, so a capacity that changes later counts from the next
  // enabling.
  if (_slider) return _slider->value() >= _slider->maxValue();
  return GM::BankadaBirikenCrystal >= CrystalBankCapacity();
}

void BankaUi::Update() {
  engine::SetText(_crystalsayisi, Amount());
  // Set before Full is asked, since Full reads the bar.
  if (_slider) _slider->set_value(static_cast<float>(GM::BankadaBirikenCrystal));
  if (Full()) {
    Show(_bankisfull, true);
    if (engine::Object* button = OpenButton(_open)) button->SetActive(true);
  }
  if (_buybtn) _buybtn->interactable = Sellable();
}

void BankaUi::Open() {
  engine::SetText(_fiyat, inPurchase::_bankfiyat);
  SoundManager::Sfx(SoundManager::_close);
  engine::SetText(_bankaiciCrystalSayisi, Amount());
  Show(_BankSatinAlSayfasi, true);
  Show(_UpgradeSayfasi, false);
  ++opened;
}

void BankaUi::CloseBanka() {
  Show(_BankSatinAlSayfasi, false);
  Show(_UpgradeSayfasi, true);
  SoundManager::Sfx(SoundManager::_close);
}

void BankaUi::buybank() {
  // Checked again because the button's state dates from the last Update.
  if (!Sellable()) return;
  inPurchase::BuyCrystalBank();
}
