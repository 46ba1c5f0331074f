// The headless player's share of the shop: it takes the extra cash the pop-up offers for an
// advert, and spends crystals it holds beyond a reserve on the shop's commander chests.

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

}  // namespace

bool Autoplay::ShopTurn() {
  if (autoplay::Reachable(world_, kExtraCashWatch)) {
    open_ = {};
    if (TapAndWait(kExtraCashWatch, 0)) {
      WaitFor([] { return !autoplay::OnScreen(kExtraCashWatch) && !engine::Find("StandInAdvert"); },
              kAdvertPlays);
      ++adverts_;
    }
    return true;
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
