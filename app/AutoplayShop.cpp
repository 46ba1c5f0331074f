// The headless player's share of the shop: it takes the extra cash the pop-up offers for an
// advert, promotes the first product whenever it may (ending the wait after a promotion with the
// advert), buys the starter offer when it buys in the market (and closes it otherwise when it opens
// by itself), and spends crystals it holds beyond
// a reserve on the shop's commander chests. The VIP offer after the offline collect is bought in
// the same way, or closed.

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "monetization/ShopUi.h"

using GM = GameManager;

namespace {

constexpr const char* kExtraCashWatch = "ExtraCash/Panel/WatchButton";
constexpr const char* kMarketButton = "BottomBar/MarketButton";
constexpr const char* kShopClose = "Shop/Panel/CloseButton";
constexpr const char* kShopList = "Shop/Panel/List";
constexpr const char* kFirstChest = "Shop/Panel/List/Content/CardChests/Rows/Chest1/Button";
constexpr const char* kPromoButton = "TopButtons/PromoButton";
constexpr const char* kPromoClose = "PromotionArea/Panel/CloseButton";
constexpr const char* kPromoSkip = "PromotionArea/Panel/Waiting/AdvertButton";
constexpr const char* kPromote = "PromotionArea/Panel/Choosing/List/Content/Row0/PromoteButton";
constexpr const char* kPromoNoticeClose = "PromotionInfo/Panel/CloseButton";
constexpr const char* kStarterButton = "MiniButtons/StarterOfferButton";
constexpr const char* kStarterBuy = "StarterOffer/Panel/Box/BuyButton";
constexpr const char* kStarterClose = "StarterOffer/Panel/CloseButton";
constexpr const char* kVipBuy = "VipOffer/Panel/Box/BuyButton";
constexpr const char* kVipClose = "VipOffer/Panel/CloseButton";
// The market answers a purchase within this time.
constexpr double kMarketAnswers = 5;

}  // namespace

bool Autoplay::AnswerVipOffer() {
  if (!WaitFor([] { return autoplay::OnScreen(kVipClose); }, kPageOpening)) return false;
  Wait(kPageOpening);
  if (marketPurchases_ && TapAndWait(kVipBuy, 0))
    WaitFor([] { return !autoplay::OnScreen(kVipBuy) && !engine::Find("SandboxMarket"); },
            kMarketAnswers);
  if (autoplay::OnScreen(kVipClose)) CloseWith(kVipClose);
  Wait(kAfterClose);
  return true;
}

bool Autoplay::AnswerStarterOffer() {
  if (marketPurchases_ && TapAndWait(kStarterBuy, 0))
    WaitFor([] { return !autoplay::OnScreen(kStarterBuy) && !engine::Find("SandboxMarket"); },
            kMarketAnswers);
  if (autoplay::OnScreen(kStarterClose)) CloseWith(kStarterClose);
  Wait(kAfterClose);
  return true;
}

bool Autoplay::ShopTurn() {
  if (autoplay::OnScreen(kVipClose)) return AnswerVipOffer();
  if (autoplay::Reachable(world_, kExtraCashWatch)) {
    // The pop-up may come up over a page the player has open: that page stays its to close.
    if (TapAndWait(kExtraCashWatch, 0)) {
      WaitFor([] { return !autoplay::OnScreen(kExtraCashWatch) && !engine::Find("StandInAdvert"); },
              kAdvertPlays);
      ++adverts_;
    }
    return true;
  }
  if (GM::PromosyonluUrunNumarasi < 0 && autoplay::Reachable(world_, kPromoButton)) {
    if (!OpenFromHud(kPromoButton, kPromoClose)) return false;
    if (autoplay::OnScreen(kPromoSkip) && TapAndWait(kPromoSkip, 0)) {
      WaitFor([] { return autoplay::OnScreen(kPromote) && !engine::Find("StandInAdvert"); },
              kAdvertPlays);
      ++adverts_;
      Wait(kPageOpening);
    }
    if (autoplay::OnScreen(kPromote) && TapAndWait(kPromote, kPromoNoticeClose)) {
      CloseWith(kPromoNoticeClose);
    } else {
      CloseWith(kPromoClose);
    }
    Wait(kAfterClose);
    return true;
  }
  if (autoplay::OnScreen(kStarterClose)) return AnswerStarterOffer();
  if (marketPurchases_ && !starterTried_ && autoplay::Reachable(world_, kStarterButton)) {
    starterTried_ = true;  // once a run, as the offer itself opens
    if (!OpenFromHud(kStarterButton, kStarterBuy)) return false;
    return AnswerStarterOffer();
  }
  const ShopUi* shop = world_.FindObjectOfType<ShopUi>(true);
  // A chest only from crystals beyond twice its price, so that the other uses keep theirs.
  if (!shop || GM::Crystal < 2 * shop->kartchest1fiyat || GM::Crystal == shopTriedWith_)
    return false;
  shopTriedWith_ = GM::Crystal;
  if (!OpenFromHud(kMarketButton, kShopClose)) return false;
  if (ScrollIntoView(kShopList, kFirstChest) && Wait(1.1)) TapAndWait(kFirstChest, 0.2);
  CloseWith(kShopClose);
  Wait(kAfterClose);
  return true;
}
