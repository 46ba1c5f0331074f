#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/LevelManager.h"
#include "events/EventTimers.h"
#include "monetization/OneTimeOffer.h"
#include "progression/GunlukHediye.h"
#include "scenes/Scenes.h"

namespace {

using engine::Object;
using engine::World;

Object* Child(World& w, Object* parent, const char* name, bool active = true) {
  Object* o = w.CreateObject(name, parent);
  o->SetActive(active);
  return o;
}

Object* Placed(World& w, Object* parent, const char* name, engine::Vec3 position,
               engine::Vec3 rotation = {}) {
  Object* o = w.CreateObject(name, parent);
  o->transform().set_localPosition(position);
  o->transform().set_localEulerAngles(rotation);
  return o;
}

// One age's shop. Its anchors are found by name once the zone is switched on, so every zone
// carries its own.
Object* BuildZone(World& w, Object* zones, const ZoneInfo& info, const FloorLayout& floor,
                  CameraHandler* camera, Object* cameraObject) {
  Object* zone = w.CreateObject(info.name, zones);
  auto* level = zone->AddComponent<LevelManager>();
  level->StageKacaBagli = info.StageKacaBagli;
  level->MaxSatisSayisi = info.MaxSatisSayisi;
  level->EklentiCooldownDegisken = info.EklentiCooldownDegisken;
  level->Bolumismi = info.name;
  level->EsyaAcilim_Milestone = info.EsyaAcilim_Milestone;
  level->CameraminX = floor.cameraMinX;
  level->CameramaxX = floor.cameraMaxX;
  level->CameraminZ = floor.cameraMinZ;
  level->CameramaxZ = floor.cameraMaxZ;
  level->_cameraHandler = camera;
  level->_cameraGO = cameraObject;

  Placed(w, zone, "StartGiris", floor.entrance);
  Placed(w, zone, "ExitCikis", floor.exit);
  Object* desks = w.CreateObject("Kasiyerler", zone);
  for (std::size_t i = 0; i < floor.desks.size(); ++i) {
    Object* desk = Placed(w, desks, ("Kasiyer" + std::to_string(i)).c_str(), floor.desks[i]);
    desk->AddComponent<KasiyerCalistir>();
  }
  Object* areas = w.CreateObject("SahneAlan", zone);
  w.CreateObject("OrderAlani", areas);
  w.CreateObject("OfisAlani", areas);
  level->sahnealan = areas;
  level->_orderBolgesi =
      Placed(w, zone, "OrderBolgesi", floor.orderArea.position, floor.orderArea.rotation);
  level->_ofisBolgesi =
      Placed(w, zone, "OfisBolgesi", floor.officeArea.position, floor.officeArea.rotation);
  return zone;
}

}  // namespace

void BuildMainScene(World& w, const GameContent& content) {
  Object* managerObject = w.CreateObject("GameManager");
  auto* gm = managerObject->AddComponent<GameManager>();
  managerObject->AddComponent<EventTimers>();

  Object* cameraObject = w.CreateObject("Main Camera");
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<CameraHandler>();

  Object* zones = w.CreateObject("Bolumler");
  for (const ZoneInfo& info : content.zones.zones) {
    gm->Bolumler.push_back(
        BuildZone(w, zones, info, content.zones.FloorOf(info), camera, cameraObject));
  }

  gm->_soundEffects = w.CreateObject("SoundEffects");

  // The head-up display and the pages it opens.
  Object* canvas = w.CreateObject("Canvas");
  Object* hud = Child(w, canvas, "HUD");
  gm->_infoForOnlineicon = Child(w, hud, "OnlineRewardInfo", false);
  gm->_infoBonusvar = Child(w, hud, "BonusTokenInfo", false);
  gm->_eventsPage = Child(w, hud, "EventsButton", false);
  gm->_poligonbtn = Child(w, hud, "PoligonButton", false);

  Object* giftButton = Child(w, hud, "GunlukHediyeButton");
  Child(w, giftButton, "ReadyBadge", false);
  Child(w, giftButton, "Icon");
  Child(w, giftButton, "ReadyGlow", false);
  Object* giftPage = Child(w, canvas, "GunlukHediyePage", false);
  auto* gifts = giftPage->AddComponent<GunlukHediye>();
  gifts->_gunlukHediyeUiBtn = giftButton;
  gm->_gunlukhediye = gifts;

  Object* offerObject = w.CreateObject("StarterOffer", canvas);
  auto* offer = offerObject->AddComponent<OneTimeOffer>();
  offer->_homeBtnOffer = Child(w, hud, "StarterOfferButton", false);
  offer->_onetimeoffer = Child(w, offerObject, "Panel", false);
  gm->_offer = offer;

  gm->_Loading = Child(w, canvas, "LoadingCover");
}
