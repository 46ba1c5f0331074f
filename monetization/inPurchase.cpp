/*
 * Connects the game to the market: it registers the catalogue, starts purchases, turns deliveries
 * into saved grants and keeps the price texts that the pages read. One persistent instance
 * receives the market's answers, while the texts and flags are static so that pages can use them
 * without holding it. A purchase runs from a Buy function through BuyProductID, which marks it
 * pending, to OnPurchaseDelivered or OnPurchaseFailed, which clear the mark. A page that wants
 * fresh prices sets getforUi, and Update answers with a price pass or, before the market is ready,
 * with the set-up.
 */
#include "monetization/inPurchase.h"

#include <vector>

#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "monetization/ProductCatalogue.h"
#include "monetization/PurchaseGrants.h"
#include "monetization/ShopUi.h"
#include "progression/GorevlerUi.h"
#include "services/TavkCloud.h"

using engine::Log;
using engine::SaveFile;

namespace {

// The save key that records a granted order.
std::string OrderKey(const std::string& orderId) {
  return "SatinAlimSiparis" + orderId;
}

engine::Market& TheMarket() {
  return engine::Runtime::Current().market();
}

// A product whose catalogue entry refuses it ends here silently, with no purchase and no click. An
// id without an entry or without a refusal check goes on, and the click sounds even if
// BuyProductID then turns it away.
void Buy(const std::string& id) {
  const CatalogueProduct* p = FindCatalogueProduct(id);
  if (p && p->refused && p->refused()) return;
  inPurchase::BuyProductID(id);
  SoundManager::Sfx(SoundManager::_click);
}

// The purchase is done with: the market stops delivering it, and the backup check follows
// about 10 s later.
void Complete(const engine::Receipt& r) {
  TavkCloud::timer = 240;
  TheMarket().ConfirmPendingPurchase(r.orderId);
}

}  // namespace

// The Buy functions from here on differ only in the product id. They take no arguments and need no
// instance, so they fit plain function pointers such as ShopUi::MarketButton::buy.
void inPurchase::BuyCRYSTAL_100() {
  Buy(CRYSTAL_100);
}
void inPurchase::BuyCRYSTAL_250() {
  Buy(CRYSTAL_250);
}
void inPurchase::BuyCRYSTAL_600() {
  Buy(CRYSTAL_600);
}
void inPurchase::BuyCRYSTAL_1000() {
  Buy(CRYSTAL_1000);
}
void inPurchase::BuyCRYSTAL_2000() {
  Buy(CRYSTAL_2000);
}
void inPurchase::BuyCRYSTAL_5000() {
  Buy(CRYSTAL_5000);
}
void inPurchase::BuyCrystalBank() {
  Buy(CRYSTAL_BANK);
}
void inPurchase::BuyChestPack1() {
  Buy(CHESTPACK1);
}
void inPurchase::BuyChestPack2() {
  Buy(CHESTPACK2);
}
void inPurchase::BuyBundlePack() {
  Buy(BUNDLEPACK);
}
void inPurchase::BuyReklamkupon() {
  Buy(REKLAMKUPON);
}
void inPurchase::BuyMcoin() {
  Buy(MCOiN);
}
void inPurchase::BuyRozetcoin() {
  Buy(ROZETCOiN);
}
void inPurchase::BuyMerdiven_1() {
  Buy(MERDiVEN_1);
}
void inPurchase::BuyMerdiven_2() {
  Buy(MERDiVEN_2);
}
void inPurchase::BuyMerdiven_3() {
  Buy(MERDiVEN_3);
}
void inPurchase::BuyMerdiven_4() {
  Buy(MERDiVEN_4);
}
void inPurchase::BuyPolis_1() {
  Buy(POLiS_1);
}
void inPurchase::BuyPolis_2() {
  Buy(POLiS_2);
}
void inPurchase::BuyPolis_3() {
  Buy(POLiS_3);
}
void inPurchase::BuyPolis_4() {
  Buy(POLiS_4);
}
void inPurchase::BuyVip() {
  Buy(ViPPACK);
}
void inPurchase::BuyOfflinePack() {
  Buy(OFFPACK);
}
void inPurchase::BuyStarterPack() {
  Buy(STARTPACK);
}
void inPurchase::BuyGelirYonetici_1Pack() {
  Buy(GELiRYONETiCi_1);
}
void inPurchase::BuyGelirYonetici_2Pack() {
  Buy(GELiRYONETiCi_2);
}
void inPurchase::BuyOfflineYonetici_1Pack() {
  Buy(OFFLiNEYONETiCi_1);
}
void inPurchase::BuyOfflineYonetici_2Pack() {
  Buy(OFFLiNEYONETiCi_2);
}
void inPurchase::BuyOfflineYonetici_3Pack() {
  Buy(OFFLiNEYONETiCi_3);
}
void inPurchase::BuyOperasyonSilver() {
  Buy(OPERASYONPASS_Silver);
}
void inPurchase::BuyOperasyonGolden() {
  Buy(OPERASYONPASS_Golden);
}
void inPurchase::BuyOperasyonSilvertoGolden() {
  Buy(OPERASYONPASS_SilvertoGolden);
}
void inPurchase::Buy_OperasyonBilet() {
  Buy(OPERASYONBiLET);
}
void inPurchase::Buy_bigMCOiN() {
  Buy(MCOiN_BiG);
}
void inPurchase::Buy_bigROZET() {
  Buy(ROZETCOiN_BiG);
}
void inPurchase::BuyConquestPack() {
  Buy(CONQUESTPACK24hour);
}
void inPurchase::Buy_Radareventpack() {
  Buy(RADAREVENTPACK);
}

// The runtime is tested first, because TheMarket goes through the current runtime.
bool inPurchase::IsInitialized() {
  return engine::Runtime::HasCurrent() && TheMarket().initialized();
}

// Turns false as soon as either answer arrives, which is what VipPackOffer::Update polls for.
// Without an instance nothing is pending.
bool inPurchase::PurchasePending(std::string_view productId) {
  const inPurchase* p = instance.get();
  return p && p->pending_.contains(productId);
}

// The early returns leave no pending mark, so a page that waits on PurchasePending is released at
// once when the market is not ready or does not offer the product.
void inPurchase::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Log::Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  const engine::MarketProduct* product = TheMarket().FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
        "for purchase");
    return;
  }
  Log::Info("Purchasing product asychronously: '" + product->id + "'");
  // Marked before the call, since an answer erases the mark: set afterwards, it would outlast an
  // answer given during the call.
  if (inPurchase* p = instance.get()) p->pending_.insert(productId);
  TheMarket().Purchase(productId);
}

void inPurchase::checkInternetConnection() {
  // This check can raise the flag but does not lower it, so a connection lost later still counts
  // as seen.
  if (engine::Runtime::Current().systemInfo().networkReachable()) internetconnected = true;
}

void inPurchase::Crystaltoplandi(int n) {
  GorevlerUi::Crystaltoplandi(n);
}

// The first instance wins and outlives scene changes. A later one destroys its own object and
// returns before it can replace the first.
void inPurchase::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  checkInternetConnection();
}

void inPurchase::Start() {
  if (instance.get() == this) StartCoroutine(StartUp());
}

// Looks for a connection again at 0.2 s and 0.5 s, and sets the market up after 0.8 s at the
// earliest. If no connection has been seen by then, set-up is left to the next getforUi request in
// Update.
engine::Routine inPurchase::StartUp() {
  co_await engine::WaitSeconds(0.2);
  checkInternetConnection();
  co_await engine::WaitSeconds(0.3);
  checkInternetConnection();
  co_await engine::WaitSeconds(0.3);
  // Deliveries still pending from an earlier run come with the set-up: they add to the wallet,
  // which must be loaded from the save file first.
  const auto loaded = [] { return GameManager::loadingfirst; };
  co_await engine::WaitUntil(loaded);
  if (!IsInitialized() && internetconnected) InitializePurchasing();
}

// getforUi is a request that is used up here: however many pages raise it between two frames, one
// pass follows.
void inPurchase::Update() {
  if (instance.get() != this || !getforUi) return;
  if (IsInitialized()) {
    StartCoroutine(BetPrice());
  } else {
    checkInternetConnection();
    InitializePurchasing();
  }
  getforUi = false;
}

void inPurchase::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here and must not detach the live instance
  // or clear its handle.
  if (instance.get() != this) return;
  TheMarket().Detach(this);
  instance.reset();
}

void inPurchase::InitializePurchasing() {
  if (IsInitialized()) return;
  // One set-up at a time: a second request before the market has answered waits for that
  // answer (and only refreshes the prices).
  if (!initializing_) {
    std::vector<engine::ProductDefinition> products;
    for (const CatalogueProduct& p : ProductCatalogue())
      products.push_back({*p.id, p.type});
    // Set before the call because both answers clear it: set afterwards, an answer given during
    // the call would be overwritten and later set-ups blocked.
    initializing_ = true;
    TheMarket().Initialize(std::move(products), this);
  }
  // Runs even when the market has not answered yet; products that are not owned then show "?", or
  // ".." while no connection has been seen.
  StartCoroutine(BetPrice());
}

void inPurchase::OnInitialized() {
  initializing_ = false;
  Log::Info("OnInitialized: PASS");
}

void inPurchase::OnInitializeFailed(engine::InitializationFailureReason reason,
                                    const std::string&) {
  // Clearing the flag on failure lets the next getforUi request try the set-up again.
  initializing_ = false;
  Log::Info(std::string("OnInitializeFailed InitializationFailureReason:") +
            engine::NameOf(reason));
}

// "?" stands both for a market that is not ready and for a product it does not know;
// GetPriceJUSTPrice gives 0 in the same cases.
std::string inPurchase::GetPrice(const std::string& productId) const {
  if (!IsInitialized()) return "?";
  const engine::MarketProduct* p = TheMarket().FindProduct(productId);
  return p ? p->priceText : "?";
}

double inPurchase::GetPriceJUSTPrice(const std::string& productId) const {
  if (!IsInitialized()) return 0;
  const engine::MarketProduct* p = TheMarket().FindProduct(productId);
  return p ? p->price : 0;
}

// Rewrites the texts in four steps with short waits between them, so a page that reads them right
// after asking may still get the old ones and should read again, as VipPackOffer does. Passes may
// overlap, since each rewrites the texts from the current state.
engine::Routine inPurchase::BetPrice() {
  checkInternetConnection();
  co_await engine::WaitSeconds(0.03);
  // Step 1: the one-off products show "Purchased" once owned.
  struct Owned {
    std::string* text;
    const std::string* id;
    const char* key;
  };
  const Owned owned[] = {
      {&_vippackfiyat, &ViPPACK, "NoAds"},
      {&_offlinepackfiyat, &OFFPACK, "OfflinePack"},
      {&_geliryonetici1fiyat, &GELiRYONETiCi_1, "GelirYonetici1Pack"},
      {&_geliryonetici2fiyat, &GELiRYONETiCi_2, "GelirYonetici2Pack"},
      {&_offlineyonetici1fiyat, &OFFLiNEYONETiCi_1, "OfflineYonetici1Pack"},
      {&_offlineyonetici2fiyat, &OFFLiNEYONETiCi_2, "OfflineYonetici2Pack"},
      {&_offlineyonetici3fiyat, &OFFLiNEYONETiCi_3, "OfflineYonetici3Pack"},
  };
  for (const Owned& o : owned) {
    // Ownership is tested before the connection, so an owned product reads as purchased offline
    // too.
    if (SaveFile().Exists(o.key))
      *o.text = Lang::Get().satinalindi();
    else
      *o.text = internetconnected ? GetPrice(*o.id) : "..";
  }
  co_await engine::WaitSeconds(0.01);
  struct Priced {
    std::string* text;
    const std::string* id;
  };
  // Each list is used up within the call, so the temporary pointers do not have to survive a wait.
  auto write = [this](std::initializer_list<Priced> list) {
    for (const Priced& p : list)
      *p.text = internetconnected ? GetPrice(*p.id) : "..";
  };
  // Step 2.
  write({{&_crystalfiyat1, &CRYSTAL_100},
         {&_crystalfiyat2, &CRYSTAL_250},
         {&_crystalfiyat3, &CRYSTAL_600},
         {&_crystalfiyat4, &CRYSTAL_1000},
         {&_crystalfiyat5, &CRYSTAL_2000},
         {&_crystalfiyat6, &CRYSTAL_5000},
         {&_bankfiyat, &CRYSTAL_BANK},
         {&_toplubundlefiyat, &BUNDLEPACK},
         {&_starterpackfiyat, &STARTPACK}});
  // Without a connection the number keeps its last value, unlike the texts, which change to "..".
  if (internetconnected) _starterpackfiyatPriceJust = GetPriceJUSTPrice(STARTPACK);
  write({{&_merdivenfiyats[0], &MERDiVEN_1},
         {&_merdivenfiyats[1], &MERDiVEN_2},
         {&_merdivenfiyats[2], &MERDiVEN_3},
         {&_merdivenfiyats[3], &MERDiVEN_4},
         {&_operasyonsilverfiyat, &OPERASYONPASS_Silver},
         {&_operasyongoldenfiyat, &OPERASYONPASS_Golden},
         {&_operasyonStoGfiyat, &OPERASYONPASS_SilvertoGolden},
         {&_conquestpackfiyat, &CONQUESTPACK24hour},
         {&_radareventfiyat, &RADAREVENTPACK},
         {&_polisfiyats[0], &POLiS_1},
         {&_polisfiyats[1], &POLiS_2},
         {&_polisfiyats[2], &POLiS_3},
         {&_polisfiyats[3], &POLiS_4}});
  co_await engine::WaitSeconds(0.01);
  // Step 3.
  write({{&_reklamkuponfiyat, &REKLAMKUPON},
         {&_mcoinfiyat, &MCOiN},
         {&_rozetcoinfiyat, &ROZETCOiN},
         {&_operasyonbiletfiyat, &OPERASYONBiLET},
         {&_mcoinbigfiyat, &MCOiN_BiG},
         {&_rozetcoinbigfiyat, &ROZETCOiN_BiG}});
  co_await engine::WaitSeconds(0.01);
  // Step 4.
  write({{&_chestpack1fiyat, &CHESTPACK1}, {&_chestpack2fiyat, &CHESTPACK2}});
}

// Checks the signature, then the order, then the product. A delivery that fails one of these is
// confirmed without a grant, so the market does not keep sending it. Only a failed save leaves the
// purchase unconfirmed.
void inPurchase::OnPurchaseDelivered(const engine::Receipt& r) {
  // Cleared before the checks, so a waiting page is released whatever they decide.
  pending_.erase(r.productId);
  if (!r.VerifiedBy(TheMarket().publicKey())) {
    Log::Error("ProcessPurchase: FAIL. The receipt of order '" + r.orderId +
               "' does not carry the market's signature; nothing granted");
    Complete(r);
    return;
  }
  // The key holds the order, not the product: buying the same crystals twice makes two orders and
  // two grants, while one order delivered twice is granted once.
  if (SaveFile().Exists(OrderKey(r.orderId))) {
    Log::Info("ProcessPurchase: order '" + r.orderId + "' was granted before");
    Complete(r);
    return;
  }
  const PurchaseGrant* grant = FindPurchaseGrant(r.productId);
  if (!grant) {
    Log::Info("ProcessPurchase: FAIL. Unrecognized product: '" + r.productId + "'");
    Complete(r);
    return;
  }
  // An owned one-off product is not granted again, but its new order is still recorded and
  // confirmed.
  const bool owned = grant->owned && grant->owned();
  if (owned)
    Log::Info("ProcessPurchase: '" + r.productId + "' is owned already; not granted again");
  // The grant and the order's key go into one batch and share its result. Saved separately, a stop
  // between them could lose the grant or allow a second one.
  const bool saved = SaveFile().Batch([&] {
    if (!owned) grant->grant();
    SaveFile().Set(OrderKey(r.orderId), 1);
  });
  // Unsaved, the purchase stays pending with the market, which delivers it again.
  if (!saved) {
    Log::Error("ProcessPurchase: order '" + r.orderId + "' could not be saved; it stays pending");
    return;
  }
  // Thanks, price refresh and burst wait for the save, so nothing is celebrated that the market
  // will deliver again.
  if (!owned) {
    ++purchasesGranted;
    if (grant->thanks && ShopUi::_Thanks) ShopUi::_Thanks->SetActive(true);
    if (grant->refresh) {
      // This pass updates the texts now, and getforUi has Update start another.
      StartCoroutine(BetPrice());
      getforUi = true;
    }
    // A delivery at start-up comes before the shop's bursts are there.
    if (grant->burst && *grant->burst) BuyukParticle::Playit(*grant->burst);
  }
  // Confirmed last: if the game stops after the save but before this line, the order comes again,
  // its key is found above, and it is confirmed without a second grant.
  Complete(r);
}

// Nothing has to be taken back here, since grants are made only on delivery; clearing the mark
// ends the page's wait.
void inPurchase::OnPurchaseFailed(const std::string& productId,
                                  engine::PurchaseFailureReason reason) {
  pending_.erase(productId);
  Log::Info("OnPurchaseFailed: FAIL. Product: '" + productId +
            "', PurchaseFailureReason: " + engine::NameOf(reason));
}

// Returns the static state to its starting values; pending_ belongs to the instance and is not
// touched. A new static price text has to join this list, or its value carries over into the next
// run. The two price arrays start at "Buy" instead of empty.
void inPurchase::ResetStatics() {
  instance.reset();
  internetconnected = getforUi = bankpurchased = false;
  for (std::string* t : {&_vippackfiyat,
                         &_offlinepackfiyat,
                         &_geliryonetici1fiyat,
                         &_geliryonetici2fiyat,
                         &_offlineyonetici1fiyat,
                         &_offlineyonetici2fiyat,
                         &_offlineyonetici3fiyat,
                         &_crystalfiyat1,
                         &_crystalfiyat2,
                         &_crystalfiyat3,
                         &_crystalfiyat4,
                         &_crystalfiyat5,
                         &_crystalfiyat6,
                         &_bankfiyat,
                         &_toplubundlefiyat,
                         &_starterpackfiyat,
                         &_operasyonsilverfiyat,
                         &_operasyongoldenfiyat,
                         &_operasyonStoGfiyat,
                         &_conquestpackfiyat,
                         &_radareventfiyat,
                         &_reklamkuponfiyat,
                         &_mcoinfiyat,
                         &_rozetcoinfiyat,
                         &_operasyonbiletfiyat,
                         &_mcoinbigfiyat,
                         &_rozetcoinbigfiyat,
                         &_chestpack1fiyat,
                         &_chestpack2fiyat})
    t->clear();
  _starterpackfiyatPriceJust = 0;
  _merdivenfiyats.fill("Buy");
  _polisfiyats.fill("Buy");
  purchasesGranted = 0;
}
