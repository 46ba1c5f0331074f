#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"
#include "scenes/PageBinder.h"

class AgeGecis;
class BonusesExtraPage;
class ChallangeEventManager;
class MerdivenEventManager;
class PoliceEventManager;
class ConquestEvent;
struct EventContent;
class CanvasJobs;
class Chest;
class ChestKart;
class EventPage;
class EventTimers;
class GameManager;
class GecisUi;
class GorevlerUi;
class GunlukHediye;
class KristalReklami;
class LoadingPage;
class MiniGorevManager;
class MenuGeneralSettings;
class OfflineEarnings;
class OfisAlani;
class OneTimeOffer;
class OpenPageButton;
class OrderArea;
class PageReferences;
class PermanentsUi;
class PoligonOdulBolgesi;
class PowerUpTimers;
class ParkyeriController;
struct CardContent;
struct EquipmentContent;
class RateUsPage;
class PromosyonUi;
class Promosyon;
class ReklamGosterge;
class ShopUi;
class Reklamlar;
class RewardAdsManager;
struct OperationContent;
struct OperationLooks;
struct PageContent;
struct ProgressionContent;
struct RangeContent;
struct StaffContent;
class kartlar;
class X2Kazanc;
class VipPackOffer;
class PiggyBank;
struct ShopContent;
class EventChestKart;

// The components that take page elements into their fields. All of them are null while content
// is checked, and the ones of the other scene are null while a scene is built.
struct PageTargets {
  GameManager* gm = nullptr;
  PageReferences* pages = nullptr;
  CanvasJobs* hud = nullptr;
  GunlukHediye* gifts = nullptr;
  OneTimeOffer* offer = nullptr;
  VipPackOffer* vipOffer = nullptr;
  PiggyBank* piggyBank = nullptr;
  // The shop's prices, which the bonus page's crystal purchases take theirs from.
  const ShopContent* shopContent = nullptr;
  LoadingPage* loading = nullptr;
  EventTimers* timers = nullptr;
  EventPage* events = nullptr;
  // The single events' pages, in event order; the events overview page opens them.
  std::array<engine::Object*, 5> eventPages{};
  MenuGeneralSettings* settings = nullptr;
  // The rating page, which the rating gate opens.
  RateUsPage* rateUs = nullptr;
  // The car spawner and the tap area of the parking, which opens the parking and bus page.
  ParkyeriController* parking = nullptr;
  OpenPageButton* parkingArea = nullptr;
  // The tap area of the cash desks, which opens the staff page, and the page's desk prices.
  OpenPageButton* staffArea = nullptr;
  const StaffContent* staff = nullptr;
  // The extra-cash pop-up that upgrade buttons offer when money is short.
  engine::Object* extraCash = nullptr;
  // The card collection, whose cards the commander page shows, and what the commander and
  // equipment pages take from the cards' and the equipment's content.
  kartlar* cards = nullptr;
  const CardContent* cardContent = nullptr;
  const EquipmentContent* equipment = nullptr;
  // The rewarded adverts' entry, the offers panel, the head-up display's offer icons and the
  // crystal walker's page.
  RewardAdsManager* rewards = nullptr;
  Reklamlar* advertOffers = nullptr;
  ReklamGosterge* advertIcons = nullptr;
  KristalReklami* walkerPage = nullptr;
  // The operation area's looks and tuning, from which its page builds the area's world.
  const OperationLooks* operationLooks = nullptr;
  const OperationContent* operations = nullptr;
  // The boosters and the range's wait, the offline-earnings panel, the advert boost page, the
  // bonus-token page, the permanent-upgrades page and what they take from content.
  PowerUpTimers* powerups = nullptr;
  OfflineEarnings* offline = nullptr;
  X2Kazanc* advertBoost = nullptr;
  BonusesExtraPage* bonuses = nullptr;
  PermanentsUi* permanents = nullptr;
  const ProgressionContent* progression = nullptr;
  // The order area, whose check draws the order board's offers, the portraits of the offers'
  // givers, and the office, whose tap opens the office page.
  OrderArea* orderArea = nullptr;
  const std::vector<std::string>* orderPortraits = nullptr;
  OfisAlani* office = nullptr;
  // The card-chest and equipment-chest pages, which the head-up display's chest buttons open.
  ChestKart* cardChests = nullptr;
  Chest* chests = nullptr;
  // The shooting range and its reward sets.
  PoligonOdulBolgesi* range = nullptr;
  const RangeContent* rangeContent = nullptr;
  // The shop page.
  ShopUi* shop = nullptr;
  // The promotion's head-up part and its page.
  Promosyon* promotion = nullptr;
  PromosyonUi* promotionPage = nullptr;
  // The mission board and the zone mini-quest banner.
  GorevlerUi* missions = nullptr;
  MiniGorevManager* miniQuests = nullptr;
  // The conquest and radar pages and what they take from content.
  ConquestEvent* conquest = nullptr;
  ChallangeEventManager* radar = nullptr;
  const EventContent* liveEvents = nullptr;
  // The ladder and police pages.
  MerdivenEventManager* ladder = nullptr;
  PoliceEventManager* police = nullptr;
  // The age page, and the transition of the scene "Gecis".
  GecisUi* agePage = nullptr;
  AgeGecis* ageMove = nullptr;
  // The chest event's page.
  EventChestKart* eventChest = nullptr;
};

// Which page file the game builds, in which scene and under which page, and what its components
// take from it.
struct PageUse {
  // Platform: a stand-in of the platform builds it when it shows.
  enum class Scene { Loading, Main, Platform, Gecis };
  const char* page;  // the root id of its page file
  Scene scene;
  const char* parent;  // the root id of the page it is built under; nullptr: a scene root
  void (*bind)(PageBinder& b, const PageTargets& t);
};

// Every page the game builds, each after the page it is built under.
const std::vector<PageUse>& PageUses();

// A page file of templates the game copies while it runs (engine::Templates), by the resource
// paths of its elements, and what the game's code copies from it.
struct TemplateUse {
  const char* page;  // the root id of its page file
  void (*check)(PageBinder& b);
};
const std::vector<TemplateUse>& TemplateUses();

// Checks that every page the game builds is there and holds what its code binds, and that no
// page file is left unused; likewise for the template files.
void CheckPageBindings(const PageContent& pages, engine::ContentErrors& errors);
