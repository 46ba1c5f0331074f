// The headless player's share of the crystal bank under the station page's upgrades: once the
// bank is full, it opens the bank's purchase view from there, buys the bank when it buys in the
// market, and goes back to the upgrades.

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "monetization/PiggyBank.h"

namespace {

constexpr const char* kBankOpen = "EklentiUpgPage/Upgrade/Bank/OpenButton";
constexpr const char* kBankBack = "EklentiUpgPage/BankPurchase/BackButton";
constexpr const char* kBankBuy = "EklentiUpgPage/BankPurchase/BuyButton";
constexpr const char* kThanksClose = "EklentiUpgPage/BankThanks/CloseButton";
constexpr const char* kUpgradeClose = "EklentiUpgPage/Upgrade/CloseButton";
// The market answers a purchase within this time.
constexpr double kMarketAnswers = 5;

}  // namespace

bool Autoplay::BankTurn() {
  if (!autoplay::Reachable(world_, kBankOpen)) return false;
  // Once looked at, the view is opened again only for a bank the player would buy.
  const bool buys =
      marketPurchases_ && GameManager::BankadaBirikenCrystal >= PiggyBank::kLeastToBuy;
  if (bankLooked_ && !buys) return false;
  if (!TapAndWait(kBankOpen, kBankBack)) return false;
  bankLooked_ = true;
  if (buys && autoplay::Usable(kBankBuy) && TapAndWait(kBankBuy, 0)) {
    WaitFor([] { return autoplay::OnScreen(kThanksClose) && !engine::Find("SandboxMarket"); },
            kMarketAnswers);
    if (autoplay::OnScreen(kThanksClose)) return CloseWith(kThanksClose);
  }
  if (autoplay::OnScreen(kBankBack)) TapAndWait(kBankBack, kUpgradeClose);
  return true;
}
