#pragma once

#include "engine/Engine.h"

class Eklenti;
class insan;

namespace engine {
class Animator;
class NavAgent;
class Slider;
}  // namespace engine

// One rental vehicle, a counter of a rental station. Once an employee has handed the rental over,
// its customer walks to it and boards; the vehicle rides out to the rides' destination for the
// station's preparation time, comes back to its parking area and lets the customer off.
class AracKiralama : public engine::Component {
 public:
  bool helikopter = false;
  bool dolu = false;     // taken by a customer
  bool donuyor = false;  // driving back
  float timer = 0;       // ride time
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::NavAgent> _nav;
  engine::Handle<insan> _kiralayan;
  engine::Handle<Eklenti> _bagliEklendi;
  engine::Handle<engine::Object> _myparkarea;
  engine::Handle<engine::Animator> _animCar;
  bool animtrue = false;  // boarded
  bool bindi = false;     // riding
  // The station's counter rule has put the vehicle on the free list in this scene.
  bool kuruldu = false;

  void GO(engine::Vec3 poz);

  void Awake() override;
  void Update() override;

 private:
  float HedefSQR(engine::Vec3 target) const;
  void Board(insan& customer);
  void Return(insan& customer);
};
