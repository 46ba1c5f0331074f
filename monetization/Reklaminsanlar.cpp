/*
 * Runs the advert bus from arrival to departure. The reward shows the bus and plays its arrival,
 * the animation's events reset the count and start the unloading, and a coroutine then takes
 * customers from the pool one by one.
 */
#include "monetization/Reklaminsanlar.h"

#include "core/MusteriHizmetleri.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"

void Reklaminsanlar::Start() {
  StartCoroutine(BindStop());
}

engine::Routine Reklaminsanlar::BindStop() {
  co_await engine::WaitSeconds(2);
  _durakpos = engine::Find("OtobusParkPos");
}

void Reklaminsanlar::Reklamizlendi() {
  if (boxpos) boxpos->SetActive(true);
  if (_anim) _anim->Play(kArrivalState);
}

void Reklaminsanlar::PlaySmoke() {
  if (_smoke) _smoke->Play();
  // Unload leaves the count at kCustomers, so without this reset a second bus would let nobody
  // off.
  loopCount = 0;
}

void Reklaminsanlar::Loopit() {
  StartCoroutine(Unload());
}

engine::Routine Reklaminsanlar::Unload() {
  while (loopCount < kCustomers) {
    co_await engine::WaitSeconds(0.4);
    OTOBUSBUL();
    ++loopCount;
  }
  co_await engine::WaitSeconds(2);
  if (boxpos) boxpos->SetActive(false);
}

void Reklaminsanlar::OTOBUSBUL() {
  if (!_hizmetler || !boxpos) return;
  engine::Vec3 at = boxpos->transform().position();
  // Customers get off at height 0 whatever the bus's own height.
  at.y = 0;
  const engine::Vec3 stop = _durakpos ? _durakpos->transform().position() : at;
  _hizmetler->OTOBUSBUL(at, stop);
}
