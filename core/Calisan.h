#pragma once

#include "engine/Engine.h"

class Eklenti;
class insan;

namespace engine {
class Animator;
class Label;
class NavAgent;
class ParticleSystem;
class Slider;
}  // namespace engine

// One employee slot of the shop floor. A hired employee is sent by the dispatcher to the head of
// the general queue, takes the customer's order (0.5 s), walks to the station to prepare it for
// the station's preparation time, carries it back and hands it over: the sale value goes onto
// the customer's bill and a tip straight into the wallet (a rental is paid at once, without tip).
// Child 0 is the hired look, child 1 the look of a slot not hired yet. The slot at sibling index
// 0 is the manager.
class Calisan : public engine::Component {
 public:
  bool manager = false;
  bool kurulu = false;

  // --- Phases: at most one is set ---
  bool aliyor = false;      // going to the customer to take the order
  bool hazirliyor = false;  // going to the preparation spot, then preparing
  bool goturuyor = false;   // carrying the product to the customer
  bool ugradim = false;     // arrived at the phase's target
  bool idle = false;        // the idle pose has been set

  engine::Handle<insan> _siparisiAldigim;
  engine::Handle<Eklenti> _siparisAldigimUrunforLog;
  engine::Handle<engine::Object> _urunPoz;
  float extravalue = 0;
  double UrununFiyati = 0;
  bool urunfiyatdondur = false;

  // --- Scene references ---
  engine::Handle<engine::NavAgent> _nav;
  engine::Handle<engine::Animator> _anim;
  engine::Handle<engine::Slider> _slider;  // its parent is the slider's frame
  engine::Handle<engine::Label> _fiyat;    // its parent is the label's frame
  engine::Handle<engine::Object> _UrunObjesi;
  engine::Handle<engine::Object> _MukkemelEffect;
  engine::Handle<engine::ParticleSystem> _paraEffBireysel;

  // Hires the slot for good (the save key "CalisanAcik" followed by the slot number).
  void Kur();
  // Seconds the current order takes to prepare.
  float CalculatedCD() const;
  // The instant-finish roll (`instant`) or the perfect-sale roll (`mukemmel`).
  bool Zar(bool instant, bool mukemmel) const;
  // Ends a preparation worth `fiyatnedir` (ten times that for a perfect sale).
  void UrunHazirlandi(double fiyatnedir);
  // Walks to `poz` running.
  void GO(engine::Vec3 poz);
  // Sets the top speed from the run speed, the worn equipment and the employee card.
  void SetRunSpeed();

  void Start() override;
  void Update() override;

 private:
  void SetAnimBool(const char* name, bool value);
  void ShowSlider(bool shown);
  void ShowPriceLabel(bool shown);
  float HedefSQR(engine::Vec3 target) const;
  void FaceY(engine::Vec3 target);
  // The customer of a phase is gone (never in normal play): the employee is free again.
  void Abandon();
  // Heads again for the customer when it is no longer where the employee is heading, or when the
  // employee came to a stop out of its reach.
  void Follow(const insan& customer);
  void TakeOrder(insan& customer);
  void Prepare(insan& customer);
  void Deliver(insan& customer);
};
