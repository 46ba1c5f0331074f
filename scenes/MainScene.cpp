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
  // The camera itself, high over the floor and looking at its middle from the shop's angle.
  engine::Object* lens = w.CreateObject("Camera", cameraObject);
  lens->set_tag("MainCamera");
  lens->transform().set_localPosition({-59, 110, -84});
  lens->transform().set_localEulerAngles({47, 35, 0});
  auto* view = lens->AddComponent<engine::Camera>();
  view->orthographicSize = CameraHandler::KayitliOrthoSize;
  camera->_camera = view;
  camera->_MainCameraPos = lens->transform().position();

  engine::Object* zones = w.CreateObject("Bolumler");
  for (const ZoneInfo& info : content.zones.zones) {
    gm->Bolumler.push_back(
        BuildZone(w, zones, info, content.zones.FloorOf(info), camera, cameraObject));
  }

  BuildShopFloor(w, content.zones.customers);
  BuildHud(w, *gm, content, camera, view);
}
