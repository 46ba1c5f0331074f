#pragma once

#include "engine/Engine.h"

class Eklenti;
class OrderArea;

namespace engine {
class Animator;
class NavAgent;
class Slider;
}  // namespace engine

// The order employee: for each unit of the running bulk order it runs to the station's second
// waiting spot, prepares the unit there for the station's preparation time, carries it to its
// post at the truck and reports it to the order area.
class OrderCalisan : public engine::Component {
 public:
  // Running to the station and preparing there; carrying a unit back; arrived at the station.
  bool hazirliyor = false;
  bool goturuyor = false;
  bool ugradim = false;
  engine::Handle<Eklenti> _arananUrun;
  // Where it drops units and waits.
  engine::Handle<engine::Object> OrderPosition;

  engine::Handle<engine::NavAgent> _nav;
  engine::Handle<engine::Slider> _slider;  // its parent is the bar's frame
  engine::Handle<engine::Animator> _anim;  // "kos", "islem", "tasi"
  engine::Handle<engine::Object> _elimdekiUrun;
  engine::Handle<OrderArea> _orders;

  void Start() override;
  void Update() override;

  // Seconds one unit takes to prepare at the station.
  float CalculatedCD() const;
  // Sends it to fetch one unit from `station` (which has its second waiting spot).
  void Fetch(Eklenti* station);
  // Ends every run: no phase, no pose.
  void Rest();
  // Back at its post at once, as after a cancel.
  void BackToPost();
  // The top speed: 6 m/s, twice that with the VIP pack.
  void SetSpeed();

 private:
  void SetBool(const char* name, bool value);
  void ShowSlider(bool shown);
  void Go(engine::Vec3 target);
  void FaceY(engine::Vec3 target);
  engine::Object* Spot() const;
  void Prepare();
  void Carry();
};
