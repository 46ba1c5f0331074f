#pragma once

#include "engine/Engine.h"

class MusteriHizmetleri;

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

// The bus line: once the bus has been away for the bus interval (and a product is on sale) the
// bus comes from its starting point to the stop, lets nine customers off 0.8 s apart, waits at
// least 4 s and leaves; out of sight it is hidden until the next round. The component sits on the
// line's object; the bus is the object of `_nav`.
class Otobus : public engine::Component {
 public:
  engine::Handle<engine::NavAgent> _nav;
  engine::Handle<MusteriHizmetleri> _hizmetler;
  engine::Handle<engine::Object> _spawnnoktasi;
  engine::Handle<engine::Object> _duraknoktasi;
  engine::Handle<engine::Object> _cikisnoktasi;
  engine::Handle<engine::Object> _insanspawnnoktasi;
  engine::Handle<engine::Animator> _otobusanim;

  bool geliyor = false;
  bool cikiyor = false;
  bool bekledi = false;
  bool readytogo = false;
  float timerOtobus = 0;
  float otobusduraktakisure = 0;

  // Customers each bus brings and the seconds between them.
  static constexpr int kCustomers = 9;
  static constexpr float kCustomerSeconds = 0.8f;

  // Releases the bus's customers one by one.
  engine::Routine Spawn();
  float HedefSQR(engine::Vec3 hedefPoz) const;

  void Update() override;

 private:
  void GO(const engine::Handle<engine::Object>& target);
};
