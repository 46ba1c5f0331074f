#include "app/Summary.h"

#include <cmath>

#include <nlohmann/json.hpp>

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
  // Rewards of adverts and purchases granted in this run.
  j["adverts"] = RewardAdsManager::rewardsGranted;
  j["purchases"] = inPurchase::purchasesGranted;
  return j.dump();
}
