#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "events/EventTimers.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "services/GPManager.h"

void BuildMainScene(engine::World& w, const GameContent& content) {
  using namespace scene_parts;
  engine::Object* managerObject = w.CreateObject("GameManager");
  auto* gm = managerObject->AddComponent<GameManager>();
  managerObject->AddComponent<EventTimers>();
  w.CreateObject("GPManager")->AddComponent<GPManager>();

  engine::Object* cameraObject = w.CreateObject("Main Camera");
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<CameraHandler>();

  engine::Object* zones = w.CreateObject("Bolumler");
  for (const ZoneInfo& info : content.zones.zones) {
    gm->Bolumler.push_back(
        BuildZone(w, zones, info, content.zones.FloorOf(info), camera, cameraObject));
  }

  BuildHud(w, *gm);
}
