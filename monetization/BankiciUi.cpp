#include "monetization/BankiciUi.h"

#include "core/Lang.h"
#include "monetization/inPurchase.h"

void BankiciUi::Start() {
  if (_thanksforpurchasesubtitle) _thanksforpurchasesubtitle->text = Lang::Get().inappthanks();
}

// The station page stays open behind the thanks, so the open-page flag stays with it: clearing
// it here would let a second page open over the station page.
void BankiciUi::Update() {
  if (!inPurchase::bankpurchased) return;
  if (_thanksforgo) _thanksforgo->SetActive(true);
  if (_BankSatinAlSayfasi) _BankSatinAlSayfasi->SetActive(false);
  inPurchase::bankpurchased = false;
}

void BankiciUi::CloseThanks() {
  if (_thanksforgo) _thanksforgo->SetActive(false);
}

// The page opens again without the thanks of an earlier purchase.
void BankiciUi::OnDisable() {
  CloseThanks();
}
