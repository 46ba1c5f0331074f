#pragma once

#include <vector>

#include "engine/Engine.h"

class insan;

namespace engine {
class Animator;
class ParticleSystem;
class Slider;
}  // namespace engine

// One cash desk: a short queue of customers on its queue slots, one customer served at a time at
// the service spot for the desk's service time, then paid into the wallet and counted as a sale.
// Child 0 is the queue entrance customers walk to, child 1 the point the served customer faces.
// Desk i is child i of the object tagged "Kasiyerler"; its speed level is saved under
// "upgKasiyer" followed by i.
class KasiyerCalistir : public engine::Component {
 public:
  int upgsayisi = 1;
  // The queue, head first.
  std::vector<engine::Handle<::insan>> insan;
  // The queue slots, slot 0 at the counter.
  std::vector<engine::Handle<engine::Object>> siralar;
  engine::Handle<engine::Object> _siraParent;
  int aktifsira = 0;

  bool dolu = false;
  engine::Handle<::insan> _insan;
  engine::Handle<engine::Object> _beklemealani;
  float cooldowntimer = 0;

  // A level save is pending; seconds since the last upgrade.
  bool saved = false;
  float timesave = 0;

  // Where every served customer first walks to choose a desk (desk 1's is the one used).
  engine::Handle<engine::Object> genelkasabolgesi;

  engine::Handle<engine::Slider> _sliderkasa;
  engine::Handle<engine::ParticleSystem> _casheff;
  engine::Handle<engine::Animator> _anim;
  engine::Handle<engine::Animator> _parentmovementanim;
  engine::Handle<engine::Object> _kasiyerFiyatPool;

  // Queues `customer`, or sends it to seek another desk when the queue is full.
  void BeniKasayaYaz(::insan* customer);
  // After a full queue: seek again, or give up and leave unpaid.
  void BanaBaskaKasaBul(::insan* customer);
  // The current service time in seconds.
  float kacsaniyebekliyorum() const;
  // Walks each queued customer to its slot.
  void SiraKaydir();
  // Shows a payment label of `fiyat`.
  void KasiyerFiyatYansit(double fiyat);
  // Saves the level with the money that paid for it.
  void Saveit();
  // Writes the level key (inside the caller's transaction); no save is pending after it.
  void WriteLevel();

  void Start() override;
  void Update() override;

 private:
  void Serve();
  void Pay(::insan& customer);
  void SetAnims(bool working);
  engine::Vec3 SlotPosition(std::size_t i) const;
};
