#include "core/Araba.h"

#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/ParkyeriController.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"

namespace {

// Squared distances at which the car counts as arrived.
constexpr float kAtSpot = 0.5f;
constexpr float kAtExit = 1.f;
// A driving car tests its arrival once a second.
constexpr float kTestSeconds = 1.f;
// The spot a car stops at is this child of its place.
constexpr int kSpotChild = 3;

}  // namespace

engine::Object* Araba::Spot() const {
  engine::Object* bought = _parkyerim.get();
  engine::Object* place = bought ? bought->parent() : nullptr;
  return place && place->childCount() > kSpotChild ? place->GetChild(kSpotChild) : nullptr;
}

void Araba::ShowBody(bool shown) {
  if (_anim) _anim->gameObject()->SetActive(shown);
}

float Araba::HedefSQR(engine::Vec3 hedefPoz) const {
  return (transform().position() - hedefPoz).sqrMagnitude();
}

void Araba::GO(engine::Vec3 poz) {
  if (_nav) _nav->SetDestination(poz);
}

void Araba::OnEnable() {
  if (!_anim && gameObject()->childCount() > 0)
    _anim = gameObject()->GetChild(0)->GetComponent<engine::Animator>();
  gidiyorum = true;
  parkettim = false;
  donuyorum = false;
  timer = 0;
  if (engine::Object* spot = Spot()) GO(spot->transform().position());
  if (_anim) _anim->set_enabled(true);
  if (_nav) {
    _nav->set_enabled(true);
    _nav->set_isStopped(false);
    _nav->set_speed(GameManager::Kart_AracHizlandirma * kSpeed);
  }
  engine::Object* place = _parkyerim ? _parkyerim->parent() : nullptr;
  if (place && place->GetSiblingIndex() > kLastOpenAirPlace) iceriyegiriyor = true;
}

void Araba::Update() {
  if (!gidiyorum && !donuyorum) return;
  timer += engine::Time::deltaTime();
  if (timer <= kTestSeconds) return;
  timer = 0;
  engine::Object* spot = Spot();
  if (gidiyorum && spot && HedefSQR(spot->transform().position()) < kAtSpot) {
    parkettim = true;
    // A parked car leaves the traffic until its customer is back: nothing drives into it
    // (vehicles pass through each other), and the road's crowd has one car fewer to move.
    if (_nav) {
      _nav->set_isStopped(true);
      _nav->set_enabled(false);
    }
    // It stands in its bay the way the spot faces, not the way it drove in.
    transform().set_rotation(spot->transform().rotation());
    if (_musteriHizmetleri) _musteriHizmetleri->BUL(transform().position(), gameObject());
    gidiyorum = false;
    if (_anim) _anim->set_enabled(false);
    if (iceriyegiriyor) ShowBody(false);
  } else if (donuyorum && _cikisNoktasi &&
             HedefSQR(_cikisNoktasi->transform().position()) < kAtExit) {
    gidiyorum = parkettim = donuyorum = false;
    ParkyeriController::carADD(gameObject());
    gameObject()->SetActive(false);
  }
}

void Araba::ArabayaBindim() {
  ParkyeriController::parkyeriADD(_parkyerim.get());
  donuyorum = true;
  if (_nav) {
    _nav->set_enabled(true);
    _nav->set_isStopped(false);
  }
  if (_cikisNoktasi) GO(_cikisNoktasi->transform().position());
  if (_anim) _anim->set_enabled(true);
  if (iceriyegiriyor) {
    ShowBody(true);
    iceriyegiriyor = false;
  }
}
