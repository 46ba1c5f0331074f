/*
 * Carries one unit per Fetch through two phases driven by Update. hazirliyor covers the run to the
 * station and the preparation there, with ugradim marking the arrival between them; goturuyor
 * covers the way back. Prepare hands over to Carry, and Carry reports to OrderArea, which decides
 * whether to call Fetch again. The slider is also the preparation clock, so its value must be back
 * at 0 before the next unit.
 */
#include "core/OrderCalisan.h"

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/OrderArea.h"
#include "core/OrderFormulas.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"

namespace {

// Squared distance at which the employee counts as arrived.
constexpr float kArrived = 0.7f;
// Multiplied by GameManager::vippackorderhizi, so a factor of 2 gives 12.
constexpr float kBaseSpeed = 6;
// The bar's frame faces the shop camera while the unit is prepared.
constexpr engine::Vec3 kBarAngles{52, 0, 0};

}  // namespace

void OrderCalisan::SetBool(const char* name, bool value) {
  if (_anim) _anim->SetBool(name, value);
}

void OrderCalisan::ShowSlider(bool shown) {
  if (!_slider) return;
  _slider->gameObject()->SetActive(shown);
  if (engine::Object* frame = _slider->gameObject()->parent()) frame->SetActive(shown);
}

void OrderCalisan::Go(engine::Vec3 target) {
  if (!_nav) return;
  // Prepare stops the agent on arrival, so it has to be released before it can follow a new
  // destination.
  _nav->set_isStopped(false);
  _nav->SetDestination(target);
}

void OrderCalisan::FaceY(engine::Vec3 target) {
  // Taking its own height for the target keeps the turn level, so the employee does not tilt.
  target.y = transform().position().y;
  // A target at the same place gives no direction to look in, so the old heading stays.
  if ((target - transform().position()).sqrMagnitude() > 1e-6f) transform().LookAt(target);
}

void OrderCalisan::SetSpeed() {
  if (_nav) _nav->set_speed(kBaseSpeed * GameManager::vippackorderhizi);
}

void OrderCalisan::Start() {
  if (!_nav) _nav = GetComponent<engine::NavAgent>();
  SetSpeed();
  ShowSlider(false);
  if (_elimdekiUrun) _elimdekiUrun->SetActive(false);
}

float OrderCalisan::CalculatedCD() const {
  const Eklenti* station = _arananUrun.get();
  // Without a station the time falls back to one second.
  return station ? station->Cooldown(false, GameManager::vippackorderhizi) : 1.f;
}

engine::Object* OrderCalisan::Spot() const {
  const Eklenti* station = _arananUrun.get();
  const std::size_t second = order_formulas::kSpotsNeeded - 1;
  // The size is checked before indexing, so a station with too few spots gives null.
  if (!station || station->BeklemeAlanlari.size() <= second) return nullptr;
  return station->BeklemeAlanlari[second].get();
}

void OrderCalisan::Fetch(Eklenti* station) {
  _arananUrun = station;
  // Cleared so that Prepare runs its arrival step again for this unit.
  ugradim = false;
  if (engine::Object* spot = Spot()) Go(spot->transform().position());
  hazirliyor = true;
  SetBool("kos", true);
}

void OrderCalisan::Rest() {
  hazirliyor = goturuyor = ugradim = false;
  SetBool("kos", false);
  SetBool("islem", false);
  SetBool("tasi", false);
}

void OrderCalisan::BackToPost() {
  // Ending the phases first keeps the next Update from going on with the cancelled run.
  Rest();
  ShowSlider(false);
  if (_slider) _slider->set_value(0);
  if (_elimdekiUrun) _elimdekiUrun->SetActive(false);
  if (!OrderPosition) return;
  const engine::Vec3 post = OrderPosition->transform().position();
  transform().set_position(post);
  if (_nav) {
    // The agent is moved along with the object, and its destination is replaced so that it does
    // not head back to the station.
    _nav->Warp(post);
    _nav->SetDestination(post);
  }
}

void OrderCalisan::Update() {
  // Prepare may set goturuyor as it finishes, in which case Carry already runs in the same update.
  if (hazirliyor) Prepare();
  if (goturuyor) Carry();
}

void OrderCalisan::Prepare() {
  engine::Object* spot = Spot();
  if (!spot) return;
  if (!ugradim) {
    // Both sides are squared: 0.7 means about 0.84 units of distance.
    if ((transform().position() - spot->transform().position()).sqrMagnitude() >= kArrived) return;
    if (_nav) _nav->set_isStopped(true);
    ShowSlider(true);
    SetBool("kos", false);
    SetBool("islem", true);
    // From now on the arrival step is skipped and each update only advances the clock.
    ugradim = true;
  }
  if (!_slider) return;
  // The length is read anew on each update, so a changed cooldown applies to the unit in progress.
  _slider->set_maxValue(CalculatedCD());
  _slider->set_value(_slider->value() + engine::Time::deltaTime());
  if (engine::Object* frame = _slider->gameObject()->parent())
    frame->transform().set_eulerAngles(kBarAngles);
  if (engine::Object* counter = spot->parent()) FaceY(counter->transform().position());
  if (_slider->value() < _slider->maxValue()) return;
  // Refreshes the speed for the way back, in case the factor changed since the last time.
  SetSpeed();
  _slider->set_value(0);
  ShowSlider(false);
  hazirliyor = false;
  ugradim = false;
  goturuyor = true;
  SetBool("islem", false);
  if (OrderPosition) Go(OrderPosition->transform().position());
  if (_elimdekiUrun) _elimdekiUrun->SetActive(true);
  SetBool("tasi", true);
  SetBool("kos", false);
}

void OrderCalisan::Carry() {
  if (!OrderPosition) return;
  if ((transform().position() - OrderPosition->transform().position()).sqrMagnitude() >= kArrived)
    return;
  SetBool("tasi", false);
  // Cleared before the report, so one carried unit is counted once.
  goturuyor = false;
  if (_elimdekiUrun) _elimdekiUrun->SetActive(false);
  // This frees the employee in OrderArea, whose Update then sends it for the next unit or lets it
  // rest.
  if (_orders) _orders->CalisanEklemeYapti();
}
