/*
 * Pairs idle cars with free parking places through two static lists. Awake empties both and fills
 * the car pool, ParkYeriAc shows bought places so that they register themselves, and Update sends
 * out at most one pair per interval. A car or place that is taken leaves its list and waits for
 * carADD or parkyeriADD to put it back.
 */
#include "core/ParkyeriController.h"

#include <algorithm>

#include "core/Araba.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"

namespace {

constexpr float kSpawnSeconds = 1.f;

// A double entry would hand the same car or place out twice.
void AddWhenAbsent(std::vector<engine::Handle<engine::Object>>& list, engine::Object* o) {
  if (o && std::find(list.begin(), list.end(), o) == list.end()) list.emplace_back(o);
}

void RemoveWhenPresent(std::vector<engine::Handle<engine::Object>>& list, engine::Object* o) {
  auto it = std::find(list.begin(), list.end(), o);
  if (o && it != list.end()) list.erase(it);
}

// The first entry whose object still exists, taken off the list; none when none is left.
engine::Object* TakeFront(std::vector<engine::Handle<engine::Object>>& list) {
  // Entries whose object is gone are dropped on the way, so even a list that is not empty can
  // yield null.
  while (!list.empty()) {
    engine::Object* o = list.front().get();
    list.erase(list.begin());
    if (o) return o;
  }
  return nullptr;
}

}  // namespace

void ParkyeriController::carADD(engine::Object* a) {
  AddWhenAbsent(carPool, a);
}
void ParkyeriController::carDELETE(engine::Object* a) {
  RemoveWhenPresent(carPool, a);
}
void ParkyeriController::parkyeriADD(engine::Object* p) {
  AddWhenAbsent(parkyeri, p);
}
void ParkyeriController::parkyeriDELETE(engine::Object* p) {
  RemoveWhenPresent(parkyeri, p);
}

// The lists are static and outlive the component, so old entries are cleared first; a place that
// registered earlier than this is dropped too.
void ParkyeriController::Awake() {
  carPool.clear();
  parkyeri.clear();
  CreateCarPool();
}

void ParkyeriController::CreateCarPool() {
  if (!_Cars) return;
  for (int i = 0; i < _Cars->childCount(); ++i) {
    engine::Object* car = _Cars->GetChild(i);
    car->SetActive(false);
    carADD(car);
  }
}

void ParkyeriController::Update() {
  timer += engine::Time::deltaTime();
  // With frames of 0.4 s the check passes at 1.2 s; the timer restarts from 0 even when no car
  // could be sent.
  if (timer <= kSpawnSeconds) return;
  if (!parkyeri.empty() && !GameManager::loading && !MusteriHizmetleri::Urunler.empty())
    SpawnaCar();
  timer = 0;
}

void ParkyeriController::SpawnaCar() {
  if (carPool.empty() || parkyeri.empty()) return;
  engine::Object* car = TakeFront(carPool);
  engine::Object* place = TakeFront(parkyeri);
  if (!car || !place) {
    // One of the two ran out of live entries: the other goes back for the next try.
    if (car) carADD(car);
    if (place) parkyeriADD(place);
    return;
  }
  // Place and position are set before the car is activated, so code that runs on activation finds
  // them ready.
  if (auto* araba = car->GetComponent<Araba>()) araba->_parkyerim = place;
  if (_ArabaSpawnNoktasi) car->transform().set_position(_ArabaSpawnNoktasi->transform().position());
  car->SetActive(true);
}

int ParkyeriController::ParkYeriKapasitesi() const {
  return ParkYerleriParent ? ParkYerleriParent->childCount() : 0;
}

// GameManager::ParkYeriSayisi must be raised before this call: it picks the places shown, 0 to 2
// for a count of 3, and ParkSelf checks it too.
void ParkyeriController::ParkYeriAc() {
  engine::Object* places = ParkYerleriParent.get();
  if (!places) return;
  for (int i = 0; i < places->childCount(); ++i) {
    engine::Object* place = places->GetChild(i);
    if (place->childCount() > 1) place->GetChild(1)->SetActive(i < GameManager::ParkYeriSayisi);
  }
}

void ParkyeriController::ResetStatics() {
  parkyeri.clear();
  carPool.clear();
}
