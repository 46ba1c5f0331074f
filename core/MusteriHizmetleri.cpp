/*
 * Keeps the lists of customers and products and supplies customer objects from a pool. Awake
 * empties the lists and fills the pool with the switched-off children of insanPool. BUL and
 * OTOBUSBUL take an object through Take, set its fields and only then switch it on. insanADD puts
 * an object back at the end of the pool, and Take draws from the front.
 */
#include "core/MusteriHizmetleri.h"

#include <algorithm>

#include "core/Eklenti.h"
#include "core/insan.h"

namespace {

// Ignores null and duplicates and appends at the end, so the list keeps the order of arrival:
// adding A, B, A leaves A, B.
template <class T, class P>
void AddWhenAbsent(std::vector<engine::Handle<T>>& list, P* item) {
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

// Erases one entry, which is enough because AddWhenAbsent lets no second one in; the rest keep
// their order.
template <class T, class P>
void RemoveWhenPresent(std::vector<engine::Handle<T>>& list, P* item) {
  auto it = std::find(list.begin(), list.end(), item);
  // The null test keeps a null item from erasing an entry whose handle is empty.
  if (item && it != list.end()) list.erase(it);
}

}  // namespace

void MusteriHizmetleri::UrunADD(Eklenti* s) {
  AddWhenAbsent(Urunler, s);
}
void MusteriHizmetleri::KiralikAracADD(Eklenti* s) {
  AddWhenAbsent(KiralikAraclar, s);
}
void MusteriHizmetleri::GenelSiraADD(insan* c) {
  AddWhenAbsent(GenelSira, c);
}
void MusteriHizmetleri::GenelSiraDELETE(insan* c) {
  RemoveWhenPresent(GenelSira, c);
}
void MusteriHizmetleri::SiparisAlinanADD(insan* c) {
  AddWhenAbsent(SiparisAlinan, c);
}
void MusteriHizmetleri::SiparisAlinanDELETE(insan* c) {
  RemoveWhenPresent(SiparisAlinan, c);
}
void MusteriHizmetleri::SiparisTamamlananADD(insan* c) {
  AddWhenAbsent(SiparisTamamlanan, c);
}
void MusteriHizmetleri::SiparisTamamlananDELETE(insan* c) {
  RemoveWhenPresent(SiparisTamamlanan, c);
}
// Makes the object available to Take again but does not switch it off.
void MusteriHizmetleri::insanADD(engine::Object* c) {
  AddWhenAbsent(insanlarPool, c);
}
void MusteriHizmetleri::insanDELETE(engine::Object* c) {
  RemoveWhenPresent(insanlarPool, c);
}

void MusteriHizmetleri::Awake() {
  GenelSira.clear();
  SiparisAlinan.clear();
  SiparisTamamlanan.clear();
  OyundakiTumUrunler.clear();
  KiralikAraclar.clear();
  Urunler.clear();
  TezgahtakiUrunNumaralari.clear();
  insanlarPool.clear();
  // Has to follow the clearing, because it appends without looking for duplicates.
  CreateinsanPool();
}

void MusteriHizmetleri::CreateinsanPool() {
  if (!insanPool) return;
  for (int i = 0; i < insanPool->childCount(); ++i) {
    engine::Object* c = insanPool->GetChild(i);
    c->SetActive(false);
    insanlarPool.emplace_back(c);
  }
}

// Gives null when the pool is empty and no new object can be made, so callers must check. The
// object is already off the pool on return.
insan* MusteriHizmetleri::Take(engine::Vec3 at) {
  // A handle whose object is gone (never in normal play) is dropped, not released.
  while (!insanlarPool.empty() && !insanlarPool.front())
    insanlarPool.erase(insanlarPool.begin());
  engine::Object* o = nullptr;
  if (!insanlarPool.empty()) {
    o = insanlarPool.front().get();
    // Removed at once, so that the next call can't hand out the same object.
    insanlarPool.erase(insanlarPool.begin());
  } else if (insanPool && insanPool->childCount() < kMaxCustomers && _yedekinsan) {
    // A new object is made only while insanPool has fewer than kMaxCustomers children, counting
    // those in use that are still under it.
    o = _yedekinsan(insanPool.get());
  }
  if (!o) return nullptr;
  auto* c = o->GetComponent<insan>();
  if (!c) {
    engine::Log::Error("the customer object " + o->path() + " has no customer component");
    return nullptr;
  }
  o->transform().set_position(at);
  return c;
}

void MusteriHizmetleri::BUL(engine::Vec3 SpawnPos, engine::Object* mycar) {
  insan* c = Take(SpawnPos);
  if (!c) return;
  // Set before the object is switched on, so code that runs on activation already finds the car.
  c->myCar = mycar;
  c->gameObject()->SetActive(true);
}

// Without a stop of its own, the spawn point serves as the stop.
void MusteriHizmetleri::OTOBUSBUL(engine::Vec3 SpawnPos) {
  OTOBUSBUL(SpawnPos, SpawnPos);
}

void MusteriHizmetleri::OTOBUSBUL(engine::Vec3 SpawnPos, engine::Vec3 durak) {
  insan* c = Take(SpawnPos);
  if (!c) return;
  c->otobusdurakpos = durak;
  c->otobustengeldim = true;
  c->gameObject()->SetActive(true);
}

// Unlike Awake, this also forgets the start and exit positions and leaves the pool empty.
void MusteriHizmetleri::ResetStatics() {
  GenelSira.clear();
  SiparisAlinan.clear();
  SiparisTamamlanan.clear();
  TezgahtakiUrunNumaralari.clear();
  Urunler.clear();
  KiralikAraclar.clear();
  OyundakiTumUrunler.clear();
  startPos.reset();
  exitPos.reset();
  insanlarPool.clear();
}
