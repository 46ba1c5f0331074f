/*
 * Drives a customer as a set of flags that Road polls each frame. Enabling the object starts
 * Dogus, which after a short wait sends the customer to the entrance and picks a product; Road
 * then moves it from dogdum to bakiyorum and dusunuyorum and alternates those two until
 * calisanGeliyor halts the browsing. The desk flags and CikisaGit lead on to gidiyorum and finally
 * BeniKapat, which resets the flags for the next use. The checks are separate ifs, so a flag left
 * raised keeps its stage running.
 */
#include "core/insan.h"

#include <algorithm>

#include "core/Araba.h"
#include "core/AracKiralamaController.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/MusteriHizmetleri.h"
#include "core/TextSpawner.h"
#include "core/insanUrunUi.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "monetization/Promosyon.h"

namespace {

// Squared distances at which the customer counts as arrived.
constexpr float kAtEntrance = 3.f;
// Being squared, 0.4 means within about 0.63 units and the 8 of kAtExit within about 2.83; compare
// these only with HedefSQR.
constexpr float kAtSpot = 0.4f;
constexpr float kAtExit = 8.f;
constexpr float kAtBusStop = 0.5f;
constexpr float kAtCar = 1.f;
constexpr float kAtDeskEntrance = 3.f;
constexpr float kAtCashArea = 5.f;
constexpr float kLookSeconds = 3.f;
constexpr int kAngryFromLook = 5;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void HideChildren(const engine::Handle<engine::Object>& parent, int count) {
  if (!parent) return;
  for (int i = 0; i < count && i < parent->childCount(); ++i)
    parent->GetChild(i)->SetActive(false);
}

}  // namespace

void insan::SetAnimBool(const char* name, bool value) {
  if (_anim) _anim->SetBool(name, value);
}

float insan::HedefSQR(engine::Vec3 hedefPoz) const {
  return (transform().position() - hedefPoz).sqrMagnitude();
}

// Does not lift a stop on the agent: Road clears isStopped itself before it sends a thinking
// customer on.
void insan::GO(engine::Vec3 poz) {
  if (_nav) _nav->SetDestination(poz);
  SetAnimBool("walking", true);
  SetAnimBool("bekliyor", false);
}

void insan::LookAtY(engine::Vec3 target) {
  target.y = 0;
  transform().LookAt(target);
}

void insan::Calisaniletisim(engine::Object* _pos) {
  if (_pos) LookAtY(_pos->transform().position());
  if (_siparisim) _siparisim->transform().set_eulerAngles({0, 215, 0});
}

void insan::FaceVer(bool gul) {
  if (!_facesSmiles) return;
  _facesSmiles->SetActive(true);
  if (_facesSmiles->childCount() >= 2) {
    _facesSmiles->GetChild(0)->SetActive(gul);
    _facesSmiles->GetChild(1)->SetActive(!gul);
  }
}

// Road waits for kasadaisimbitti to steer from the exit to the car or bus stop. Clearing the debt
// also lets FindMeUrun offer a rental again.
void insan::CikisaGit() {
  kasadaisimbitti = true;
  if (MusteriHizmetleri::exitPos) GO(MusteriHizmetleri::exitPos->transform().position());
  Kacparaborcumvar = 0;
}

void insan::EliniTemizle() {
  HideChildren(_UrunMesh, 3);
  SetAnimBool("carry", false);
}

// otobustengeldim is cleared here, so whoever reuses the customer for the bus must set it again
// before activation, because OnEnable reads it.
void insan::BeniKapat() {
  dusunuyorum = false;
  dusunceTimer = 0;
  kasayageldim = gidiyorum = bakiyorum = calisanGeliyor = false;
  kasayagidiyorum = otobustengeldim = kasadaisimbitti = kasagenelgidiyorum = kiraladim = false;
  dogdum = true;
  kasaaradimkackere = 0;
  KacFarkliUrunAldim = 0;
  HideChildren(_UrunMesh, 3);
  MusteriHizmetleri::insanADD(gameObject());
  gameObject()->SetActive(false);
}

// Unlike BeniKapat, this keeps otobustengeldim and the carried products and does not hand the
// customer to insanADD.
void insan::OtobuseGeriBindim() {
  dusunuyorum = bakiyorum = calisanGeliyor = false;
  kasagenelgidiyorum = kasayagidiyorum = kasayageldim = kasadaisimbitti = gidiyorum = false;
  kiraladim = false;
  dogdum = true;
  gameObject()->SetActive(false);
}

// Speeds are cut to whole numbers first, so anything below 1 counts as standing, and z wins over
// x. A velocity of (3.2, 0, 0.6) gives x = 1, z = 0 and a yaw of -90; (3, 0, -1.5) gives z = -1
// and a yaw of 0.
void insan::RotateSharp() {
  if (!_nav || gameObject()->childCount() == 0) return;
  const engine::Vec3 v = _nav->velocity();
  auto sign = [](float f) { return std::clamp(static_cast<int>(f), -1, 1); };
  const int x = sign(v.x), y = sign(v.y), z = sign(v.z);
  float yaw = 180;
  if ((x == 0 && y == 0 && z == 0) || z == -1)
    yaw = 0;
  else if (z == 0)
    yaw = x == 1 ? -90.f : 90.f;
  gameObject()->GetChild(0)->transform().set_localEulerAngles({0, yaw, 0});
}

void insan::OnEnable() {
  dogdum = true;
  bakinmaseferi = 0;
  if (!otobustengeldim) TextSpawner::MesajVer(this, false, 4);
  if (_nav) _nav->set_speed(GameManager::Kart_MusteriHiziYuzdesi * kWalkSpeed);
  SetAnimBool("carry", false);
  StartCoroutine(Dogus());
}

void insan::Start() {
  _urunui = GetComponent<insanUrunUi>();
  _nav = GetComponent<engine::NavAgent>();
  if (gameObject()->childCount() > 0)
    _anim = gameObject()->GetChild(0)->GetComponent<engine::Animator>();
  // Repeated from OnEnable because the agent is only fetched here; an OnEnable that ran without it
  // could not set the speed.
  if (_nav) _nav->set_speed(GameManager::Kart_MusteriHiziYuzdesi * kWalkSpeed);
  if (sapkalar && sapkalar->childCount() > 0)
    sapkalar->GetChild(engine::Random::Range(0, sapkalar->childCount()))->SetActive(true);
  // The upper bound of Range is exclusive, so a is 1 to 7 and b is 1 to 4: a = 3, b = 2 gives the
  // offset (0.43, 0.5).
  const int a = engine::Random::Range(1, 8);
  const int b = engine::Random::Range(1, 5);
  skinOffset = {a / 7.f, b * 0.25f};
}

engine::Routine insan::Dogus() {
  dogdum = true;
  Show(_paraEffect, false);
  co_await engine::WaitSeconds(0.5);
  if (!MusteriHizmetleri::startPos) {
    engine::Log::Error(DebugName() + ": the shop has no entrance");
    co_return;
  }
  GO(MusteriHizmetleri::startPos->transform().position());
  UrunBul();
}

// Leaves dogdum alone, so Road can call this again at the entrance until a station with a waiting
// spot comes up.
void insan::UrunBul() {
  kasayageldim = gidiyorum = bakiyorum = calisanGeliyor = kasayagidiyorum = dusunuyorum = false;
  dusunceTimer = 0;
  // r is 0 to 9, so while a promotion runs, six of the ten values (4 to 9) go for the promoted
  // product.
  const int r = engine::Random::Range(0, 10);
  if (GameManager::PromosyonluUrunNumarasi >= 0 && r > 3) {
    // The promoted product is found by its station number; while that station is not among the
    // built products (the save names a station that is not built here), the choice is a normal one.
    const auto& list = MusteriHizmetleri::Urunler;
    auto it = std::find_if(list.begin(), list.end(), [](const engine::Handle<Eklenti>& e) {
      return e && e->EklentiNumarasi == Promosyon::PromosyonluUrunKendiNumarasi;
    });
    if (it != list.end())
      _istedigimUrun = *it;
    else
      FindMeUrun();
  } else {
    FindMeUrun();
  }
  _istedigimUrunSayisi = 1;
  _istedigimUrunSayisi1ilgileniliyor = 1;
}

void insan::FindMeUrun() {
  auto& free = AracKiralamaController::araclar;
  // A rental needs a free vehicle, no debt and a draw above 4 from 2 to 9, which is five of eight
  // values.
  if (!free.empty() && Kacparaborcumvar == 0 && engine::Random::Range(2, 10) > 4) {
    engine::Handle<AracKiralama> arac =
        free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    // free refers to the shared list, so arac is a copy taken beforehand and does not depend on
    // what happens to that list. If the handle is empty, the choice falls through to the normal
    // stations.
    AracKiralamaController::AracDELETE(arac.get());
    if (arac) {
      _kiraladigimArac = arac;
      _istedigimUrun = arac->_bagliEklendi;
      return;
    }
  }
  const auto& list = MusteriHizmetleri::Urunler;
  // With nothing built there is no wanted station; RandomSpot then returns null and Road asks
  // again on each frame spent at the entrance.
  if (list.empty()) {
    _istedigimUrun.reset();
    return;
  }
  _istedigimUrun =
      list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

engine::Object* insan::RandomSpot() {
  Eklenti* station = _istedigimUrun.get();
  if (!station || station->BeklemeAlanlari.empty()) return nullptr;
  const auto& spots = station->BeklemeAlanlari;
  return spots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spots.size())))]
      .get();
}

void insan::Update() {
  Road();
  const float dt = engine::Time::deltaTime();
  if (lookatsmooth) {
    engine::Vec3 to = lookatsmoothV3 - transform().position();
    to.y = 0;
    // A target directly above or below leaves no direction to turn to, so the turn is skipped
    // while the timer still runs.
    if (to.sqrMagnitude() > 1e-6f) {
      // Each frame closes a share of the remaining angle: at 60 frames per second about 0.067,
      // which covers roughly 94% of the turn in the 0.7 s allowed.
      transform().set_rotation(
          engine::Quat::Slerp(transform().rotation(), engine::Quat::LookRotation(to), dt * 4.f));
    }
    lookattimer += dt;
    if (lookattimer > 0.7f) {
      lookatsmooth = false;
      lookattimer = 0;
    }
  }
  // At the desk the animation follows the measured speed, overriding what GO set, so the legs stop
  // when the customer does.
  if (kasayageldim && _nav)
    SetAnimBool("walking", _nav->velocity().magnitude() > 0.05f && !_nav->isStopped());
  if (konusuyorum) {
    textspawntimer += dt;
    if (textspawntimer > 20.f) {
      konusuyorum = false;
      textspawntimer = 0;
    }
  }
}

void insan::Road() {
  if (kiraladim) return;
  // An approaching employee freezes only the browsing stages, thinking timer included; the desk
  // and exit checks below still run.
  if (!calisanGeliyor) {
    if (dogdum && MusteriHizmetleri::startPos &&
        HedefSQR(MusteriHizmetleri::startPos->transform().position()) < kAtEntrance) {
      // A station without waiting spots is never chosen from: the choice is made again.
      if (engine::Object* spot = RandomSpot()) {
        baktigimNokta = spot;
        GO(spot->transform().position());
        dogdum = false;
        bakiyorum = true;
        TextSpawner::MesajVer(this, false, 7);
      } else {
        UrunBul();
      }
    }
    if (bakiyorum && baktigimNokta && HedefSQR(baktigimNokta->transform().position()) < kAtSpot) {
      // Holds the customer at the spot; the stop is lifted when the thinking time is over, before
      // the next GO.
      if (_nav) _nav->set_isStopped(true);
      if (engine::Object* counter = baktigimNokta->parent()) {
        lookatsmooth = true;
        lookattimer = 0;
        lookatsmoothV3 = counter->transform().position();
      }
      dusunuyorum = true;
      bakiyorum = false;
      // Only a customer that has not taken a product yet plays one of the thinking animations, 1
      // to 4.
      if (KacFarkliUrunAldim == 0) {
        if (_anim) _anim->SetInteger("dusunceNo", engine::Random::Range(1, 5));
        SetAnimBool("dusunuyorum", true);
      }
      SetAnimBool("walking", false);
    }
    if (dusunuyorum) {
      dusunceTimer += engine::Time::deltaTime();
      if (dusunceTimer > kLookSeconds) {
        if (_nav) _nav->set_isStopped(false);
        // The draw can return the current spot again; the customer then stops there once more on a
        // following frame.
        if (engine::Object* spot = RandomSpot()) {
          baktigimNokta = spot;
          GO(spot->transform().position());
        }
        dusunuyorum = false;
        dusunceTimer = 0;
        bakiyorum = true;
        // Runs after every completed look, so a customer left waiting is passed to the queue
        // repeatedly.
        MusteriHizmetleri::GenelSiraADD(this);
        SetAnimBool("dusunuyorum", false);
        ++bakinmaseferi;
        // The fifth look ends after at least 5 x 3 = 15 s of thinking, plus the walks; from then
        // on each further look brings another message.
        if (bakinmaseferi >= kAngryFromLook) {
          const bool rental = _istedigimUrun && _istedigimUrun->Kiralama;
          TextSpawner::MesajVer(this, true, rental ? 6 : 2);
        }
      }
    }
  }
  // Nothing here lowers these flags, so BeniKasayaYaz is called each frame within range until
  // kasayageldim is raised or kasayagidiyorum is dropped.
  if (kasayagidiyorum && !kasayageldim && _benimkasam) {
    engine::Object* desk = _benimkasam->gameObject();
    engine::Object* entrance = desk->childCount() > 0 ? desk->GetChild(0) : desk;
    if (HedefSQR(entrance->transform().position()) < kAtDeskEntrance)
      _benimkasam->BeniKasayaYaz(this);
  }
  if (kasagenelgidiyorum) {
    const KasiyerCalistir* first = GameManager::kasiyerler[0].get();
    if (first && first->genelkasabolgesi &&
        HedefSQR(first->genelkasabolgesi->transform().position()) < kAtCashArea) {
      // The flag is lowered after the call, so a value FindMeKasiyer gave it would be lost.
      GameManager::FindMeKasiyer(this);
      kasagenelgidiyorum = false;
    }
  }
  if (kasadaisimbitti && MusteriHizmetleri::exitPos &&
      HedefSQR(MusteriHizmetleri::exitPos->transform().position()) < kAtExit) {
    gidiyorum = true;
    kasadaisimbitti = false;
    if (otobustengeldim)
      GO(otobusdurakpos);
    else if (myCar)
      GO(myCar->transform().position());
  }
  if (gidiyorum) {
    if (_nav && !_nav->enabled()) _nav->set_enabled(true);
    if (otobustengeldim) {
      if (HedefSQR(otobusdurakpos) < kAtBusStop) BeniKapat();
    } else if (myCar && HedefSQR(myCar->transform().position()) < kAtCar) {
      // The car is told while the customer is still active; BeniKapat then pools and deactivates
      // it.
      if (auto* car = myCar->GetComponent<Araba>()) car->ArabayaBindim();
      BeniKapat();
    }
  }
}
