#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/platform/Market.h"

// The only link between the game and the app market: it registers the 37 products of the
// catalogue, keeps each product's localised price in a static text that pages show, offers one
// buy operation per product and grants what the market delivers. One object for the whole run,
// kept across scene loads (a second one removes itself); its shared state is static.
//
// A delivery is granted only when its receipt carries the market's signature and its order was
// never granted before (the order is recorded in the save file with the grant, in one
// transaction, before the market hears that the purchase is complete); an owned non-consumable
// and a pass at the same or a higher level are not granted again.
class inPurchase : public engine::Component, public engine::MarketListener {
 public:
  static inline engine::Handle<inPurchase> instance{};

  // The product ids, in catalogue order.
  static inline const std::string CRYSTAL_100{"crystal100quilmet"};
  static inline const std::string CRYSTAL_250{"crystal250quilmet"};
  static inline const std::string CRYSTAL_600{"crystal600quilmet"};
  static inline const std::string CRYSTAL_1000{"crystal1000quilmet"};
  static inline const std::string CRYSTAL_2000{"crystal2000quilmet"};
  static inline const std::string CRYSTAL_5000{"crystal5000quilmet"};
  static inline const std::string CRYSTAL_BANK{"crystalbankquilmet"};
  static inline const std::string CHESTPACK1{"chestpack1quilmet"};
  static inline const std::string CHESTPACK2{"chestpack2quilmet"};
  static inline const std::string BUNDLEPACK{"toplubundlequilmet"};
  static inline const std::string REKLAMKUPON{"reklamkuponquilmet"};
  static inline const std::string MCOiN{"mcoinquilmet"};
  static inline const std::string ROZETCOiN{"rozetcoinquilmet"};
  static inline const std::string MERDiVEN_1{"merdiven1quilmet"};
  static inline const std::string MERDiVEN_2{"merdiven2quilmet"};
  static inline const std::string MERDiVEN_3{"merdiven3quilmet"};
  static inline const std::string MERDiVEN_4{"merdiven4quilmet"};
  static inline const std::string POLiS_1{"polis1quilmet"};
  static inline const std::string POLiS_2{"polis2quilmet"};
  static inline const std::string POLiS_3{"polis3quilmet"};
  static inline const std::string POLiS_4{"polis4quilmet"};
  static inline const std::string ViPPACK{"vippackquilmet"};
  static inline const std::string OFFPACK{"offpackquilmet"};
  static inline const std::string STARTPACK{"starterpackquilmet"};
  static inline const std::string GELiRYONETiCi_1{"geliryonetici1quilmet"};
  static inline const std::string GELiRYONETiCi_2{"geliryonetici2quilmet"};
  static inline const std::string OFFLiNEYONETiCi_1{"offlineyonetici1quilmet"};
  static inline const std::string OFFLiNEYONETiCi_2{"offlineyonetici2quilmet"};
  static inline const std::string OFFLiNEYONETiCi_3{"offlineyonetici3quilmet"};
  static inline const std::string OPERASYONPASS_Silver{"operasyonpasssilverquilmet"};
  static inline const std::string OPERASYONPASS_Golden{"operasyonpassgoldenquilmet"};
  static inline const std::string OPERASYONPASS_SilvertoGolden{"operasyonpassgoldenquilmet2"};
  static inline const std::string OPERASYONBiLET{"operasyonticketquilmet"};
  static inline const std::string MCOiN_BiG{"mcoinbigquilmet"};
  static inline const std::string ROZETCOiN_BiG{"rozetcoinbigquilmet"};
  static inline const std::string CONQUESTPACK24hour{"conquestpack24hour"};
  static inline const std::string RADAREVENTPACK{"radareventpaketquilmet"};

  // Set once the device has reported any network; never cleared.
  static inline bool internetconnected = false;
  // A one-shot request to refresh the price texts, cleared by whichever reader sees it first.
  static inline bool getforUi = false;
  // The crystal bank's product was delivered; the bank pages read and clear it.
  static inline bool bankpurchased = false;

  // The price texts: empty (the arrays "Buy") before the first refresh, then the market's
  // localised price, "?" (network seen, market not set up yet), ".." (no network seen yet), or
  // for the owned one-off products the current language's "Purchased".
  static inline std::string _vippackfiyat, _offlinepackfiyat, _geliryonetici1fiyat,
      _geliryonetici2fiyat, _offlineyonetici1fiyat, _offlineyonetici2fiyat, _offlineyonetici3fiyat;
  static inline std::string _crystalfiyat1, _crystalfiyat2, _crystalfiyat3, _crystalfiyat4,
      _crystalfiyat5, _crystalfiyat6, _bankfiyat, _toplubundlefiyat, _starterpackfiyat;
  static inline double _starterpackfiyatPriceJust = 0;
  static inline std::array<std::string, 4> _merdivenfiyats{"Buy", "Buy", "Buy", "Buy"};
  static inline std::string _operasyonsilverfiyat, _operasyongoldenfiyat, _operasyonStoGfiyat,
      _conquestpackfiyat, _radareventfiyat;
  static inline std::array<std::string, 4> _polisfiyats{"Buy", "Buy", "Buy", "Buy"};
  static inline std::string _reklamkuponfiyat, _mcoinfiyat, _rozetcoinfiyat, _operasyonbiletfiyat,
      _mcoinbigfiyat, _rozetcoinbigfiyat;
  static inline std::string _chestpack1fiyat, _chestpack2fiyat;

  // Purchases granted since the process started (the headless summary reports them).
  static inline int purchasesGranted = 0;

  // The buy operations, one per product in catalogue order. Each does nothing when its guard
  // holds (an owned one-off product, a pass level that does not fit); otherwise it starts the
  // purchase and plays the click sound.
  static void BuyCRYSTAL_100();
  static void BuyCRYSTAL_250();
  static void BuyCRYSTAL_600();
  static void BuyCRYSTAL_1000();
  static void BuyCRYSTAL_2000();
  static void BuyCRYSTAL_5000();
  static void BuyCrystalBank();
  static void BuyChestPack1();
  static void BuyChestPack2();
  static void BuyBundlePack();
  static void BuyReklamkupon();
  static void BuyMcoin();
  static void BuyRozetcoin();
  static void BuyMerdiven_1();
  static void BuyMerdiven_2();
  static void BuyMerdiven_3();
  static void BuyMerdiven_4();
  static void BuyPolis_1();
  static void BuyPolis_2();
  static void BuyPolis_3();
  static void BuyPolis_4();
  static void BuyVip();
  static void BuyOfflinePack();
  static void BuyStarterPack();
  static void BuyGelirYonetici_1Pack();
  static void BuyGelirYonetici_2Pack();
  static void BuyOfflineYonetici_1Pack();
  static void BuyOfflineYonetici_2Pack();
  static void BuyOfflineYonetici_3Pack();
  static void BuyOperasyonSilver();
  static void BuyOperasyonGolden();
  static void BuyOperasyonSilvertoGolden();
  static void Buy_OperasyonBilet();
  static void Buy_bigMCOiN();
  static void Buy_bigROZET();
  static void BuyConquestPack();
  static void Buy_Radareventpack();

  // Starts the purchase of one product; the market answers later.
  static void BuyProductID(const std::string& productId);
  // The market is set up and sells.
  static bool IsInitialized();
  // A purchase of this product was started and has not been answered: its buy button waits.
  static bool PurchasePending(std::string_view productId);
  // The device reports a network: internetconnected.
  static void checkInternetConnection();
  // Adds n to the crystals-collected counter of the missions ("ToplananKristalSayisi").
  static void Crystaltoplandi(int n);

  // Registers the catalogue with the market and starts a price refresh.
  void InitializePurchasing();
  std::string GetPrice(const std::string& productId) const;
  double GetPriceJUSTPrice(const std::string& productId) const;
  engine::Routine BetPrice();

  // The market's answers.
  void OnInitialized() override;
  void OnInitializeFailed(engine::InitializationFailureReason reason,
                          const std::string& message) override;
  void OnPurchaseDelivered(const engine::Receipt& receipt) override;
  void OnPurchaseFailed(const std::string& productId,
                        engine::PurchaseFailureReason reason) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void ResetStatics();

 private:
  engine::Routine StartUp();
  std::set<std::string, std::less<>> pending_;
  bool initializing_ = false;  // the market has not answered the set-up yet
};
