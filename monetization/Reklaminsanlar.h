#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class MusteriHizmetleri;

// The advert bus: it arrives when its advert was watched and lets 15 customers off, 0.4 s apart,
// from the shop's customer pool (a new customer only while fewer than 250 exist); they shop as
// every customer does and leave by the bus stop "OtobusParkPos". The bus leaves 2 s after the
// last of them.
class Reklaminsanlar : public engine::Component {
 public:
  static constexpr int kCustomers = 15;
  static constexpr const char* kArrivalState = "Base Layer.Reklaminsanlargeliyor";

  engine::Handle<MusteriHizmetleri> _hizmetler;  // the customer pool
  engine::Handle<engine::Object> boxpos;         // the bus
  int loopCount = 0;
  engine::Handle<engine::ParticleSystem> _smoke;
  engine::Handle<engine::Animator> _anim;
  engine::Handle<engine::Object> _durakpos;

  void Start() override;
  // The bus arrives.
  void Reklamizlendi();
  // Events of the arrival animation, in this order.
  void PlaySmoke();
  void Loopit();
  // Lets one customer off.
  void OTOBUSBUL();

 private:
  engine::Routine BindStop();
  engine::Routine Unload();
};
