#include "core/AracKiralama.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/LevelManager.h"
#include "core/ShortScaleString.h"
#include "core/Tezgah.h"
#include "engine/nav/NavSurface.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Object;

namespace {

// The build price over an unbuilt station.
void PriceTag(engine::World& w, Object* parent, const StationInfo& s, const StationLook& look) {
  Object* panel = WorldPanel(w, parent, "Fiyat", look.price);
  auto* label = TextElement(w, panel, "Yazi", look.priceText);
  label->text = MoneyText(s.SatinAlmaFiyati);
  label->wrap = false;
}

// A station: child 0 holds its looks, markers and waiting spots; children 1 on are its counters
// (rental vehicles for a rental station), in content order, which is the save order.
void BuildStation(engine::World& w, Object* parent, const StationInfo& s, bool first,
                  const StationLook* look) {
  Object* o = Placed(w, parent, s.icon, s.position, {0, s.yaw, 0});
  auto* station = o->AddComponent<Eklenti>();
  station->SatinAlmaFiyati = s.SatinAlmaFiyati;
  station->BaslangicCooldownFiyati = s.BaslangicCooldownFiyati;
  station->BaslangicKazandirdigiPara = s.BaslangicKazandirdigiPara;
  station->kutular = s.kutular;
  station->icon = s.icon;
  station->MinimumCooldown = s.MinimumCooldown;
  station->Kiralama = s.Kiralama;
  auto* tap = o->AddComponent<engine::BoxCollider>();
  tap->size = {s.footprint.x, 2, s.footprint.z};
  tap->center = {0, 1, 0};

  Object* body = Child(w, o, "Govde");
  station->_anim = body->AddComponent<engine::Animator>();
  station->_anim->AddState({"Base Layer.Idle", 0, true, {}});
  station->_anim->AddState({"Base Layer.TezgahTiklandi", 0.25f, false, {}});
  station->_alinmadanonce = Child(w, body, "Once");
  station->_infoBuyObj = Child(w, station->_alinmadanonce.get(), "InfoBuy", false);
  station->_alindiktansonra = Child(w, body, "Sonra", false);
  station->_infoicon = Child(w, body, "InfoIcon", false);
  if (s.Kiralama) station->_kiralamaysaOffice = Placed(w, body, "Ofis", s.office);
  if (look) {
    AddLook(station->_alinmadanonce.get(), look->unbuilt, s.icon);
    AddLook(station->_infoBuyObj.get(), look->buyMarker, s.icon);
    PriceTag(w, station->_alinmadanonce.get(), s, *look);
    AddLook(station->_alindiktansonra.get(), look->built, s.icon);
    AddLook(station->_infoicon.get(), look->upgradeMarker, s.icon);
  }

  for (std::size_t c = 0; c < s.counters.size(); ++c) {
    const CounterInfo& info = s.counters[c];
    const std::string number = std::to_string(c + 1);
    // The spots stay with the station, so a rental vehicle that drives off leaves them behind.
    Object* spots = Child(w, body, "Bekleme" + number);
    for (std::size_t k = 0; k < info.waitingSpots.size(); ++k) {
      Object* slot = Placed(w, spots, "Yer" + std::to_string(k), info.position);
      Placed(w, slot, "Nokta", info.waitingSpots[k] - info.position);
    }
    Object* counter = Placed(w, o, "Tezgah" + number, info.position);
    auto* t = counter->AddComponent<Tezgah>();
    t->_aramaPozParent = spots;
    if (s.Kiralama) counter->AddComponent<AracKiralama>()->helikopter = info.helikopter;
    if (look) AddLook(counter, info.helikopter ? look->helicopter : look->counter, s.icon);
  }
  // The other stations show once the first one is built.
  if (!first) o->SetActive(false);
}

}  // namespace

// One age's shop. Its anchors are found by name once the zone is switched on, so every zone
// carries its own.
engine::Object* BuildZone(engine::World& w, engine::Object* zones, const ZoneInfo& info,
                          const FloorLayout& floor, CameraHandler* camera,
                          engine::Object* cameraObject, const LookContent* looks) {
  Object* zone = w.CreateObject(info.name, zones);
  auto* level = zone->AddComponent<LevelManager>();
  level->StageKacaBagli = info.StageKacaBagli;
  level->MaxSatisSayisi = info.MaxSatisSayisi;
  level->EklentiCooldownDegisken = info.EklentiCooldownDegisken;
  level->Bolumismi = info.name;
  level->EsyaAcilim_Milestone = info.EsyaAcilim_Milestone;
  // The content bounds the ground point at the centre of the view; the camera stands back from
  // it by its offset.
  level->CameraminX = floor.cameraMinX - camera->oynattest.x;
  level->CameramaxX = floor.cameraMaxX - camera->oynattest.x;
  level->CameraminZ = floor.cameraMinZ - camera->oynattest.y;
  level->CameramaxZ = floor.cameraMaxZ - camera->oynattest.y;
  level->_cameraHandler = camera;
  level->_cameraGO = cameraObject;

  // The floor the zone's agents walk on: every station stands on it from the start, built or not,
  // so that one build of the mesh serves the whole age.
  auto* nav = zone->AddComponent<engine::NavSurface>();
  nav->floor = floor.nav;
  for (const StationInfo& s : info.stations)
    nav->floor.obstacles.push_back({s.position, s.footprint, s.yaw});
  // The harbour's water is an area of the same mesh, apart from the shop floor: the scenery's
  // boats and fish move there and no customer's path leads to it.
  if (looks) nav->floor.walkable.push_back(looks->scenery.water);

  Placed(w, zone, "StartGiris", floor.entrance);
  Placed(w, zone, "ExitCikis", floor.exit);
  Object* areas = w.CreateObject("SahneAlan", zone);
  w.CreateObject("OrderAlani", areas);
  w.CreateObject("OfisAlani", areas);
  level->sahnealan = areas;
  level->_orderBolgesi =
      Placed(w, zone, "OrderBolgesi", floor.orderArea.position, floor.orderArea.rotation);
  level->_ofisBolgesi =
      Placed(w, zone, "OfisBolgesi", floor.officeArea.position, floor.officeArea.rotation);

  Object* stations = w.CreateObject("Eklentiler", zone);
  for (std::size_t i = 0; i < info.stations.size(); ++i) {
    const StationInfo& s = info.stations[i];
    const StationLook* look = looks ? (s.Kiralama ? &looks->rental : &looks->line) : nullptr;
    BuildStation(w, stations, s, i == 0, look);
  }
  return zone;
}

}  // namespace scene_parts
