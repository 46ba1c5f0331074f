#pragma once

#include "engine/Engine.h"

class MusteriHizmetleri;

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

// One customer car: sent from the pool to a free bought parking place, it parks there and lets
// one customer out; when its customer is back on board the place is free again and the car
// drives off and returns to the pool. At the places inside the garage (index 41 on) the parked
// car's body is hidden.
class Araba : public engine::Component {
 public:
  engine::Handle<MusteriHizmetleri> _musteriHizmetleri;
  engine::Handle<engine::Object> _parkyerim;  // the bought place (child 1 of its place)
  engine::Handle<engine::Object> _cikisNoktasi;
  engine::Handle<engine::NavAgent> _nav;
  engine::Handle<engine::Animator> _anim;  // on the car's body
  float timer = 0;
  bool gidiyorum = false;
  bool parkettim = false;
  bool donuyorum = false;
  bool iceriyegiriyor = false;

  // Places above this index are inside the garage.
  static constexpr int kLastOpenAirPlace = 40;
  // Top speed before the car card, in metres per second.
  static constexpr float kSpeed = 10.f;

  // The customer has boarded.
  void ArabayaBindim();
  void GO(engine::Vec3 poz);
  float HedefSQR(engine::Vec3 hedefPoz) const;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Object* Spot() const;
  void ShowBody(bool shown);
};
