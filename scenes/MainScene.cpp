/*
 * Assembles the main scene from loaded content: managers and services first, then the camera, a
 * shop for each zone, and the arrivals, staff, areas and interface that go with the current age.
 * The order matters, because later steps take objects made by earlier ones: zones need the camera,
 * arrivals and staff need their zone, and the HUD takes the page buttons those two return.
 * `gm->Bolumler` is filled in the order of the content's zones, so one index serves both lists.
 */
#include <algorithm>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/ParkyeriController.h"
#include "events/EventTimers.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "services/AndroidNotifications.h"
#include "services/GPManager.h"
#include "services/RateEnabler.h"
#include "services/StartCloudBase.h"
#if BRELLIK_DEVELOPER_TOOLS
#include "services/developer/foto2.h"
#endif

void BuildMainScene(engine::World& w, const GameContent& content) {
  using namespace scene_parts;
  engine::Object* managerObject = w.CreateObject("GameManager");
  auto* gm = managerObject->AddComponent<GameManager>();
  managerObject->AddComponent<ParkyeriController>();
  managerObject->AddComponent<EventTimers>();
  w.CreateObject("GPManager")->AddComponent<GPManager>();
  w.CreateObject("StartCloudBase")->AddComponent<StartCloudBase>();
  w.CreateObject("AndroidNotifications")->AddComponent<AndroidNotifications>();

  CameraHandler* camera = BuildCamera(w);
  // The camera component is expected on the handler's first child, so BuildCamera must keep that
  // object at index 0.
  engine::Object* cameraObject = camera->gameObject()->GetChild(0);
  engine::Camera* view = cameraObject->GetComponent<engine::Camera>();

  engine::Object* zones = w.CreateObject("Bolumler");
  for (const ZoneInfo& info : content.zones.zones) {
    gm->Bolumler.push_back(BuildZone(w, zones, info, content.zones.FloorOf(info), camera,
                                     cameraObject, &content.looks));
  }

  BuildShopFloor(w, content.zones.customers);
  const auto& all = content.zones.zones;
  // BulunduguBolum counts from 1 and is clamped into the list: with 5 zones, 0 gives index 0 and 9
  // gives index 4. The content must hold at least one zone, or the upper bound would fall below
  // the lower one.
  const auto age = static_cast<std::size_t>(
      std::clamp(GameManager::BulunduguBolum - 1, 0, static_cast<int>(all.size()) - 1));
  // Only the shop of the current age gets its arrivals and staff: the boot destroys the others
  // unopened.
  const FloorLayout& floor = content.zones.FloorOf(all[age]);
  const FloorService& service = content.shopFloor.floors.at(floor.id);
  engine::Object* zone = gm->Bolumler[age].get();
  // The search finds only what already stands in the world, so it has to follow the building steps
  // above; the arrivals and the advert offers share its result.
  auto* registry = w.FindObjectOfType<MusteriHizmetleri>();
  OpenPageButton* parkingArea =
      BuildArrivals(w, zone, service, content.looks.arrivals, gm, registry);
  OpenPageButton* staffArea =
      BuildStaff(w, zone, floor, service, content.looks.staff, content.shopFloor.boxes);
  BuildOrderArea(w, zone, floor, content.looks.orders);
  BuildOffice(w, zone, floor, content.office, content.looks.office);
  BuildScenery(w, floor, content.looks.scenery, age);
  BuildCollections(w, content.cards, content.equipment);
  BuildHud(w, *gm, content, camera, view, parkingArea, staffArea);
  // The zones whose start arms the rating gate.
  auto* gate = w.FindObjectOfType<RateEnabler>(true);
  // Zones without the prompt, empty slots and zones without a LevelManager are passed over.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i].ratingPrompt || !gm->Bolumler[i]) continue;
    if (auto* level = gm->Bolumler[i]->GetComponent<LevelManager>()) level->_rateEnabler = gate;
  }
#if BRELLIK_DEVELOPER_TOOLS
  // The screenshot tools watch the keyboard in developer builds.
  cameraObject->AddComponent<foto2>()->targetCamera = view;
#endif
  BuildAdvertOffers(w, content.looks.adverts, registry);
  BuildEventCoins(w, content.looks.eventCoins);
}
