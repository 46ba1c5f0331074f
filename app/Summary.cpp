#include "app/Summary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "collection/ChestTally.h"
#include "collection/item.h"
#include "collection/itemler.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/ShopFloorFormulas.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/inPurchase.h"
#include "services/VornikCloud.h"

std::string GameStateSummary() {
  nlohmann::ordered_json j;
  j["age"] = GameManager::BulunduguBolum;
  j["money"] = GameManager::Para;
  j["crystals"] = GameManager::Crystal;
  j["mcoin"] = GameManager::Mcoin;
  j["sales"] = GameManager::YapilanToplamSatis;
  j["playCounter"] = VornikCloud::OynadigiTumZamanSaniyesi;
  j["language"] = GameManager::Language;
  // The shop floor: built stations (products and rentals), hired employees, open desks, bought
  // parking places, the bus interval in seconds, and the orders employees handed over this run.
  j["stations"] = MusteriHizmetleri::Urunler.size() + MusteriHizmetleri::KiralikAraclar.size();
  j["employees"] = GameManager::CalisanManagerSayisi;
  j["desks"] = GameManager::KasaSayisi;
  j["parking"] = GameManager::ParkYeriSayisi;
  const float bus = shop_floor_formulas::BusInterval(GameManager::OtobusGelmeSaniyesi,
                                                     GameManager::Kart_OtobusSuresiArtisi);
  j["bus"] = std::round(static_cast<double>(bus) * 1000) / 1000;
  j["customersServed"] = CalisanManager::HizmetEdilenMusteriSayisi;
  // The collection: the card levels summed over every card, and the equipment pieces owned.
  int cards = 0;
  for (const auto& c : kartlar::Tumkartlar)
    if (c) cards += c->Level;
  j["cards"] = cards;
  j["items"] = std::count_if(itemler::Tumitemler.begin(), itemler::Tumitemler.end(),
                             [](const engine::Handle<item>& p) { return p && p->Level > 0; });
  // Rewards of adverts and purchases granted in this run.
  j["adverts"] = RewardAdsManager::rewardsGranted;
  j["purchases"] = inPurchase::purchasesGranted;
  // Card and equipment chests opened in this run.
  j["chestsOpened"] = ChestTally::openedThisRun;
  return j.dump();
}
