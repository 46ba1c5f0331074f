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
#include "core/OfisAlani.h"
#include "core/OfisEsya.h"
#include "core/SaveReads.h"
#include "core/ShopFloorFormulas.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/EventChestKart.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/BankaUi.h"
#include "monetization/BonusesExtraPage.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/Promosyon.h"
#include "monetization/PromosyonUi.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/ShopUi.h"
#include "monetization/VipPackOffer.h"
#include "monetization/inPurchase.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperationPvp.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/AgeGecis.h"
#include "progression/GuideManager.h"
#include "progression/GuideManagerNew.h"
#include "progression/OfflineEarnings.h"
#include "progression/PowerUpTimers.h"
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
  // The operation area: PvE battles won and lost in this run, and the commander's level as saved.
  j["battlesWon"] = FishingScene::battlesWon;
  j["battlesLost"] = FishingScene::battlesLost;
  j["commanderLevel"] =
      save_reads::IntInRange("OperasyonKarakterLevel", 1, 1, save_reads::kMostCount);
  // Digs made in this run, and the shovel level as saved.
  j["digs"] = BalikTut::digsMade;
  j["shovelLevel"] = save_reads::IntInRange("OperasyonCapaLevel", 1, 1, save_reads::kMostCount);
  // Money collected from the offline panel, and boosters and tokens started, in this run.
  j["offlineCollected"] = OfflineEarnings::collectedTotal;
  j["boosters"] = PowerUpTimers::boostersStarted + BonusesExtraPage::lumpSumsUsed;
  // The bulk orders collected in this age, and the office furniture's steps bought: a piece counts
  // 1 once bought and 1 more for each level.
  j["orders"] = GameManager::ToplamOrderSayisi;
  int office = 0;
  if (const auto* area = engine::TheWorld().FindObjectOfType<OfisAlani>(true);
      area && area->esyalar) {
    for (int i = 0; i < area->esyalar->childCount(); ++i) {
      const auto* piece = area->esyalar->GetChild(i)->GetComponent<OfisEsya>();
      if (piece && piece->esyaacik) office += piece->Levelesya + 1;
    }
  }
  j["office"] = office;
  // Card and equipment chests opened in this run.
  j["chestsOpened"] = ChestTally::openedThisRun;
  // Shooting-range rounds opened in this run.
  j["rangePlays"] = PoligonOdulBolgesi::plays;
  // Crystal purchases on the shop page and extra-cash sums taken in this run.
  j["shopCrystalBuys"] = ShopUi::crystalBuys;
  j["extraCashTaken"] = ExtraCashSupport::paid;
  // Promotions started, and promotion waits ended by the advert, in this run.
  j["promotions"] = Promosyon::promotionsStarted;
  j["promotionWaitsSkipped"] = PromosyonUi::waitsSkipped;
  // VIP offers shown after an offline collect in this run.
  j["vipOffers"] = VipPackOffer::openedAfterCollect;
  // Bonus tokens and dig rights bought with crystals on the bonus page in this run.
  j["bonusTokenBuys"] = BonusesExtraPage::crystalBuys;
  // Missions collected in this age, the zone's mini-quests collected, and the daily gifts claimed.
  j["missions"] = save_reads::Count("GorevTaskManagerUpg", 0);
  j["miniQuests"] = save_reads::Count("MiniGorevSiraKac", 0);
  j["dailyDay"] = save_reads::Count("GunlukHediyeDays", 0);
  // The live events: the conquest stages claimed and the radar ladder's step, as saved.
  j["conquestStage"] = ConquestEvent::TamamlananConquest;
  j["radarStep"] = ChallangeEventManager::Event_ListOdulKacta;
  // The ladder's and the police's last row collected, as saved.
  j["ladderRow"] = MerdivenEventManager::OdulKacaKadarToplandi;
  j["policeRow"] = PoliceEventManager::OdulKacaKadarToplandi;
  // PvP: the reputation held, and the PvP fights won in this run.
  j["reputation"] = GameManager::Reputation();
  j["pvpWins"] = OperationPvp::pvpWins;
  // Crystal bank purchase views opened from the station page in this run.
  j["bankPanelOpens"] = BankaUi::opened;
  // Moves to the next age made in this run.
  j["ageMoves"] = AgeGecis::moves;
  // Event chests opened in this run.
  j["eventChests"] = EventChestKart::opened;
  // The hint circle's step in the current scene (11 in the first age and 5 in the second: done).
  const auto* hints = engine::TheWorld().FindObjectOfType<GuideManager>(true);
  j["hintStep"] = hints ? hints->guideNum : 0;
  // The first shop's tutorial: its step in the current scene (118: its last part reached), and
  // whether it is done for the rest of the game.
  const auto* tutorial = engine::TheWorld().FindObjectOfType<GuideManagerNew>(true);
  j["guideStep"] = tutorial ? tutorial->GuideNum : 0;
  j["guideDone"] = GameManager::GuideDone;
  return j.dump();
}
