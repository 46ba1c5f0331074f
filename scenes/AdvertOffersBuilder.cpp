/*
 * Builds the scene objects behind the advert offers: a cash box, an advert bus and a walker with a
 * crystal. BuildAdvertOffers runs the three builders and then links the box and the bus to the
 * offers panel, and the box to the icons. The box and the bus's vehicle start switched off, while
 * the walker starts active. Timed events in the animation states call back into the components.
 */
#include "core/MusteriHizmetleri.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ParticleSystem.h"
#include "monetization/KristalReklami.h"
#include "monetization/ReklamAdam.h"
#include "monetization/ReklamGosterge.h"
#include "monetization/Reklaminsanlar.h"
#include "monetization/Reklamlar.h"
#include "monetization/TopluParaReklami.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Object;
using engine::Vec3;

namespace {

// How long the entry animations run, and when the bus's events fire.
constexpr float kBoxEntry = 0.6f;
// The smoke at 1.0 and the doors at 1.2 both have to fall inside this length.
constexpr float kBusArrival = 1.6f;
constexpr float kBusSmoke = 1.0f;
constexpr float kBusDoors = 1.2f;

// The box stands on the object's origin: a height of 2.2 puts the centre at 1.1, so it covers 0 to
// 2.2 rather than reaching below.
engine::BoxCollider* TapArea(Object* o, Vec3 size) {
  auto* c = o->AddComponent<engine::BoxCollider>();
  c->size = size;
  c->center = {0, size.y / 2, 0};
  return c;
}

TopluParaReklami* CashBox(engine::World& w, const AdvertLooks& looks, Reklamlar* offers) {
  Object* box = Placed(w, nullptr, "ReklamKutusu", looks.cashBoxAt);
  AddLook(box, looks.cashBox);
  TapArea(box, {1.6f, 2.2f, 1.4f});
  auto* anim = box->AddComponent<engine::Animator>();
  // The event sits at the very end of the state, so AnimOver runs once the entry has played out.
  anim->AddState({TopluParaReklami::kEntryState, kBoxEntry, false, {{kBoxEntry, "AnimOver"}}});
  auto* cash = box->AddComponent<TopluParaReklami>();
  cash->_box = box;
  cash->_anim = anim;
  cash->_reklamlar = offers;
  // The callback keeps a handle instead of the raw pointer and tests it, so an event that comes
  // after the component is gone does nothing.
  engine::Handle<TopluParaReklami> h(cash);
  anim->On("AnimOver", [h] {
    if (h) h->AnimOver();
  });
  box->SetActive(false);
  return cash;
}

Reklaminsanlar* AdvertBus(engine::World& w, const AdvertLooks& looks, MusteriHizmetleri* registry) {
  Placed(w, nullptr, "OtobusParkPos", looks.busStop);
  // The component sits on this outer object and only the vehicle below is switched off, so hiding
  // the bus does not deactivate Reklaminsanlar.
  Object* line = Placed(w, nullptr, "ReklamOtobusu", looks.busAt);
  auto* bus = line->AddComponent<Reklaminsanlar>();
  bus->_hizmetler = registry;
  // Along the road, as the line's own bus drives.
  Object* vehicle = Placed(w, line, "Otobus", {}, {0, 90, 0});
  AddLook(vehicle, looks.bus);
  auto* anim = vehicle->AddComponent<engine::Animator>();
  anim->AddState({Reklaminsanlar::kArrivalState,
                  kBusArrival,
                  false,
                  {{kBusSmoke, "PlaySmoke"}, {kBusDoors, "Loopit"}}});
  engine::Handle<Reklaminsanlar> h(bus);
  anim->On("PlaySmoke", [h] {
    if (h) h->PlaySmoke();
  });
  anim->On("Loopit", [h] {
    if (h) h->Loopit();
  });
  // As a child of the vehicle the smoke turns and hides with it; the offset is 5.4 units back
  // along the vehicle's own z axis.
  Object* smoke = Placed(w, vehicle, "Duman", {0, 0.6f, -5.4f});
  auto* puff = smoke->AddComponent<engine::ParticleSystem>();
  puff->burstCount = 8;
  puff->startLifetime = 1.2f;
  puff->startSpeed = 1.5f;
  puff->startSize = 0.8f;
  puff->startColor = engine::Color::FromRgb(0x9E9E9E);
  puff->sprite = "glow";
  bus->boxpos = vehicle;
  bus->_anim = anim;
  bus->_smoke = puff;
  vehicle->SetActive(false);
  return bus;
}

void CrystalWalker(engine::World& w, const AdvertLooks& looks) {
  // The targets get a root of their own, because as children of the walker they would move along
  // with it.
  Object* targets = w.CreateObject("KristalAdamHedefleri");
  for (std::size_t i = 0; i < looks.walkerTargets.size(); ++i)
    Placed(w, targets, "Hedef" + std::to_string(i + 1), looks.walkerTargets[i]);
  Object* o = Placed(w, nullptr, "KristalAdam", looks.walkerStart);
  AddLook(o, looks.walker);
  TapArea(o, {1, 2, 1});
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_speed(2.5f);
  auto* walker = o->AddComponent<ReklamAdam>();
  walker->_TargetParent = targets;
  Object* crystal = Child(w, o, "Kristal");
  AddLook(crystal, looks.walkerCrystal);
  walker->_kristalicon = crystal;
}

}  // namespace

void BuildAdvertOffers(engine::World& w, const AdvertLooks& looks, MusteriHizmetleri* registry) {
  // Panel and icons may each be absent. The objects are built all the same; the box then stores a
  // null panel, and the links below are skipped.
  auto* offers = w.FindObjectOfType<Reklamlar>(true);
  auto* icons = w.FindObjectOfType<ReklamGosterge>(true);
  TopluParaReklami* cash = CashBox(w, looks, offers);
  Reklaminsanlar* bus = AdvertBus(w, looks, registry);
  if (offers) {
    offers->_toplupara = cash;
    offers->_topluparaobj = cash->gameObject();
    offers->_insanlarreklam = bus;
  }
  if (icons) icons->_topluPara = cash;
  CrystalWalker(w, looks);
}

}  // namespace scene_parts
