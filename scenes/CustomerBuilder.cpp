#include "core/AracKiralamaController.h"
#include "core/MusteriHizmetleri.h"
#include "core/TextSpawner.h"
#include "core/TextTekli.h"
#include "core/insan.h"
#include "core/insanUrunUi.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Object;

namespace {

// Customers reach 6.2 m/s and must halt within the 0.6 m of a waiting spot.
constexpr float kCustomerAcceleration = 40.f;
constexpr float kCustomerRadius = 0.3f;

void Hidden(engine::World& w, Object* parent, const std::string& name, int count) {
  for (int i = 0; i < count; ++i)
    Child(w, parent, name + std::to_string(i), false);
}

}  // namespace

engine::Object* BuildCustomer(engine::World& w, engine::Object* parent, const CustomerLook& look) {
  // Made inactive before anything is attached: a customer wakes when it is first released.
  Object* o = w.CreateObject("insan", parent);
  o->SetActive(false);
  auto* c = o->AddComponent<insan>();
  Object* body = Child(w, o, "Govde");
  body->AddComponent<engine::Animator>();
  c->sapkalar = Child(w, body, "Sapkalar");
  Hidden(w, c->sapkalar.get(), "Sapka", look.hats);
  c->_facesSmiles = Child(w, o, "Yuzler", false);
  Child(w, c->_facesSmiles.get(), "Gulen", false);
  Child(w, c->_facesSmiles.get(), "Kizgin", false);
  c->_UrunMesh = Child(w, o, "Urunler");
  Hidden(w, c->_UrunMesh.get(), "Urun", 3);
  c->_siparisim = Child(w, o, "Siparis", false);
  c->_paraEffect = Child(w, o, "ParaEffect", false);
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_radius(kCustomerRadius);
  agent->set_acceleration(kCustomerAcceleration);
  auto* balloon = o->AddComponent<insanUrunUi>();
  balloon->_insan = c;
  balloon->_Urun1Balon = Child(w, o, "Balon", false);
  balloon->_Urun1icon = Child(w, balloon->_Urun1Balon.get(), "Icon")->AddComponent<engine::Image>();
  return o;
}

void BuildShopFloor(engine::World& w, const CustomerLook& look) {
  Object* registry = w.CreateObject("MusteriHizmetleri");
  auto* hizmetler = registry->AddComponent<MusteriHizmetleri>();
  Object* pool = Child(w, registry, "insanPool");
  for (int i = 0; i < look.pooled; ++i)
    BuildCustomer(w, pool, look);
  hizmetler->insanPool = pool;
  hizmetler->_yedekinsan = [look](Object* parent) {
    return BuildCustomer(parent->world(), parent, look);
  };

  w.CreateObject("AracKiralamaController")->AddComponent<AracKiralamaController>();

  Object* spawner = w.CreateObject("TextSpawner");
  spawner->AddComponent<TextSpawner>();
  Object* bubble = Child(w, spawner, "Balon", false);
  auto* text = bubble->AddComponent<TextTekli>();
  text->_happy = Child(w, bubble, "Mutlu");
  Hidden(w, text->_happy.get(), "Yuz", look.faces);
  text->_sad = Child(w, bubble, "Uzgun");
  Hidden(w, text->_sad.get(), "Yuz", look.faces);
  text->_text = Child(w, bubble, "Yazi")->AddComponent<engine::Label>();
}

}  // namespace scene_parts
