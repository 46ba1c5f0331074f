#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollView.h"

class PageReferences;
class RateEnabler;
class RewardAdsManager;
struct ShopContent;

// The shop page: one long list of sections that sells the market's products (their prices copied
// from the purchase handler), commander and equipment chests, a lump sum of money, dig rights and
// a five-minute earnings booster for crystals, and the infantry chest for an advert up to three
// times, the rights returning 30 minutes after the last one. It owns the thanks panel that a
// delivery shows, and arms the rating prompt the first time that panel is seen.
class ShopUi : public engine::Component {
 public:
  // One market product's button: what it buys, and the key of an owned one-off product that
  // makes it do nothing (nullptr for products bought again and again).
  struct MarketButton {
    const char* name;  // the button's name on the page
    void (*buy)();
    const char* ownedKey;
    const std::string* productId;
  };
  static const std::vector<MarketButton>& MarketButtons();

  static inline int normalchestreklamhakki = 0;
  // When the last chest advert was watched (the save file's date-time text, "ChestTimer").
  static inline std::string KutuTimerS{};
  // The thanks panel, empty until the shop page has started.
  static inline engine::Handle<engine::Object> _Thanks{};
  // Crystal purchases made on the page in this run (the headless summary reports them).
  static inline int crystalBuys = 0;

  // Crystal prices.
  int kartchest1fiyat = 0, kartchest2fiyat = 0, kartchest3fiyat = 0, kartchest4fiyat = 0;
  int ekipmanchest1fiyat = 0, ekipmanchest2fiyat = 0, topluparafiyat = 0, loothakkifiyat = 0,
      minute5xfiyat = 0;
  // Where each section of the list starts, as the list's scroll offset.
  std::vector<float> paketlerContentYleri;

  // The page's labels and crystal buttons by their names ("_vipfiyat", "chestkart1btn").
  std::map<std::string, engine::Handle<engine::Label>, std::less<>> _labels;
  std::map<std::string, engine::Handle<engine::Button>, std::less<>> _buttons;
  std::array<engine::Handle<engine::Label>, 10> _vipOdulsTexts;
  // Element 0 the regular crystal section, 1 and 2 the doubled first-purchase view.
  std::array<engine::Handle<engine::Object>, 3> _kristalPages;
  engine::Handle<engine::ScrollView> _contentrect;
  engine::Handle<engine::Object> _vipArea, _loading, _onetimeofferbtn, _vipofferbtn;
  engine::Handle<engine::ParticleSystem> _particlepatla;
  // The head-up display's countdown of the bought booster, which the page repeats.
  engine::Handle<engine::Label> _AnasayfadakiCookieforTime;
  engine::Handle<RewardAdsManager> _rewardads;
  engine::Handle<PageReferences> _pageref;
  engine::Handle<RateEnabler> _rateEnabler;

  float timer = 0;
  double saatlikkazanc = 0;
  bool rateverdik = false;

  void SetPrices(const ShopContent& prices);

  // Openings: the guarded ones wait for no open page, no drag, the click guard and the tutorial.
  void OpeninappRegular();
  void Openinappcrystals();
  void Openinappbonuses();
  void OpeninappbonusesNORULES();
  void OpeninappbonusesNORULESNOADS();
  void OpenBonusesSayfadan(engine::Object* closed);
  void OpenChestPackSayfadan(engine::Object* closed);
  // At the extras, where the PvP tickets are sold (the PvP page's out-of-tickets pop-up).
  void OpenExtrasSayfadan(engine::Object* closed);
  void Close();
  void GoPack(int i);
  void OpenVip();

  void BuyMarketProduct(const MarketButton& b);
  void GetKartChest(int kind);  // kinds 0 to 3
  void NormalChest();
  void GoldenChest();
  void BuyHoursPack();
  void BuyLootHakki();
  void BuyCookie();
  void CookieAlindi(int minutes, int factor, int price);

  void FiyatGuncelle();
  void KristalPromosyonAyarla();
  void TextAyarla();
  void updateui();
  void CheckKutu();

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  static void ResetStatics() {
    normalchestreklamhakki = 0;
    KutuTimerS.clear();
    _Thanks.reset();
    crystalBuys = 0;
  }

 private:
  void Open(float top);
  void Label(std::string_view name, const std::string& text);
  const engine::Label* FindLabel(std::string_view name) const;
  // Takes `price` crystals with what `grant` changes and saves, in one transaction; false when
  // the crystals are short (the shortage pop-up then shows when `shortPopup`).
  bool Pay(int price, bool shortPopup, const std::function<void()>& grant);
  void ConfetiPlay();
  engine::Routine SmoothMove(float target, float duration);
  engine::Routine fiyatfirst();
  engine::Routine Kapaniyor();
  engine::RoutineHandle moving_;
  // The product whose purchase the loading indicator waits for.
  const std::string* waitingFor_ = nullptr;
};
