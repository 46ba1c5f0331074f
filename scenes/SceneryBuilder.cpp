#include <algorithm>
#include <cmath>

#include "core/CameraHandler.h"
#include "core/Fishes.h"
#include "core/Gemi.h"
#include "core/JetSki.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Shape.h"
#include "engine/ui/Camera.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Color;
using engine::Object;
using engine::Shape;
using engine::Vec3;

namespace {

// How far, in x and z, the camera stands from the ground point it shows in its centre when it
// looks along `euler` from CameraHandler's height.
engine::Vec2 GroundOffset(Vec3 euler) {
  Vec3 forward = engine::Quat::Euler(euler) * Vec3{0, 0, 1};
  float reach = forward.y < 0 ? CameraHandler::kHeight / -forward.y : 0;
  return {forward.x * reach, forward.z * reach};
}

Vec3 CameraShowing(Vec3 ground, Vec3 euler) {
  engine::Vec2 o = GroundOffset(euler);
  return {ground.x - o.x, CameraHandler::kHeight, ground.z - o.y};
}

Shape* Look(Object* o, Shape::Kind kind, Vec3 size, Color color, bool standing = true) {
  auto* s = o->AddComponent<Shape>();
  s->kind = kind;
  s->size = size;
  s->color = color;
  if (standing) s->center = {0, size.y / 2, 0};
  return s;
}

void Tree(engine::World& w, Object* parent, Vec3 at, float height, Color leaves) {
  Object* tree = Placed(w, parent, "Tree", at);
  Look(tree, Shape::Kind::Cylinder, {0.5f, height * 0.45f, 0.5f}, Color::FromRgb(0x7A5230));
  Object* crown = Placed(w, tree, "Crown", {0, height * 0.4f, 0});
  Look(crown, Shape::Kind::Cylinder, {height * 0.55f, height * 0.6f, 0}, leaves);
}

engine::NavAgent* Agent(Object* o, float speed, float radius) {
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_speed(speed);
  agent->set_radius(radius);
  return agent;
}

// What moves on the harbour's water: wanderers roam an area of their own (each under an object
// that stands in the middle of it), ships sail once to their mooring.
void Harbour(engine::World& w, Object* root, const SceneryLooks& scenery) {
  for (std::size_t i = 0; i < scenery.wanderers.size(); ++i) {
    const WandererLook& look = scenery.wanderers[i];
    Object* area = Placed(w, root, "Gezinti" + std::to_string(i), look.area);
    Object* o = Placed(w, area, look.insandir ? "JetSki" : "Balik", look.start - look.area);
    if (look.insandir) o->AddComponent<JetSki>();
    auto* wanderer = o->AddComponent<Fishes>();
    wanderer->insandir = look.insandir;
    wanderer->_controller = Agent(o, look.speed, look.radius);
    AddLook(o, look.look);
  }
  for (const ShipLook& look : scenery.ships) {
    Object* o = Placed(w, root, "Gemi", look.from);
    o->AddComponent<Gemi>();
    Agent(o, look.speed, look.radius)->SetDestination(look.to);
    AddLook(o, look.look);
  }
}

}  // namespace

CameraHandler* BuildCamera(engine::World& w) {
  Object* handlerObject = w.CreateObject("CameraHandler");
  auto* handler = handlerObject->AddComponent<CameraHandler>();
  handler->oynattest = GroundOffset(kShopView);

  // Child 0 carries the camera; the handler detaches it when the scene starts.
  Object* cameraObject =
      Placed(w, handlerObject, "Main Camera", CameraShowing({0, 0, 0}, kShopView), kShopView);
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = CameraHandler::KayitliOrthoSize;
  camera->farClipPlane = 1000;
  handler->_camera = camera;
  handler->_MainCameraPos = cameraObject->transform().position();

  handler->_OperasyonCameraPos =
      Placed(w, nullptr, "OperasyonCameraPos", CameraShowing(kOperationBase, kOperationView));
  handler->_OperasyonSavastayimCameraPos =
      Placed(w, nullptr, "OperasyonSavastayimCameraPos",
             CameraShowing(kOperationBase + engine::Quat::Euler({0, kOperationView.y, 0}) *
                                                Vec3{0, 0, kBattleAhead},
                           kOperationView));
  return handler;
}

void BuildScenery(engine::World& w, const FloorLayout& floor, const SceneryLooks& scenery,
                  std::size_t age) {
  Object* root = w.CreateObject("Scenery");
  const AgeSceneryLook& look = scenery.ages.at(age);

  // The land the shop stands on, the harbour water beside it and the road in front.
  Look(Placed(w, root, "Ground", {0, -0.3f, 0}), Shape::Kind::Box, {420, 0.3f, 420}, look.ground,
       false);
  // The quay: the harbour's water lies west of it.
  constexpr float kQuay = -25;
  Look(Placed(w, root, "Water", {kQuay - 35, -0.2f, 0}), Shape::Kind::Box, {70, 0.2f, 420},
       Color::FromRgb(0x3A7FC1), false);
  Look(Placed(w, root, "Road", {0, -0.12f, floor.entrance.z - 5}), Shape::Kind::Box, {420, 0.1f, 7},
       Color::FromRgb(0x55595E), false);
  for (int i = -20; i <= 20; ++i) {
    Look(Placed(w, root, "RoadLine", {i * 10.f, -0.06f, floor.entrance.z - 5}), Shape::Kind::Box,
         {4, 0.02f, 0.35f}, Color::FromRgb(0xE8E4D0), false);
  }

  // The shop's floor and its back wall, around the floor its customers walk on.
  float left = floor.nav.walkable.front().min.x, right = floor.nav.walkable.front().max.x;
  float front = floor.nav.walkable.front().min.z, back = floor.nav.walkable.front().max.z;
  for (const engine::NavRect& r : floor.nav.walkable) {
    left = std::min(left, r.min.x);
    right = std::max(right, r.max.x);
    front = std::min(front, r.min.z);
    back = std::max(back, r.max.z);
  }
  left -= 1;
  right += 1;
  back += 1;
  Look(Placed(w, root, "ShopFloor", {(left + right) / 2, -0.05f, (front + back) / 2}),
       Shape::Kind::Box, {right - left, 0.1f, back - front}, look.floor, false);
  Look(Placed(w, root, "BackWall", {(left + right) / 2, 0, back}), Shape::Kind::Box,
       {right - left, 2.5f, 0.5f}, look.walls);
  Look(Placed(w, root, "LeftWall", {left, 0, (front + back) / 2}), Shape::Kind::Box,
       {0.5f, 2.5f, back - front}, look.walls);
  Look(Placed(w, root, "Entrance", floor.entrance), Shape::Kind::Disc, {3, 0.02f, 3},
       Color::FromRgb(0xF2D45C), false);
  Look(Placed(w, root, "Exit", floor.exit), Shape::Kind::Disc, {3, 0.02f, 3},
       Color::FromRgb(0xE07A5F), false);

  // Trees stand beside the shop, never on the road the bus and the cars drive along nor in the
  // water beyond the quay.
  const float roadZ = floor.entrance.z - 5;
  for (int i = 0; i < 6; ++i) {
    for (Vec3 at : {Vec3{right + 6 + (i % 2) * 5.f, 0, back - i * 7.f},
                    Vec3{left - 8 - (i % 2) * 4.f, 0, back - 3 - i * 8.f}}) {
      if (std::abs(at.z - roadZ) > 5 && at.x > kQuay + 1)
        Tree(w, root, at, at.x > 0 ? 4.f + (i % 3) : 3.5f + (i % 2), look.trees);
    }
  }

  // A jet ski moored at the quay.
  Object* jetski = Placed(w, root, "JetSki", {-27, 0, 4}, {0, 20, 0});
  jetski->AddComponent<JetSki>();
  Look(jetski, Shape::Kind::Box, {1.2f, 0.7f, 3}, Color::FromRgb(0xF2F2F2));

  AddLook(Child(w, root, "Props"), look.props);
  Harbour(w, root, scenery);
}

}  // namespace scene_parts
