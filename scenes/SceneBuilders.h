#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Shape.h"
#include "engine/ui/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/SoundContent.h"
#include "scenes/ZoneContent.h"

class CameraHandler;
class GameManager;
class MusteriHizmetleri;
class OpenPageButton;
struct AdvertLooks;
struct EventCoinLooks;
struct OfficeContent;

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

// Pieces of the main scene, each built by its own file.
namespace scene_parts {

// A child object, switched on or off.
engine::Object* Child(engine::World& w, engine::Object* parent, const std::string& name,
                      bool active = true);
// A child object at a local position and rotation.
engine::Object* Placed(engine::World& w, engine::Object* parent, const std::string& name,
                       engine::Vec3 position, engine::Vec3 rotation = {});

// The orientation of the shop view: the shop camera looks along it.
inline constexpr engine::Vec3 kShopView{47, 35, 0};
// The operation area seen from above, and where it stands, away from the shop.
inline constexpr engine::Vec3 kOperationView{37, 28, 0};
inline constexpr engine::Vec3 kOperationBase{0, 0, 170};
// How far the battle's camera pose looks ahead of the base's, along the ground.
inline constexpr float kBattleAhead = 8;

// The shapes of `look` on `o`, in order; an icon without a name shows `stationIcon`.
std::vector<engine::Shape*> AddLook(engine::Object* o, const Look& look,
                                    const std::string& stationIcon = "");
// A panel standing in the world: a world-space canvas under `parent` at panel.at, filled with
// the panel's sprite.
engine::Object* WorldPanel(engine::World& w, engine::Object* parent, const std::string& name,
                           const PanelLook& panel, bool active = true);
// An element of a panel, placed from the middle of its parent.
engine::RectTransform* Element(engine::World& w, engine::Object* parent, const std::string& name,
                               const ElementLook& look, bool active = true);
// A text element of a panel.
engine::Label* TextElement(engine::World& w, engine::Object* parent, const std::string& name,
                           const TextLook& look);

// One age's shop under `zones`: its tuning, anchors and floor, and with `looks` the looks of its
// stations and the harbour's water on its floor.
engine::Object* BuildZone(engine::World& w, engine::Object* zones, const ZoneInfo& info,
                          const FloorLayout& floor, CameraHandler* camera,
                          engine::Object* cameraObject, const LookContent* looks = nullptr);

// How customers reach the zone's shop: the vehicles' roads, the bus line, the cars and their
// parking places, the rental vehicles' rides, and the parking area whose tap opens the parking
// page (returned, its page still to be bound).
OpenPageButton* BuildArrivals(engine::World& w, engine::Object* zone, const FloorService& service,
                              const ArrivalLooks& looks, GameManager* gm,
                              MusteriHizmetleri* registry);
// The zone's staff: the employee slots with their dispatcher, the cash desks with their queues,
// the closed-desk placeholders and the tip pop-ups; returns the desks' tap area, which opens the
// staff page (still to be bound).
OpenPageButton* BuildStaff(engine::World& w, engine::Object* zone, const FloorLayout& floor,
                           const FloorService& service, const StaffLooks& looks,
                           const std::map<std::string, BoxLook>& boxes);

// The zone's order area (its truck, unit stacks, markers and progress bar) with the order
// employee at its post, and the zone's office with its furniture, each where the floor places it.
void BuildOrderArea(engine::World& w, engine::Object* zone, const FloorLayout& floor,
                    const OrderLooks& looks);
void BuildOffice(engine::World& w, engine::Object* zone, const FloorLayout& floor,
                 const OfficeContent& office, const OfficeLooks& looks);

// The registry of the shop floor with its customer pool, the rental list and the speech bubble.
void BuildShopFloor(engine::World& w, const CustomerLook& look);
// One customer object, inactive, under `parent`: the template of every customer.
engine::Object* BuildCustomer(engine::World& w, engine::Object* parent, const CustomerLook& look);
// The shop camera: the handler, with the camera as its child 0 in the shop view, and the poses of
// the operation area.
CameraHandler* BuildCamera(engine::World& w);
// The land, water, road, shop floor and walls around the shop of age `age` (from 0), in that
// age's colours and with its props, and what wanders and sails on the harbour's water.
void BuildScenery(engine::World& w, const FloorLayout& floor, const SceneryLooks& scenery,
                  std::size_t age);

// The commander cards and the equipment pieces, each collection with its pieces as children in
// their authored order.
void BuildCollections(engine::World& w, const CardContent& cards,
                      const EquipmentContent& equipment);

// The sound player of the loading scene with its six sources.
void BuildSoundPlayer(engine::World& w, const SoundContent& sounds);

// The head-up display, the page registry and its pages, and the reward bursts, bound to the
// game manager, the camera and the tap areas that open pages.
void BuildHud(engine::World& w, GameManager& gm, const GameContent& content, CameraHandler* camera,
              engine::Camera* view, OpenPageButton* parkingArea, OpenPageButton* staffArea);

// The advert offers standing in the world (the cash box, the advert bus and its stop, the
// crystal walker with its spot in each age), linked to the offers panel and icons of the pages.
void BuildAdvertOffers(engine::World& w, const AdvertLooks& looks, MusteriHizmetleri* registry);
// The ladder's and the police's coins in the shop with their spawners.
void BuildEventCoins(engine::World& w, const EventCoinLooks& looks);
// The hint circle's guide of the first two ages, on the head-up items that `find` gives for the
// content's element paths, and the current zone's first station.
void BuildHintGuide(engine::World& w, const GameManager& gm, const GuideContent& guide,
                    const std::function<engine::Object*(std::string_view)>& find);

// The zone of the current age.
engine::Object* CurrentZone(const GameManager& gm);

// The objects of the shop the tutorial points at and drives the camera to (any may be missing).
struct TutorialWorld {
  engine::Object *station0 = nullptr, *parking = nullptr, *staff = nullptr, *orders = nullptr,
                 *office = nullptr, *rental = nullptr;
};
// The first shop's tutorial: its manager, its speech box, hands, locks and relays on the pages
// that `find` gives for the content's element paths and on the shop's objects.
void BuildTutorial(engine::World& w, GameManager& gm, const GameContent& content,
                   const TutorialWorld& world,
                   const std::function<engine::Object*(std::string_view)>& find);

}  // namespace scene_parts
