#pragma once

#include <array>
#include <functional>

#include "engine/Engine.h"
#include "scenes/LookContent.h"
#include "scenes/OperationContent.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// The operation area's world, built where the operation camera looks: the ground with its moving
// road, the vehicle with the squad's four seats, the enemy's four seats, the four PvE enemies
// waiting in their pool, the battles' backdrops, the dig area and the vehicle's smoke, with the
// area's animation controller (the battle's turns) and the ground's. Every object is on the
// operation layer, which only the operation camera draws.
struct OperationArea {
  engine::Object* root = nullptr;
  engine::Animator* animator = nullptr;
  engine::Animator* ground = nullptr;
  engine::ParticleSystem* smoke = nullptr;
  std::array<engine::Object*, 4> seats{};
  engine::Object* enemySeatsRoot = nullptr;
  std::array<engine::Object*, 4> enemySeats{};
  std::array<engine::Object*, 4> enemies{};
  engine::Object* enemyPool = nullptr;
  engine::Object* backdrops = nullptr;
  engine::Object* digArea = nullptr;
  // Builds a commander's model at a seat's place, its unit (KomutanKontrol, disabled) on the
  // model's third child.
  std::function<engine::Object*(engine::Object* place)> commanderModel;
};

namespace scene_parts {

OperationArea BuildOperationArea(engine::World& w, engine::Object* parent,
                                 const OperationLooks& looks, const OperationContent& content,
                                 int layer);

}  // namespace scene_parts
