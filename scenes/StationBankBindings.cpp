/*
 * Connects the bank part of a station page to two components on its root: BankaUi for the upgrade
 * and purchase views, BankiciUi for the thanks. The paths are bound whether or not the binder is
 * building, but the components exist only when it is.
 */
#include "scenes/StationBankBindings.h"

#include "monetization/BankaUi.h"
#include "monetization/BankiciUi.h"

namespace station_pages {

void BankPanel(PageBinder& b) {
  // The element is dereferenced unchecked, so it may be asked for only while building; otherwise
  // both pointers stay null and Field receives null owners.
  BankaUi* bank = b.building() ? b.Element("")->AddComponent<BankaUi>() : nullptr;
  BankiciUi* thanks = b.building() ? b.Element("")->AddComponent<BankiciUi>() : nullptr;
  using B = BankaUi;
  b.Bind("Upgrade", Field(bank, &B::_UpgradeSayfasi));
  b.Bind("Upgrade/Bank/Title", Field(bank, &B::_banktitle));
  b.Bind("Upgrade/Bank/Amount", Field(bank, &B::_crystalsayisi));
  b.Bind("Upgrade/Bank/Bar", Field(bank, &B::_slider));
  b.Bind("Upgrade/Bank/Full", Field(bank, &B::_bankisfull));
  b.Bind("Upgrade/Bank/OpenButton/Text", Field(bank, &B::_open));
  b.OnClick("Upgrade/Bank/OpenButton", [bank] { bank->Open(); });

  b.Bind("BankPurchase", Field(bank, &B::_BankSatinAlSayfasi));
  b.Bind("BankPurchase/BackButton/Text", Field(bank, &B::_upgradetitle));
  b.OnClick("BankPurchase/BackButton", [bank] { bank->CloseBanka(); });
  b.Bind("BankPurchase/Amount", Field(bank, &B::_bankaiciCrystalSayisi));
  b.Bind("BankPurchase/BuyButton", Field(bank, &B::_buybtn));
  b.Bind("BankPurchase/BuyButton/Price", Field(bank, &B::_fiyat));
  b.OnClick("BankPurchase/BuyButton", [bank] { bank->buybank(); });

  // Both components hold this view, so the path is bound a second time with the other owner.
  b.Bind("BankPurchase", Field(thanks, &BankiciUi::_BankSatinAlSayfasi));
  b.Bind("BankThanks", Field(thanks, &BankiciUi::_thanksforgo));
  b.Bind("BankThanks/Subtitle", Field(thanks, &BankiciUi::_thanksforpurchasesubtitle));
  // Putting the thanks away goes back to the upgrades.
  b.OnClick("BankThanks/CloseButton", [bank, thanks] {
    // The thanks are closed by their own component first, then the bank takes the same CloseBanka
    // path as the back button.
    thanks->CloseThanks();
    bank->CloseBanka();
  });
}

}  // namespace station_pages
