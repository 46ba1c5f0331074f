#include "core/CalisanManager.h"

#include <algorithm>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"

namespace {

constexpr float kDispatchSeconds = 1.f;
constexpr float kBindDelay = 0.5f;
// The closed-desk placeholders are this child of the desks' parent.
constexpr int kClosedDesksChild = 3;

void SetBool(const engine::Handle<engine::Animator>& anim, const char* name, bool value) {
  if (anim) anim->SetBool(name, value);
}

}  // namespace

void CalisanManager::ADD(Calisan* c) {
  if (c && std::find(MusaitCalisan.begin(), MusaitCalisan.end(), c) == MusaitCalisan.end())
    MusaitCalisan.emplace_back(c);
}

void CalisanManager::DELETE(Calisan* c) {
  auto it = std::find(MusaitCalisan.begin(), MusaitCalisan.end(), c);
  if (c && it != MusaitCalisan.end()) MusaitCalisan.erase(it);
}

// Every employee that starts is on the free list, hired or not; only the hired ones in the shop
// are sent, so a slot not hired yet never walks off to serve.
Calisan* CalisanManager::FindClosestCalisan(const engine::Object* customer) {
  if (!customer) return nullptr;
  const engine::Vec3 at = customer->transform().position();
  Calisan* best = nullptr;
  float nearest = 0;
  for (const auto& handle : MusaitCalisan) {
    Calisan* c = handle.get();
    if (!c || !c->kurulu || !c->gameObject()->activeInHierarchy()) continue;
    const float d = (c->transform().position() - at).sqrMagnitude();
    if (!best || d < nearest) {
      best = c;
      nearest = d;
    }
  }
  return best;
}

void CalisanManager::CalisanYonlendir2() {
  auto& queue = MusteriHizmetleri::GenelSira;
  // A customer object that is gone (never in normal play) leaves the queue.
  while (!queue.empty() && !queue.front())
    queue.erase(queue.begin());
  if (MusaitCalisan.empty() || queue.empty()) return;
  insan* customer = queue.front().get();
  Calisan* c = FindClosestCalisan(customer->gameObject());
  if (!c) return;
  DELETE(c);
  c->GO(customer->transform().position());
  MusteriHizmetleri::GenelSiraDELETE(customer);
  c->_siparisiAldigim = customer;
  c->aliyor = true;
  c->idle = false;
  customer->calisanGeliyor = true;
  if (customer->_nav) customer->_nav->set_isStopped(true);
  SetBool(c->_anim, "kos", true);
  if (customer->KacFarkliUrunAldim == 0) SetBool(customer->_anim, "bekliyor", true);
  SetBool(customer->_anim, "dusunuyorum", false);
  SetBool(customer->_anim, "walking", false);
  customer->LookAtY(c->transform().position());
}

void CalisanManager::GonderYeniBeni(insan* customer, Calisan* c) {
  if (!customer || !c) return;
  Eklenti* station = customer->_istedigimUrun.get();
  if (customer->_istedigimUrunSayisi1ilgileniliyor != 0 && station &&
      station->HazirlanmaNoktasi()) {
    engine::Object* spot = nullptr;
    if (station->Kiralama) {
      spot = station->_kiralamaysaOffice.get();
    } else if (!station->BeklemeAlanlari.empty()) {
      const auto& spots = station->BeklemeAlanlari;
      spot =
          spots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spots.size())))]
              .get();
    }
    if (spot) {
      c->hazirliyor = true;
      c->_urunPoz = spot;
      SetBool(c->_anim, "kos", true);
      c->GO(spot->transform().position());
      c->_siparisAldigimUrunforLog = station;
      --customer->_istedigimUrunSayisi1ilgileniliyor;
      return;
    }
  }
  // An order that cannot be prepared (nothing left to take up, or the station has no counter
  // installed yet) must not leave the employee without work for good nor the customer frozen:
  // the employee is free again and the customer goes back to browsing, from where it queues anew.
  c->_siparisiAldigim.reset();
  ADD(c);
  customer->calisanGeliyor = false;
  if (customer->_nav) customer->_nav->set_isStopped(false);
  if (customer->_siparisim) customer->_siparisim->SetActive(false);
}

void CalisanManager::OpenCalisan() {
  engine::Object* slots = CalisanlarStatic.get();
  if (!slots) return;
  for (int i = 0; i < slots->childCount(); ++i) {
    engine::Object* slot = slots->GetChild(i);
    if (i < GameManager::CalisanManagerSayisi) {
      slot->SetActive(true);
      if (auto* c = slot->GetComponent<Calisan>(); c && !c->kurulu) c->Kur();
    } else {
      slot->SetActive(false);
    }
  }
}

void CalisanManager::OpenKasiyer() {
  engine::Object* desks = Kasalar.get();
  if (!desks) return;
  engine::Object* closed = KasalarKapaliHal.get();
  for (int i = 0; i < desks->childCount(); ++i) {
    const bool open = i < GameManager::KasaSayisi;
    desks->GetChild(i)->SetActive(open);
    if (closed && i < closed->childCount()) closed->GetChild(i)->SetActive(!open);
  }
}

void CalisanManager::Start() {
  Kasalar = engine::TheWorld().FindWithTag("Kasiyerler");
  timer = 0;
  StartCoroutine(Bind());
}

engine::Routine CalisanManager::Bind() {
  co_await engine::WaitSeconds(kBindDelay);
  engine::Object* desks = Kasalar.get();
  engine::Object* area = desks ? desks->parent() : nullptr;
  KasalarKapaliHal =
      area && area->childCount() > kClosedDesksChild ? area->GetChild(kClosedDesksChild) : nullptr;
  CalisanlarStatic = Calisanlar;
  OpenCalisan();
  OpenKasiyer();
}

void CalisanManager::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= kDispatchSeconds) return;
  CalisanYonlendir2();
  timer = 0;
}

void CalisanManager::ResetStatics() {
  MusaitCalisan.clear();
  Kasalar.reset();
  KasalarKapaliHal.reset();
  CalisanlarStatic.reset();
  HizmetEdilenMusteriSayisi = 0;
}
