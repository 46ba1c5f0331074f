/*
 * Builds the head-up display and the pages of the main scene. BuildHud collects what the pages
 * need in a PageTargets, builds the page trees, adds their components and links these to one
 * another, and then runs the page bindings, which read the filled targets. The bursts, the hint
 * guide and the tutorial come last, because they look up elements of the finished pages. The map
 * from page id to root object ties these steps together, and its at() throws when a page that a
 * step needs was not built.
 */
#include <map>
#include <string>

#include "collection/Chest.h"
#include "collection/ChestKart.h"
#include "collection/kartlar.h"
#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/CanvasJobs.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/OfisAlani.h"
#include "core/OpenPageButton.h"
#include "core/OrderArea.h"
#include "core/PageReferences.h"
#include "core/ParkyeriController.h"
#include "core/ParticleHareketKontrol.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/EventChestKart.h"
#include "events/EventPage.h"
#include "events/EventTimers.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/BonusesExtraPage.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/KristalReklami.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/PiggyBank.h"
#include "monetization/Promosyon.h"
#include "monetization/PromosyonUi.h"
#include "monetization/ReklamGosterge.h"
#include "monetization/Reklamlar.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/ShopUi.h"
#include "monetization/VipPackOffer.h"
#include "monetization/X2Kazanc.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/GecisUi.h"
#include "progression/GorevlerUi.h"
#include "progression/GunlukHediye.h"
#include "progression/MiniGorevList.h"
#include "progression/MiniGorevManager.h"
#include "progression/OfflineEarnings.h"
#include "progression/PermanentsUi.h"
#include "progression/PowerUpTimers.h"
#include "scenes/EventPageBindings.h"
#include "scenes/PageBindings.h"
#include "scenes/SceneBuilders.h"
#include "services/MenuGeneralSettings.h"
#include "services/RateEnabler.h"
#include "services/RateUsPage.h"

namespace scene_parts {

using engine::Object;

namespace {

using Built = std::map<std::string, Object*, std::less<>>;

// An object of a built page by its page's root id and path ("TopCanvas/Wallet/Para/Icon").
Object* Resolve(const Built& built, std::string_view path) {
  // "TopCanvas/Wallet" is split into the page "TopCanvas" and the path "Wallet" inside it. Without
  // a slash the whole text is the page id and the root itself is returned; an unknown page gives
  // null.
  std::size_t slash = path.find('/');
  auto it = built.find(path.substr(0, slash));
  if (it == built.end()) return nullptr;
  return slash == std::string_view::npos ? it->second : it->second->Find(path.substr(slash + 1));
}

// The reward bursts in the registry's order, hidden until played.
void BuildBursts(engine::World& w, const BurstContent& bursts, const Built& built) {
  Object* registry = w.CreateObject("Bursts", built.at("BurstCanvas"));
  registry->AddComponent<engine::RectTransform>()->Stretch();
  registry->AddComponent<BuyukParticle>();
  for (const BurstInfo& info : bursts.bursts) {
    Object* o = w.CreateObject(info.name, registry);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = info.start;
    rt->sizeDelta = {10, 10};
    engine::ApplyParticlesDef(info.particles, *o->AddComponent<engine::ParticleSystem>());
    auto* flight = o->AddComponent<ParticleHareketKontrol>();
    flight->hareketHizi = info.flightSpeed;
    // A burst without a target keeps the flight's default. A named target is looked up among the
    // built pages, so the bursts can only be made after them.
    if (!info.target.empty()) flight->hedefPozisyon = Resolve(built, info.target);
    o->SetActive(false);
  }
}

// The objects of the current shop the tutorial points at.
TutorialWorld TutorialShop(engine::World& w, const GameManager& gm, OpenPageButton* parkingArea,
                           OpenPageButton* staffArea) {
  // What the shop does not have leaves its field null or at its default, so the tutorial's builder
  // has to expect gaps.
  TutorialWorld shop;
  shop.parking = parkingArea ? parkingArea->gameObject() : nullptr;
  shop.staff = staffArea ? staffArea->gameObject() : nullptr;
  if (auto* orders = w.FindObjectOfType<OrderArea>(true)) shop.orders = orders->gameObject();
  if (auto* office = w.FindObjectOfType<OfisAlani>(true)) shop.office = office->gameObject();
  engine::Object* zone = CurrentZone(gm);
  engine::Object* stations = zone ? zone->Find("Eklentiler") : nullptr;
  for (int i = 0; stations && i < stations->childCount(); ++i) {
    Object* station = stations->GetChild(i);
    const auto* e = station->GetComponent<Eklenti>();
    if (i == 0) shop.station0 = station;
    // Only the first station marked Kiralama is taken: if the second and third are both marked,
    // the second is used. The first station can fill both fields.
    if (e && e->Kiralama && !shop.rental) shop.rental = station;
  }
  return shop;
}

}  // namespace

// The shop must stand before this is called: the order area, the office and the card collection
// are searched for in the world, and the parking controller and event timers are taken from the
// GameManager's object. The camera's view may be null.
void BuildHud(engine::World& w, GameManager& gm, const GameContent& content, CameraHandler* camera,
              engine::Camera* view, OpenPageButton* parkingArea, OpenPageButton* staffArea) {
  gm._soundEffects = w.CreateObject("SoundEffects");

  // Lives only as long as this call. The bindings get it by reference, so a click handler must
  // copy out the pointers it needs.
  PageTargets t;
  t.gm = &gm;
  t.parking = gm.GetComponent<ParkyeriController>();
  t.parkingArea = parkingArea;
  t.staffArea = staffArea;
  // The targets point into the content instead of holding copies, so the content must outlive
  // whatever the bindings keep of it.
  t.staff = &content.staff;
  t.cards = w.FindObjectOfType<kartlar>(true);
  t.cardContent = &content.cards;
  t.equipment = &content.equipment;
  t.operationLooks = &content.looks.operations;
  t.operations = &content.operations;
  t.orderArea = w.FindObjectOfType<OrderArea>(true);
  t.orderPortraits = &content.looks.orders.portraits;
  t.office = w.FindObjectOfType<OfisAlani>(true);
  Object* registryObject = w.CreateObject("PageReferences");
  PageReferences* pages = registryObject->AddComponent<PageReferences>();
  t.pages = pages;
  pages->_MainCamera = view;
  pages->_MainCameraHandler = camera;
  pages->_MainCulling = content.camera.shopCulling;
  pages->_TamSayfaCulling = content.camera.fullPageCulling;
  pages->_OperasyonCulling = content.camera.operationCulling;
  // The view starts with the shop's mask, the first of the three that the page registry was just
  // given.
  if (view) view->cullingMask = content.camera.shopCulling;
  Object* operationObjects = w.CreateObject("OperationsOBJ");
  operationObjects->SetActive(false);
  pages->OperationsOBJ = operationObjects;

  Built built;
  // A page is built under its parent's root, so PageUses must list a parent ahead of its children;
  // otherwise at() throws here.
  for (const PageUse& use : PageUses()) {
    if (use.scene != PageUse::Scene::Main) continue;
    Object* parent = use.parent ? built.at(use.parent) : nullptr;
    built[use.page] = engine::BuildPage(w, content.pages.Page(use.page), parent);
  }
  // The components that live on pages.
  t.hud = built.at("TopCanvas")->AddComponent<CanvasJobs>();
  t.promotion = built.at("TopCanvas")->AddComponent<Promosyon>();
  t.promotionPage = built.at("PromotionArea")->AddComponent<PromosyonUi>();
  t.gifts = built.at("GunlukHediyePage")->AddComponent<GunlukHediye>();
  t.offer = built.at("StarterOffer")->AddComponent<OneTimeOffer>();
  t.vipOffer = built.at("VipOffer")->AddComponent<VipPackOffer>();
  t.piggyBank = built.at("PiggyBankPage")->AddComponent<PiggyBank>();
  t.shopContent = &content.shop;
  t.settings = built.at("Menu")->AddComponent<MenuGeneralSettings>();
  t.rateUs = built.at("RateUsPage")->AddComponent<RateUsPage>();
  // The rating gate, hidden until a caller arms it; the settings' cloud switch is one.
  Object* gate = w.CreateObject("RateEnabler");
  auto* rater = gate->AddComponent<RateEnabler>();
  // The rating page is set before the gate is hidden. The same gate is then shared by the
  // settings, the advert offers, the offline earnings, the card chests and the shop.
  rater->_rateuspage = built.at("RateUsPage");
  gate->SetActive(false);
  t.settings->_rateEnabler = rater;
  gm._gunlukhediye = t.gifts;
  gm._offer = t.offer;
  // The timers sit on the GameManager's object and not on a page, since the overview page and the
  // head-up display's buttons both use them.
  t.timers = gm.GetComponent<EventTimers>();
  t.events = built.at("EventsPage")->AddComponent<EventPage>();
  t.events->_eventtimer = t.timers;
  // Fills the pages in the order of kEventPageIds, the order in which the overview's entries look
  // them up by index.
  for (std::size_t i = 0; i < t.eventPages.size(); ++i)
    t.eventPages[i] = built.at(event_pages::kEventPageIds[i]);
  t.extraCash = built.at("ExtraCash");
  t.extraCash->AddComponent<ExtraCashSupport>();
  // The manager's links are filled bit by bit below, each one after the component it points to has
  // been added to its page.
  t.rewards = w.CreateObject("RewardAdsManager")->AddComponent<RewardAdsManager>();
  t.advertOffers = built.at("AdvertOffers")->AddComponent<Reklamlar>();
  t.advertIcons = built.at("AdvertIconsCanvas")->AddComponent<ReklamGosterge>();
  t.walkerPage = built.at("KristalReklami")->AddComponent<KristalReklami>();
  t.rewards->_reklamlarsag = t.advertOffers;
  t.rewards->_extracash = t.extraCash->GetComponent<ExtraCashSupport>();
  t.rewards->_promosyonui = t.promotionPage;
  t.advertOffers->_rateEnabler = rater;
  t.powerups = built.at("BoostersCanvas")->AddComponent<PowerUpTimers>();
  t.offline = built.at("OfflineEarnings")->AddComponent<OfflineEarnings>();
  t.advertBoost = built.at("AdvertBoost")->AddComponent<X2Kazanc>();
  t.bonuses = built.at("BonusesPage")->AddComponent<BonusesExtraPage>();
  t.permanents = built.at("Permanents")->AddComponent<PermanentsUi>();
  t.agePage = built.at("Gecis")->AddComponent<GecisUi>();
  t.progression = &content.progression;
  // The offline page and the advert boost exist only from here on, which is why these links are
  // not set together with the earlier ones.
  t.rewards->_offline = t.offline;
  t.rewards->_2xkazanc = t.advertBoost;
  t.advertOffers->_powerup = t.powerups;
  t.offline->_rate = rater;
  t.offline->_vipoffer = t.vipOffer;
  t.cardChests = built.at("ChestKart")->AddComponent<ChestKart>();
  t.cardChests->_rateEnabler = rater;
  t.chests = built.at("ChestArea")->AddComponent<Chest>();
  t.range = built.at("Poligon")->AddComponent<PoligonOdulBolgesi>();
  t.rangeContent = &content.range;
  t.rewards->_poligon = t.range;
  t.shop = built.at("Shop")->AddComponent<ShopUi>();
  t.shop->SetPrices(content.shop);
  t.shop->_rateEnabler = rater;
  // The mission board with its authored table, and the mini-quest banner with each zone's chain.
  t.missions = built.at("GorevlerUi")->AddComponent<GorevlerUi>();
  t.missions->Gorevler = content.missions.missions;
  t.missions->listint = content.missions.startList;
  // The banner is an element inside TopCanvas and not a page of its own. The result of Find is
  // used unchecked, so the page file must contain "MiniQuest".
  t.miniQuests = built.at("TopCanvas")->Find("MiniQuest")->AddComponent<MiniGorevManager>();
  gm._gorevlerUi = t.missions;
  gm._miniGorevManager = t.miniQuests;
  // Zone i gets chain i, up to the end of the shorter list: with 5 zones and 3 chains, the last
  // two zones get none. An empty zone slot is skipped without shifting the others.
  for (std::size_t i = 0; i < gm.Bolumler.size() && i < content.missions.miniQuests.size(); ++i)
    if (Object* zone = gm.Bolumler[i].get())
      zone->AddComponent<MiniGorevList>()->MiniGorevler = content.missions.miniQuests[i];
  t.conquest = built.at("ConquestEventPage")->AddComponent<ConquestEvent>();
  t.radar = built.at("RadarEventPage")->AddComponent<ChallangeEventManager>();
  t.liveEvents = &content.events;
  t.ladder = built.at("LadderEventPage")->AddComponent<MerdivenEventManager>();
  t.police = built.at("PoliceEventPage")->AddComponent<PoliceEventManager>();
  t.eventChest = built.at("ChestEventPage")->AddComponent<EventChestKart>();
  // The templates are registered ahead of the bindings, so they are known to any binding that asks
  // for one.
  for (const TemplateUse& use : TemplateUses())
    engine::Templates::Register(content.pages.Page(use.page));
  // The page canvas shows from the first page on (PageReferences' canvas check).
  built.at("PageCanvas")->GetComponent<engine::Canvas>()->set_enabled(false);

  // A second pass over the pages, because a binding may need a component of another page: the
  // events overview reads t.eventChest, which sits on ChestEventPage. Binding each page as it is
  // built would hand over targets that are still unset.
  for (const PageUse& use : PageUses()) {
    if (use.scene != PageUse::Scene::Main || !use.bind) continue;
    PageBinder b(content.pages.Page(use.page), built.at(use.page));
    use.bind(b, t);
  }
  // Taken after the binding pass, which ties component fields to page elements; a copy made
  // earlier could be of a field not yet set.
  t.shop->_AnasayfadakiCookieforTime = t.powerups->_cokie_earnkackaldi;
  BuildBursts(w, content.bursts, built);
  // The lookup refers to the local map, so the builders may call it only while they run and must
  // not store it.
  const auto find = [&built](std::string_view path) { return Resolve(built, path); };
  BuildHintGuide(w, gm, content.guide, find);
  // The shop's objects are gathered at this point, for the zone that is current during the build.
  BuildTutorial(w, gm, content, TutorialShop(w, gm, parkingArea, staffArea), find);
}

}  // namespace scene_parts
