#include <algorithm>
#include <cmath>

#include "core/Araba.h"
#include "core/AracKiralama.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/OpenPageButton.h"
#include "core/Otobus.h"
#include "core/ParkSelf.h"
#include "core/ParkyeriController.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Slider.h"
#include "scenes/SceneBuilders.h"
#include "scenes/WorldParts.h"

namespace scene_parts {

using engine::Color;
using engine::Object;
using engine::Shape;
using engine::Vec3;

namespace {

// People walk on surface 0 (the zone's), vehicles drive on this one.
constexpr int kVehicles = 1;
constexpr float kBusRadius = 1.4f;
constexpr float kBusAcceleration = 6.f;
constexpr float kCarAcceleration = 20.f;
constexpr float kRentalRadius = 0.8f;
constexpr float kRentalAcceleration = 10.f;

// The colours the customers' cars come in, one after another.
constexpr unsigned kCarColours[] = {0xC0392B, 0x2E86C1, 0xF1C40F, 0x27AE60, 0xECF0F1,
                                    0x8E44AD, 0x34495E, 0xE67E22};

engine::NavAgent* Vehicle(Object* o, float radius, float acceleration) {
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_agentTypeID(kVehicles);
  agent->set_radius(radius);
  agent->set_acceleration(acceleration);
  // Vehicles pass through each other: a parked car must never be pushed off its place, nor a
  // queue of cars jam the garage gate.
  agent->set_avoidsOthers(false);
  return agent;
}

engine::Animator* Wheels(Object* o, const char* state) {
  auto* anim = o->AddComponent<engine::Animator>();
  anim->AddState({state, 0.5f, true, {}});
  return anim;
}

void Block(engine::World& w, Object* parent, const std::string& name, const BlockLook& b,
           bool standing) {
  Vec3 at = b.center;
  if (!standing) at.y -= b.size.y / 2;
  ShapeChild(w, parent, name, at, Shape::Kind::Box, b.size, b.color, standing);
}

void BuildBus(engine::World& w, Object* zone, const BusLine& line,
              MusteriHizmetleri* registry) {
  Object* o = w.CreateObject("OtobusHatti", zone);
  auto* bus = o->AddComponent<Otobus>();
  bus->_hizmetler = registry;
  bus->_spawnnoktasi = Placed(w, o, "Baslangic", line.spawn);
  bus->_duraknoktasi = Placed(w, o, "Durak", line.stop);
  bus->_cikisnoktasi = Placed(w, o, "Cikis", line.exit);
  bus->_insanspawnnoktasi = Placed(w, o, "Inis", line.customers);
  // The stop's shelter on the shop's side of the road.
  Object* shelter = Placed(w, o, "DurakYeri", line.customers + Vec3{-2.2f, 0, 0.2f});
  ShapeOn(shelter, Shape::Kind::Box, {2.8f, 0.12f, 1.2f}, Color::FromRgb(0x2E5E4E), false)
      ->center = {0, 2.3f, 0};
  ShapeChild(w, shelter, "Direk", {-1.3f, 0, 0}, Shape::Kind::Cylinder, {0.12f, 2.3f, 0.12f},
             Color::FromRgb(0x9AA0A6));
  ShapeChild(w, shelter, "Direk", {1.3f, 0, 0}, Shape::Kind::Cylinder, {0.12f, 2.3f, 0.12f},
             Color::FromRgb(0x9AA0A6));

  Object* vehicle = Placed(w, o, "Otobus", line.spawn);
  vehicle->SetActive(false);
  bus->_nav = Vehicle(vehicle, kBusRadius, kBusAcceleration);
  bus->_nav->set_speed(line.speed);
  bus->_otobusanim = Wheels(vehicle, "Base Layer.Drive");
  ShapeOn(vehicle, Shape::Kind::Box, {2.5f, 2.6f, 10}, Color::FromRgb(0x6B7F3A))->center = {0, 1.6f, 0};
  ShapeChild(w, vehicle, "Camlar", {0, 2.0f, 0}, Shape::Kind::Box, {2.55f, 0.7f, 8.6f},
             Color::FromRgb(0x263238));
  ShapeChild(w, vehicle, "Tavan", {0, 2.9f, 0}, Shape::Kind::Box, {2.3f, 0.12f, 9.4f},
             Color::FromRgb(0xD9D4C5));
  for (float z : {-3.2f, 3.2f})
    ShapeChild(w, vehicle, "Teker", {0, 0, z}, Shape::Kind::Box, {2.7f, 0.9f, 1.0f},
               Color::FromRgb(0x1B1B1B));
}

void BuildCars(engine::World& w, Object* zone, const CarFleet& fleet, ParkyeriController* spawner,
               MusteriHizmetleri* registry) {
  Object* cars = w.CreateObject("Arabalar", zone);
  Object* exit = Placed(w, cars, "Cikis", fleet.exit);
  spawner->_Cars = Child(w, cars, "Havuz");
  spawner->_ArabaSpawnNoktasi = Placed(w, cars, "Giris", fleet.spawn);
  for (int i = 0; i < fleet.count; ++i) {
    Object* o = Placed(w, spawner->_Cars.get(), "Araba", fleet.spawn);
    o->SetActive(false);
    engine::NavAgent* agent = Vehicle(o, fleet.radius, kCarAcceleration);
    auto* car = o->AddComponent<Araba>();
    car->_nav = agent;
    car->_musteriHizmetleri = registry;
    car->_cikisNoktasi = exit;
    Object* body = Child(w, o, "Govde");
    car->_anim = Wheels(body, "Base Layer.Drive");
    const Color paint = Color::FromRgb(kCarColours[i % std::size(kCarColours)]);
    ShapeOn(body, Shape::Kind::Box, {1.8f, 0.8f, 4.0f}, paint)->center = {0, 0.55f, 0};
    ShapeChild(w, body, "Kabin", {0, 0.95f, -0.2f}, Shape::Kind::Box, {1.6f, 0.6f, 2.0f},
               Color::FromRgb(0x263238));
  }
}

// Place i: child 0 its look while not bought, child 1 the bought place, child 2 its kerb, child 3
// the spot. The places inside the garage (index 41 on) are out of sight and have no look.
void BuildPlaces(engine::World& w, Object* zone, const ParkingLayout& parking,
                 const std::vector<engine::NavBox>& hedges, LevelManager* level) {
  Object* places = w.CreateObject("ParkYerleri", zone);
  level->_Parkyerleri = places;
  for (std::size_t i = 0; i < parking.places.size(); ++i) {
    Object* place = Placed(w, places, "ParkYeri" + std::to_string(i), parking.places[i]);
    const bool openAir = static_cast<int>(i) <= Araba::kLastOpenAirPlace;
    Object* free = Child(w, place, "Satilik");
    Object* bought = Child(w, place, "Alindi", false);
    bought->AddComponent<ParkSelf>();
    Object* kerb = Child(w, place, "Kaldirim");
    Child(w, place, "Nokta");
    if (!openAir) continue;
    ShapeOn(free, Shape::Kind::Box, {3.6f, 0.02f, 2.1f}, Color::FromRgb(0x5E636A), false);
    ShapeChild(w, free, "Isaret", {0, 0.03f, 0}, Shape::Kind::Disc, {0.8f, 0.01f, 0.8f},
               Color::FromRgb(0x8A9099), false);
    ShapeOn(bought, Shape::Kind::Box, {3.6f, 0.03f, 2.1f}, Color::FromRgb(0xE8E4D0), false);
    ShapeChild(w, bought, "Ic", {0, 0.02f, 0}, Shape::Kind::Box, {3.3f, 0.02f, 1.8f},
               Color::FromRgb(0x4A4E54), false);
    // The kerb stands at the bay's back, by the hedge nearest to it; the lane is on the other side.
    const engine::NavBox* hedge = nullptr;
    for (const engine::NavBox& b : hedges) {
      if (!hedge || std::abs(b.center.x - place->transform().position().x) <
                        std::abs(hedge->center.x - place->transform().position().x))
        hedge = &b;
    }
    if (!hedge) continue;
    const float back = hedge->center.x > place->transform().position().x ? 1.f : -1.f;
    kerb->transform().set_localPosition({back * 1.9f, 0, 0});
    ShapeOn(kerb, Shape::Kind::Box, {0.25f, 0.15f, 2.0f}, Color::FromRgb(0xBDBDBD));
  }
}

void BuildLot(engine::World& w, Object* zone, const FloorService& f) {
  Object* lot = w.CreateObject("Otopark", zone);
  for (const BlockLook& b : f.parking.lots)
    Block(w, lot, "Zemin", b, false);
  for (const engine::NavBox& planter : f.roads.obstacles) {
    Object* hedge = Placed(w, lot, "Cit", planter.center, {0, planter.yaw, 0});
    ShapeOn(hedge, Shape::Kind::Box, {planter.size.x, 0.6f, planter.size.z},
            Color::FromRgb(0x4E8B3A));
  }
  Block(w, lot, "Garaj", f.parking.garage, true);
  // The zebra crossing between the car park and the shop.
  for (int i = 0; i < 5; ++i) {
    ShapeChild(w, lot, "Gecit", {2.f, -0.05f, -16.3f - 1.3f * i}, Shape::Kind::Box,
               {3.f, 0.02f, 0.6f}, Color::FromRgb(0xF2F2F2), false);
  }
}

// A rental vehicle of a rental station: it drives on the vehicles' surface from the parking area
// it waits at, with a bar over it while it rides.
void DressRentalVehicle(engine::World& w, Object* vehicle, AracKiralama* arac,
                        const FloorService& f) {
  Object* station = vehicle->parent();
  Object* body = station && station->childCount() > 0 ? station->GetChild(0) : station;
  arac->_myparkarea = Placed(w, body, "Park" + std::to_string(vehicle->GetSiblingIndex()),
                             vehicle->transform().localPosition());
  arac->_nav = Vehicle(vehicle, kRentalRadius, kRentalAcceleration);
  arac->_nav->set_speed(arac->helikopter ? f.helicopterSpeed : f.rentalSpeed);
  Object* look = Child(w, vehicle, "Govde");
  arac->_animCar = Wheels(look, arac->helikopter ? "Base Layer.Rotor" : "Base Layer.Drive");
  arac->_animCar->set_enabled(false);
  if (arac->helikopter) {
    ShapeOn(look, Shape::Kind::Box, {1.6f, 1.4f, 3.4f}, Color::FromRgb(0x55683A))->center = {0, 1.0f, 0};
    ShapeChild(w, look, "Pervane", {0, 1.9f, 0}, Shape::Kind::Disc, {5.f, 0.02f, 5.f},
               Color::FromRgb(0x2B2B2B, 0.6f), false);
  } else {
    ShapeOn(look, Shape::Kind::Box, {2.2f, 0.9f, 3.6f}, Color::FromRgb(0x5B6B3A))->center = {0, 0.6f, 0};
    ShapeChild(w, look, "Kule", {0, 1.05f, -0.2f}, Shape::Kind::Cylinder, {1.3f, 0.5f, 1.3f},
               Color::FromRgb(0x4B5A30));
    ShapeChild(w, look, "Namlu", {0, 1.25f, 1.2f}, Shape::Kind::Box, {0.2f, 0.2f, 2.0f},
               Color::FromRgb(0x3B4726));
  }
  Object* bar = WorldCanvas(w, vehicle, "Bar", {0, 2.8f, 0}, {160, 26});
  arac->_slider = WorldSlider(w, bar, "Slider", Color::FromRgb(0x4FA3E0));
}

}  // namespace

OpenPageButton* BuildArrivals(engine::World& w, Object* zone, const FloorService& f,
                              GameManager* gm, MusteriHizmetleri* registry) {
  // Customers walk from the car park and the bus stop to the shop on the zone's floor.
  if (auto* people = zone->GetComponent<engine::NavSurface>()) {
    people->floor.walkable.insert(people->floor.walkable.end(), f.peopleWalkable.begin(),
                                  f.peopleWalkable.end());
  }
  auto* roads = w.CreateObject("Yollar", zone)->AddComponent<engine::NavSurface>();
  roads->agentTypeID = kVehicles;
  roads->floor = f.roads;

  // Found by name when the main scene starts, so it stands outside the zone that is still off.
  Placed(w, nullptr, "CikisNoktasi", f.rideExit);

  auto* level = zone->GetComponent<LevelManager>();
  level->_GM = gm;
  auto* spawner = gm->GetComponent<ParkyeriController>();
  BuildBus(w, zone, f.bus, registry);
  BuildCars(w, zone, f.cars, spawner, registry);
  BuildPlaces(w, zone, f.parking, f.roads.obstacles, level);
  BuildLot(w, zone, f);

  if (Object* stations = zone->Find("Eklentiler")) {
    for (int s = 0; s < stations->childCount(); ++s) {
      Object* station = stations->GetChild(s);
      for (int c = 1; c < station->childCount(); ++c) {
        Object* counter = station->GetChild(c);
        if (auto* arac = counter->GetComponent<AracKiralama>())
          DressRentalVehicle(w, counter, arac, f);
      }
    }
  }

  Object* area = Placed(w, zone, "OtoparkAlani", f.parking.tapArea.center);
  auto* tap = area->AddComponent<engine::BoxCollider>();
  tap->size = {f.parking.tapArea.size.x, 0.2f, f.parking.tapArea.size.z};
  auto* open = area->AddComponent<OpenPageButton>();
  open->_lookpos = Placed(w, zone, "OtoparkBakis", f.parking.lookAt);
  return open;
}

}  // namespace scene_parts
