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

void BuildBus(engine::World& w, Object* zone, const BusLine& line, const ArrivalLooks& looks,
              MusteriHizmetleri* registry) {
  Object* o = w.CreateObject("OtobusHatti", zone);
  auto* bus = o->AddComponent<Otobus>();
  bus->_hizmetler = registry;
  bus->_spawnnoktasi = Placed(w, o, "Baslangic", line.spawn);
  bus->_duraknoktasi = Placed(w, o, "Durak", line.stop);
  bus->_cikisnoktasi = Placed(w, o, "Cikis", line.exit);
  bus->_insanspawnnoktasi = Placed(w, o, "Inis", line.customers);
  AddLook(Placed(w, o, "DurakYeri", line.customers), looks.busStop);

  Object* vehicle = Placed(w, o, "Otobus", line.spawn);
  vehicle->SetActive(false);
  bus->_nav = Vehicle(vehicle, kBusRadius, kBusAcceleration);
  bus->_nav->set_speed(line.speed);
  bus->_otobusanim = Wheels(vehicle, "Base Layer.Drive");
  AddLook(vehicle, looks.bus);
}

void BuildCars(engine::World& w, Object* zone, const CarFleet& fleet, const ArrivalLooks& looks,
               ParkyeriController* spawner, MusteriHizmetleri* registry) {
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
    // The cars come in the paints one after another.
    const engine::Color paint =
        looks.carPaints[static_cast<std::size_t>(i) % looks.carPaints.size()];
    std::vector<Shape*> shapes = AddLook(body, looks.car);
    for (std::size_t k = 0; k < shapes.size(); ++k) {
      if (looks.car[k].paint == ShapeLook::Paint::Car) shapes[k]->color = paint;
    }
  }
}

// Place i: child 0 its look while not bought, child 1 the bought place, child 2 its kerb, child 3
// the spot. The places inside the garage (index 41 on) are out of sight and have no look.
void BuildPlaces(engine::World& w, Object* zone, const ParkingLayout& parking,
                 const std::vector<engine::NavBox>& hedges, const ArrivalLooks& looks,
                 LevelManager* level) {
  Object* places = w.CreateObject("ParkYerleri", zone);
  level->_Parkyerleri = places;
  for (std::size_t i = 0; i < parking.places.size(); ++i) {
    Object* place = Placed(w, places, "ParkYeri" + std::to_string(i), parking.places[i]);
    const bool openAir = static_cast<int>(i) <= Araba::kLastOpenAirPlace;
    Object* free = Child(w, place, "Satilik");
    Object* bought = Child(w, place, "Alindi", false);
    bought->AddComponent<ParkSelf>();
    Object* kerb = Child(w, place, "Kaldirim");
    Object* spot = Child(w, place, "Nokta");
    if (!openAir) continue;
    AddLook(free, looks.placeForSale);
    AddLook(bought, looks.placeBought);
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
    AddLook(kerb, looks.kerb);
    // A parked car stands nose to the kerb.
    spot->transform().set_localEulerAngles({0, back * 90.f, 0});
  }
}

void BuildLot(engine::World& w, Object* zone, const FloorService& f) {
  Object* lot = w.CreateObject("Otopark", zone);
  for (const BlockLook& b : f.parking.lots)
    Block(w, lot, "Zemin", b, false);
  for (const engine::NavBox& planter : f.roads.obstacles) {
    Object* hedge = Placed(w, lot, "Cit", planter.center, {0, planter.yaw, 0});
    ShapeOn(hedge, Shape::Kind::Box, {planter.size.x, f.parking.planterHeight, planter.size.z},
            f.parking.planterColor);
  }
  Block(w, lot, "Garaj", f.parking.garage, true);
  for (const BlockLook& b : f.parking.markings)
    Block(w, lot, "Isaret", b, false);
}

// A rental vehicle of a rental station: it drives on the vehicles' surface from the parking area
// it waits at, with a bar over it while it rides. Its look is its station's (the counter's).
void DressRentalVehicle(engine::World& w, Object* vehicle, AracKiralama* arac,
                        const FloorService& f, const ArrivalLooks& looks) {
  Object* station = vehicle->parent();
  Object* body = station && station->childCount() > 0 ? station->GetChild(0) : station;
  arac->_myparkarea = Placed(w, body, "Park" + std::to_string(vehicle->GetSiblingIndex()),
                             vehicle->transform().localPosition());
  arac->_nav = Vehicle(vehicle, kRentalRadius, kRentalAcceleration);
  arac->_nav->set_speed(arac->helikopter ? f.helicopterSpeed : f.rentalSpeed);
  arac->_animCar = Wheels(Child(w, vehicle, "Govde"),
                          arac->helikopter ? "Base Layer.Rotor" : "Base Layer.Drive");
  arac->_animCar->set_enabled(false);
  Object* bar = WorldCanvas(w, vehicle, "Bar", looks.rentalBar.at, looks.rentalBar.size);
  arac->_slider = WorldSlider(w, bar, "Slider", looks.rentalBar.fill);
}

}  // namespace

OpenPageButton* BuildArrivals(engine::World& w, Object* zone, const FloorService& f,
                              const ArrivalLooks& looks, GameManager* gm,
                              MusteriHizmetleri* registry) {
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
  BuildBus(w, zone, f.bus, looks, registry);
  BuildCars(w, zone, f.cars, looks, spawner, registry);
  BuildPlaces(w, zone, f.parking, f.roads.obstacles, looks, level);
  BuildLot(w, zone, f);

  if (Object* stations = zone->Find("Eklentiler")) {
    for (int s = 0; s < stations->childCount(); ++s) {
      Object* station = stations->GetChild(s);
      for (int c = 1; c < station->childCount(); ++c) {
        Object* counter = station->GetChild(c);
        if (auto* arac = counter->GetComponent<AracKiralama>())
          DressRentalVehicle(w, counter, arac, f, looks);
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
