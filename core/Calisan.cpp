/*
 * Steps one employee through an order: taking it, preparing the product and delivering it, with
 * one flag for the current phase. The dispatcher takes the employee off the free list, sets aliyor
 * and names the customer; Update then runs the phase each frame until Deliver, Abandon or a
 * refused order puts the employee back on the list. The flag ugradim marks arrival at the current
 * target and must be false when the next phase begins. Taking and preparing share one slider as
 * their clock, so each sets its own maximum and leaves the value at zero when it completes.
 */
#include "core/Calisan.h"

#include "core/AracKiralamaController.h"
#include "core/CalisanManager.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/MusteriHizmetleri.h"
#include "core/ShopFloorFormulas.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "core/TipSpawner.h"
#include "core/insan.h"
#include "core/insanUrunUi.h"
#include "engine/math/Saturate.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Shape.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"

namespace sff = shop_floor_formulas;

namespace {

// Squared distances at which an employee counts as arrived.
constexpr float kAtCustomer = 1.0f;
constexpr float kAtSpot = 1.0f;
// Also squared, so the product changes hands within about 1.22 units, a little farther than the 1
// unit needed to take the order.
constexpr float kHandOver = 1.5f;
// A customer who has moved this far (squared) from where its employee is heading is followed.
constexpr float kFollowSqr = 0.25f;
constexpr float kTakeOrderSeconds = 0.5f;
// Added to the slider's progress after a winning instant roll, so a preparation shorter than 1000
// seconds ends at its next step.
constexpr float kInstantFinish = 1000.f;
constexpr int kPerfectFactor = 10;
// The tip is the product's value divided by a whole number from 7 to 19.
constexpr int kTipDivisorMin = 7;
// Range leaves out its upper bound for whole numbers, so 19 is the largest divisor: a sale of 190
// tips between 10 and about 27.14.
constexpr int kTipDivisorEnd = 20;
// The frames of the slider and the price label keep facing the shop camera.
constexpr engine::Vec3 kLabelAngles{52, 35, 0};
constexpr engine::Vec3 kOrderSliderAngles{52, 0, 0};

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void SetBool(const engine::Handle<engine::Animator>& anim, const char* name, bool value) {
  if (anim) anim->SetBool(name, value);
}

engine::Object* ParentOf(const engine::Component* c) {
  return c ? c->gameObject()->parent() : nullptr;
}

// The carried-product slot takes the look of the box the employee brought.
void CopyLook(const engine::Object& from, engine::Object& to) {
  const auto* look = from.GetComponent<engine::Shape>();
  // A source without a shape leaves the slot's present look untouched.
  if (!look) return;
  auto* shape = to.GetComponent<engine::Shape>();
  if (!shape) shape = to.AddComponent<engine::Shape>();
  shape->kind = look->kind;
  shape->size = look->size;
  shape->color = look->color;
  shape->center = look->center;
  shape->icon = look->icon;
}

}  // namespace

void Calisan::SetAnimBool(const char* name, bool value) {
  SetBool(_anim, name, value);
}

void Calisan::ShowSlider(bool shown) {
  if (!_slider) return;
  _slider->gameObject()->SetActive(shown);
  if (engine::Object* frame = ParentOf(_slider.get())) frame->SetActive(shown);
}

// The flag also makes Update turn the label's frame every frame for as long as the label is shown.
void Calisan::ShowPriceLabel(bool shown) {
  urunfiyatdondur = shown;
  if (engine::Object* frame = ParentOf(_fiyat.get())) frame->SetActive(shown);
}

// The result is squared and includes the height difference; compare it only with squared
// thresholds.
float Calisan::HedefSQR(engine::Vec3 target) const {
  return (transform().position() - target).sqrMagnitude();
}

// Levelling the target to the employee's own height keeps the turn about the vertical axis. A
// target at practically the same spot is skipped because it gives no direction to look in.
void Calisan::FaceY(engine::Vec3 target) {
  target.y = transform().position().y;
  if ((target - transform().position()).sqrMagnitude() > 1e-6f) transform().LookAt(target);
}

void Calisan::GO(engine::Vec3 poz) {
  if (!_nav) return;
  _nav->set_isStopped(false);
  _nav->SetDestination(poz);
}

// Called at the start and after each order is taken, so a changed bonus reaches a working employee
// with its next order.
void Calisan::SetRunSpeed() {
  if (!_nav) return;
  _nav->set_speed(sff::EmployeeRunSpeed(GameManager::CalisanKosuHizi,
                                        GameManager::Ozellik_TumCalisanlarKosuHiziYuzdesi(),
                                        GameManager::Kart_CalisanHiziYuzdesi));
}

void Calisan::Start() {
  if (!_nav) _nav = GetComponent<engine::NavAgent>();
  CalisanManager::ADD(this);
  const int slot = gameObject()->GetSiblingIndex();
  if (slot == 0) {
    // Kur writes the save key, so the Exists check below finds it and slot 0 counts as hired even
    // on a new save.
    Kur();
    manager = true;
  }
  kurulu = engine::SaveFile().Exists("CalisanAcik" + std::to_string(slot));
  if (gameObject()->childCount() >= 2) {
    gameObject()->GetChild(0)->SetActive(kurulu);
    gameObject()->GetChild(1)->SetActive(!kurulu);
  }
  ShowSlider(false);
  SetRunSpeed();
}

void Calisan::Kur() {
  if (kurulu) return;
  engine::SaveFile().Set("CalisanAcik" + std::to_string(gameObject()->GetSiblingIndex()), 1);
  kurulu = true;
  if (gameObject()->childCount() >= 2) {
    gameObject()->GetChild(1)->SetActive(false);
    gameObject()->GetChild(0)->SetActive(true);
  }
}

// A rental, or an order whose station is gone, takes one second. Otherwise the manager and the
// other employees draw on separate speed bonuses. Prepare asks again every frame, so a bonus that
// changes midway moves the end of the running preparation.
float Calisan::CalculatedCD() const {
  const Eklenti* station = _siparisAldigimUrunforLog.get();
  if (!station) return 1.f;
  if (station->Kiralama) return 1.f;
  const float bonus = manager ? GameManager::Ozellik_ManagerWorkingSpeedYuzdesi()
                              : GameManager::Ozellik_TumCalisanlarWorkingSpeedYuzdesi();
  return station->Cooldown(manager, bonus);
}

// The instant roll wins if both arguments are set, and with neither the chance is 0. The draw is a
// whole number from 1 to 99.
bool Calisan::Zar(bool instant, bool mukemmel) const {
  float chance = 0;
  if (instant) {
    chance = manager ? GameManager::Ozellik_ManagerTekSeferdeisTamamlamaYuzdesi()
                     : GameManager::Ozellik_TumCalisanlarTekSeferdeisTamamlamaYuzdesi();
  } else if (mukemmel) {
    chance = GameManager::Ozellik_MukemmelYemekYapimYuzdesi();
  }
  return sff::RollSucceeds(chance, engine::Random::Range(1, 100));
}

void Calisan::UrunHazirlandi(double fiyatnedir) {
  if (Zar(false, true)) {
    Show(_MukkemelEffect, true);
    // The raised price is what Deliver later bills and bases the tip on: a product worth 50 is
    // billed at 500, and a divisor of 10 then tips 50 instead of 5.
    fiyatnedir *= kPerfectFactor;
  }
  Show(_UrunObjesi, true);
  UrununFiyati = fiyatnedir;
  if (_fiyat) _fiyat->text = MoneyText(fiyatnedir);
  ShowPriceLabel(true);
  // The box carried is one of the station's, drawn anew for each sale; its look comes from the
  // product object's child of that name.
  const Eklenti* station = _siparisAldigimUrunforLog.get();
  if (!_UrunObjesi || !station || station->kutular.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(station->kutular.size()));
  const std::string& box = station->kutular[static_cast<std::size_t>(pick)];
  for (int i = 0; i < _UrunObjesi->childCount(); ++i) {
    engine::Object* look = _UrunObjesi->GetChild(i);
    // Only the child named like the drawn box stays active; Deliver relies on this to find the
    // look to copy.
    look->SetActive(look->name() == box);
  }
}

void Calisan::Abandon() {
  aliyor = hazirliyor = goturuyor = ugradim = false;
  extravalue = 0;
  ShowSlider(false);
  ShowPriceLabel(false);
  Show(_UrunObjesi, false);
  _siparisiAldigim.reset();
  // ADD skips an employee already on the list, so this cannot enter it twice.
  CalisanManager::ADD(this);
}

void Calisan::Update() {
  const bool working = aliyor || hazirliyor || goturuyor;
  if (urunfiyatdondur) {
    if (engine::Object* frame = ParentOf(_fiyat.get()))
      frame->transform().set_eulerAngles(kLabelAngles);
  }
  if (working) {
    insan* customer = _siparisiAldigim.get();
    if (!customer) {
      Abandon();
      return;
    }
    // These are separate tests rather than a chain: a phase that completes sets the next flag, and
    // the next phase gets its first step in the same frame.
    if (aliyor) TakeOrder(*customer);
    if (hazirliyor) Prepare(*customer);
    if (goturuyor) Deliver(*customer);
    return;
  }
  // The dispatcher clears idle with each order, so the run pose that Deliver leaves on is switched
  // off once, on the first frame without work.
  if (!idle && kurulu) {
    idle = true;
    SetAnimBool("kos", false);
  }
}

void Calisan::Follow(const insan& customer) {
  const engine::Vec3 at = customer.transform().position();
  // An employee that halted by the customer and then came to a stop out of reach (it ran past,
  // or was pushed aside) sets out again.
  if (_nav && (_nav->isStopped() || (_nav->destination() - at).sqrMagnitude() > kFollowSqr)) GO(at);
}

void Calisan::TakeOrder(insan& customer) {
  if (HedefSQR(customer.transform().position()) >= kAtCustomer) {
    // Out of reach: the customer was pushed aside by the crowd after the employee set out, or
    // before it came to a halt. The employee goes to where it stands now.
    if (ugradim) {
      // Arrival has to be repeated, but the slider keeps its value, so the time already spent on
      // the order still counts.
      ugradim = false;
      ShowSlider(false);
    }
    Follow(customer);
    return;
  }
  if (!ugradim) {
    if (_nav) _nav->set_isStopped(true);
    customer.Calisaniletisim(gameObject());
    ShowSlider(true);
    SetBool(customer._anim, "dusunuyorum", false);
    SetBool(customer._anim, "walking", false);
    SetBool(customer._anim, "bekliyor", false);
    SetAnimBool("kos", false);
    ugradim = true;
  }
  if (!_slider) return;
  // Set on every step because Prepare uses the same slider with a different maximum.
  _slider->set_maxValue(kTakeOrderSeconds);
  _slider->set_value(_slider->value() + engine::Time::deltaTime());
  FaceY(customer.transform().position());
  if (engine::Object* frame = ParentOf(_slider.get()))
    frame->transform().set_eulerAngles(kOrderSliderAngles);
  if (_slider->value() < _slider->maxValue()) return;
  _slider->set_value(0);
  aliyor = false;
  // Shown before the hand-off because GonderYeniBeni hides it again when it refuses the order.
  Show(customer._siparisim, true);
  // Either sets hazirliyor with a station and a spot, or frees the employee and clears its
  // customer. The phase flag is dropped first so that two phases are never set together.
  CalisanManager::GonderYeniBeni(&customer, this);
  // A released customer (the order could not be prepared) shows no balloon.
  if (hazirliyor && customer._urunui) customer._urunui->UrunBalon();
  SetRunSpeed();
  // Without this, Prepare would take the employee as already standing at the spot and start the
  // clock during the walk.
  ugradim = false;
  ShowSlider(false);
}

void Calisan::Prepare(insan& customer) {
  engine::Object* spot = _urunPoz.get();
  Eklenti* station = _siparisAldigimUrunforLog.get();
  // The spot or the station may have gone since the order was accepted; the employee then drops
  // the order.
  if (!spot || !station) {
    Abandon();
    return;
  }
  if (!ugradim) {
    if (HedefSQR(spot->transform().position()) >= kAtSpot) return;
    if (_nav) _nav->set_isStopped(true);
    ShowSlider(true);
    // Rolled once, on arrival. A roll on every frame would make an instant finish far likelier
    // than its chance.
    if (Zar(true, false)) extravalue = kInstantFinish;
    SetAnimBool("islem", true);
    SetAnimBool("kos", false);
    ugradim = true;
    return;
  }
  if (!_slider) return;
  _slider->set_maxValue(CalculatedCD());
  _slider->set_value(_slider->value() + engine::Time::deltaTime() + extravalue);
  if (engine::Object* frame = ParentOf(_slider.get()))
    frame->transform().set_eulerAngles(kLabelAngles);
  // The spot's parent is what the employee turns to while working.
  if (engine::Object* counter = spot->parent()) FaceY(counter->transform().position());
  if (_slider->value() < _slider->maxValue()) return;
  if (_nav) _nav->set_isStopped(false);
  // Must come before the delivery starts, since it fixes the price and the box that Deliver uses.
  UrunHazirlandi(station->KazandirdigiPara(true));
  _slider->set_value(0);
  hazirliyor = false;
  goturuyor = true;
  GO(customer.transform().position());
  // Deliver takes the customer out again with the matching DELETE.
  MusteriHizmetleri::SiparisTamamlananADD(&customer);
  ugradim = false;
  // Left in place, the bonus would finish the next order's preparation at once too.
  extravalue = 0;
  ShowSlider(false);
  SetAnimBool("islem", false);
  SetAnimBool("tasi", true);
}

void Calisan::Deliver(insan& customer) {
  if (HedefSQR(customer.transform().position()) >= kHandOver) {
    Follow(customer);
    return;
  }
  Eklenti* station = _siparisAldigimUrunforLog.get();
  FaceY(customer.transform().position());
  customer.LookAtY(transform().position());
  ShowPriceLabel(false);
  Show(_UrunObjesi, false);
  // The wanted count drops only if the customer still wants this station's product.
  if (station && station == customer._istedigimUrun.get()) --customer._istedigimUrunSayisi;
  // Draws 0 to 9, so 6, 7, 8 and 9 trigger it: four times in ten.
  if (engine::Random::Range(0, 10) >= 6) customer.FaceVer(true);
  const bool rental = station && station->Kiralama;
  if (!rental) {
    customer.Kacparaborcumvar = engine::Saturated(customer.Kacparaborcumvar + UrununFiyati);
    SetBool(customer._anim, "carry", true);
    engine::Object* slots = customer._UrunMesh.get();
    // The count of products received is also the index of the next slot. Once the slots are used
    // up, further products are still billed and counted, just not shown.
    if (slots && customer.KacFarkliUrunAldim < slots->childCount()) {
      engine::Object* slot = slots->GetChild(customer.KacFarkliUrunAldim);
      if (_UrunObjesi) {
        for (int i = 0; i < _UrunObjesi->childCount(); ++i) {
          // The product object was hidden above, but activeSelf ignores the parent's state, so the
          // chosen box is still found.
          if (_UrunObjesi->GetChild(i)->activeSelf()) CopyLook(*_UrunObjesi->GetChild(i), *slot);
        }
      }
      slot->SetActive(true);
    }
    ++customer.KacFarkliUrunAldim;
  }
  SetAnimBool("tasi", false);
  SetAnimBool("kos", true);
  Show(_MukkemelEffect, false);
  if (_nav) _nav->set_isStopped(false);
  if (SoundManager::instance)
    SoundManager::instance->SahneSounds(transform().position(), {SoundManager::_coin});
  if (customer._nav) customer._nav->set_isStopped(false);
  MusteriHizmetleri::SiparisTamamlananDELETE(&customer);
  Show(customer._siparisim, false);
  if (rental) {
    // A rental is paid when handed over and gives no tip.
    AracKiralamaController::KiralamaHizmetVer(&customer);
    GameManager::AddMoney(UrununFiyati);
    if (SoundManager::instance)
      SoundManager::instance->SahneSounds(transform().position(), {SoundManager::_kasiyer});
  } else {
    customer.kasagenelgidiyorum = true;
    if (KasiyerCalistir* first = GameManager::kasiyerler[0].get(); first && first->genelkasabolgesi)
      customer.GO(first->genelkasabolgesi->transform().position());
    const int divisor = engine::Random::Range(kTipDivisorMin, kTipDivisorEnd);
    // Paid on top of the bill, which stays whole: a sale of 100 with divisor 8 adds 12.5 to the
    // wallet now and leaves 100 to pay.
    const double tip = UrununFiyati / divisor;
    GameManager::AddMoney(tip);
    TipSpawner::MesajVer(customer.transform().position(), tip);
  }
  if (_paraEffBireysel) {
    _paraEffBireysel->gameObject()->SetActive(true);
    _paraEffBireysel->Play();
  }
  goturuyor = false;
  _siparisiAldigim.reset();
  ++CalisanManager::HizmetEdilenMusteriSayisi;
  // Comes last, once the phase flag and the customer are cleared, so the dispatcher finds the
  // employee ready for a new order.
  CalisanManager::ADD(this);
}
