/*
 * Takes a rental vehicle through one ride, with Update choosing the step from the flags.
 * AracKiralamaController sets `dolu` and `_kiralayan`, and the vehicle waits for its customer;
 * Board sets `animtrue` and `bindi` and the ride is timed; when the time is up `donuyor` replaces
 * `bindi` and the vehicle heads home. Return gives the vehicle back to the controller and clears
 * the flags for the next customer.
 */
#include "core/AracKiralama.h"

#include "core/AracKiralamaController.h"
#include "core/Eklenti.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"

namespace {

// Squared distances at which the customer boards and the vehicle is back.
constexpr float kBoarding = 2.f;
constexpr float kBack = 1.f;
// The ride's slider keeps facing the shop camera.
constexpr engine::Vec3 kSliderAngles{52, 35, 0};

void ShowSlider(const engine::Handle<engine::Slider>& slider, bool shown) {
  if (!slider) return;
  slider->gameObject()->SetActive(shown);
  if (engine::Object* frame = slider->gameObject()->parent()) frame->SetActive(shown);
}

}  // namespace

void AracKiralama::Awake() {
  engine::Object* station = gameObject()->parent();
  _bagliEklendi = station ? station->GetComponent<Eklenti>() : nullptr;
  ShowSlider(_slider, false);
  if (_slider) {
    engine::Object* frame = _slider->gameObject()->parent();
    (frame ? frame : _slider->gameObject())->transform().set_eulerAngles(kSliderAngles);
  }
  // A helicopter's animator stays enabled and is switched by its "calistir" flag; for other
  // vehicles Board and Return enable and disable the animator itself.
  if (helikopter && _animCar) _animCar->set_enabled(true);
}

float AracKiralama::HedefSQR(engine::Vec3 target) const {
  return (transform().position() - target).sqrMagnitude();
}

void AracKiralama::GO(engine::Vec3 poz) {
  if (!_nav) return;
  _nav->set_isStopped(false);
  _nav->SetDestination(poz);
}

void AracKiralama::Update() {
  if (!dolu) return;
  insan* customer = _kiralayan.get();
  if (!customer) return;
  // Before boarding only the customer's distance matters; a squared distance below 2 is about 1.41
  // units.
  if (!animtrue) {
    if (HedefSQR(customer->transform().position()) < kBoarding) Board(*customer);
    return;
  }
  if (bindi && !donuyor) {
    timer += engine::Time::deltaTime();
    // Read anew each frame, so a changed preparation time also applies to a ride under way.
    // Without a station the ride lasts 0 seconds and the vehicle turns back almost at once.
    const float ride = _bagliEklendi ? _bagliEklendi->Cooldown(false, 0) : 0.f;
    if (_slider) {
      _slider->set_maxValue(ride);
      _slider->set_value(timer);
    }
    if (timer > ride) {
      if (_myparkarea) GO(_myparkarea->transform().position());
      // Board does not reset the timer, so it has to be cleared here for the next ride to start
      // from zero.
      timer = 0;
      donuyor = true;
      bindi = false;
    }
    return;
  }
  if (donuyor && _myparkarea && HedefSQR(_myparkarea->transform().position()) < kBack)
    Return(*customer);
}

void AracKiralama::Board(insan& customer) {
  animtrue = true;
  bindi = true;
  if (helikopter) {
    if (_animCar) _animCar->SetBool("calistir", true);
  } else if (_animCar) {
    _animCar->set_enabled(true);
  }
  if (customer._anim) customer._anim->SetBool("walking", true);
  if (customer.gameObject()->childCount() > 0) customer.gameObject()->GetChild(0)->SetActive(false);
  if (customer._nav) customer._nav->set_isStopped(true);
  ShowSlider(_slider, true);
  if (AracKiralamaController::_cikis) GO(AracKiralamaController::_cikis->transform().position());
}

void AracKiralama::Return(insan& customer) {
  // This call clears `dolu`, which makes Update idle from the next frame on even though
  // `_kiralayan` still names the last customer.
  AracKiralamaController::KiralamaHizmetSonlandir(this);
  if (customer._anim) customer._anim->SetBool("walking", true);
  donuyor = false;
  if (helikopter) {
    if (_animCar) _animCar->SetBool("calistir", false);
  } else if (_animCar) {
    _animCar->set_enabled(false);
  }
  animtrue = false;
  bindi = false;
  if (customer._anim) customer._anim->gameObject()->SetActive(true);
  if (customer._nav) customer._nav->set_isStopped(false);
  ShowSlider(_slider, false);
}
