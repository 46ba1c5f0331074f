#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/SoundContent.h"
#include "scenes/ZoneContent.h"

class CameraHandler;
class GameManager;

// Pieces of the main scene, each built by its own file.
namespace scene_parts {

// A child object, switched on or off.
engine::Object* Child(engine::World& w, engine::Object* parent, const std::string& name,
                      bool active = true);
// A child object at a local position and rotation.
engine::Object* Placed(engine::World& w, engine::Object* parent, const std::string& name,
                       engine::Vec3 position, engine::Vec3 rotation = {});

// One age's shop under `zones`: its tuning, anchors and floor.
engine::Object* BuildZone(engine::World& w, engine::Object* zones, const ZoneInfo& info,
                          const FloorLayout& floor, CameraHandler* camera,
                          engine::Object* cameraObject);

// The registry of the shop floor with its customer pool, the rental list and the speech bubble.
void BuildShopFloor(engine::World& w, const CustomerLook& look);
// One customer object, inactive, under `parent`: the template of every customer.
engine::Object* BuildCustomer(engine::World& w, engine::Object* parent, const CustomerLook& look);
// The shop camera: the handler, with the camera as its child 0 in the shop view, and the poses of
// the operation area.
CameraHandler* BuildCamera(engine::World& w);
// The land, water, road, shop floor and walls around the zones, with their looks.
void BuildScenery(engine::World& w, const FloorLayout& floor);

// The sound player of the loading scene with its six sources.
void BuildSoundPlayer(engine::World& w, const SoundContent& sounds);

// The head-up display, the page registry and its pages, and the reward bursts, bound to the
// game manager and the camera.
void BuildHud(engine::World& w, GameManager& gm, const GameContent& content, CameraHandler* camera,
              engine::Camera* view);

}  // namespace scene_parts
