/*
 * Runs a bus through its round as a state machine in Update: geliyor while it drives in, cikiyor
 * from arrival until it reaches the exit, neither while it is away. Spawn runs beside it as a
 * coroutine and reports through readytogo that the customers are off. timerOtobus grows during the
 * time away, not while the bus drives or stands.
 */
#include "core/Otobus.h"

#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/ShopFloorFormulas.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"

namespace {

// Squared distance at which the bus counts as arrived.
constexpr float kArrived = 2.f;
// The bus waits at least this long at the stop.
constexpr float kLeastAtStop = 4.f;

}  // namespace

float Otobus::HedefSQR(engine::Vec3 hedefPoz) const {
  if (!_nav) return 0;
  return (_nav->transform().position() - hedefPoz).sqrMagnitude();
}

void Otobus::GO(const engine::Handle<engine::Object>& target) {
  if (_nav && target) _nav->SetDestination(target->transform().position());
}

void Otobus::Update() {
  const float dt = engine::Time::deltaTime();
  if (geliyor) {
    if (_duraknoktasi && HedefSQR(_duraknoktasi->transform().position()) < kArrived) {
      StartCoroutine(Spawn());
      if (_otobusanim) _otobusanim->set_enabled(false);
      cikiyor = true;
      bekledi = false;
      geliyor = false;
    }
  } else if (cikiyor) {
    if (!bekledi) {
      otobusduraktakisure += dt;
      // Nine customers at 0.8 s take about 7.2 s, so readytogo normally decides the departure and
      // the 4 s are a lower bound.
      if (otobusduraktakisure > kLeastAtStop && readytogo) {
        if (_otobusanim) _otobusanim->set_enabled(true);
        otobusduraktakisure = 0;
        GO(_cikisnoktasi);
        // Stops the timer and keeps the departure from being ordered again on each frame of the
        // drive out.
        bekledi = true;
      }
    }
    if (_cikisnoktasi && HedefSQR(_cikisnoktasi->transform().position()) < kArrived) {
      cikiyor = false;
      if (_nav) _nav->gameObject()->SetActive(false);
      timerOtobus += dt;
    }
  } else {
    timerOtobus += dt;
  }
  const float interval = shop_floor_formulas::BusInterval(GameManager::OtobusGelmeSaniyesi,
                                                          GameManager::Kart_OtobusSuresiArtisi);
  if (timerOtobus > interval && !MusteriHizmetleri::Urunler.empty() && _nav) {
    engine::Object* bus = _nav->gameObject();
    // The bus is moved while still hidden, so it does not appear at the exit first.
    if (_spawnnoktasi) bus->transform().set_position(_spawnnoktasi->transform().position());
    bus->SetActive(true);
    GO(_duraknoktasi);
    // Cleared for the new round; a value left true would let the bus leave after 4 s with
    // customers still aboard.
    readytogo = false;
    geliyor = true;
    timerOtobus = 0;
  }
}

engine::Routine Otobus::Spawn() {
  for (int i = 0; i < kCustomers; ++i) {
    if (_hizmetler && _insanspawnnoktasi)
      _hizmetler->OTOBUSBUL(_insanspawnnoktasi->transform().position());
    co_await engine::WaitSeconds(kCustomerSeconds);
  }
  readytogo = true;
}
