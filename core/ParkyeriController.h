#pragma once

#include <vector>

#include "engine/Engine.h"

// The car spawner on the game manager's object: it keeps the pool of idle cars and the list of
// free bought parking places, and once a second sends a car to a free place while a product is
// on sale and the shop has booted. Parking place i is child i of `ParkYerleriParent`: child 0 its
// look while not bought, child 1 the bought place (with ParkSelf), child 3 where the car stops.
class ParkyeriController : public engine::Component {
 public:
  // Free bought places (each a place's child 1), taken from the front.
  static inline std::vector<engine::Handle<engine::Object>> parkyeri{};
  // Idle cars, taken from the front.
  static inline std::vector<engine::Handle<engine::Object>> carPool{};

  float timer = 0;
  engine::Handle<engine::Object> _Cars;
  engine::Handle<engine::Object> _ArabaSpawnNoktasi;
  engine::Handle<engine::Object> ParkYerleriParent;

  static void carADD(engine::Object* _araba);
  static void carDELETE(engine::Object* _araba);
  static void parkyeriADD(engine::Object* _parkyeri);
  static void parkyeriDELETE(engine::Object* _parkyeri);

  // Sends the first idle car to the first free place.
  void SpawnaCar();
  // Shows the bought places (and registers them as free as they show).
  void ParkYeriAc();
  void CreateCarPool();
  // The places the zone has: bought ones are sold only up to this.
  int ParkYeriKapasitesi() const;

  void Awake() override;
  void Update() override;

  static void ResetStatics();
};
