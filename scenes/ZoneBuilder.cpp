#include "core/CameraHandler.h"
#include "core/KasiyerCalistir.h"
#include "core/LevelManager.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Object;

// One age's shop. Its anchors are found by name once the zone is switched on, so every zone
// carries its own.
engine::Object* BuildZone(engine::World& w, engine::Object* zones, const ZoneInfo& info,
                          const FloorLayout& floor, CameraHandler* camera,
                          engine::Object* cameraObject) {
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

  Placed(w, zone, "StartGiris", floor.entrance);
  Placed(w, zone, "ExitCikis", floor.exit);
  Object* desks = w.CreateObject("Kasiyerler", zone);
  for (std::size_t i = 0; i < floor.desks.size(); ++i) {
    Object* desk = Placed(w, desks, "Kasiyer" + std::to_string(i), floor.desks[i]);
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

}  // namespace scene_parts
