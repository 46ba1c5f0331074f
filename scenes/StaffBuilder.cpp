#include <algorithm>

#include "core/Calisan.h"
#include "core/CalisanManager.h"
#include "core/FalseDestroyLater.h"
#include "core/KasiyerCalistir.h"
#include "core/OpenPageButton.h"
#include "core/TipSpawner.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/SceneBuilders.h"
#include "scenes/WorldParts.h"

namespace scene_parts {

using engine::Object;
using engine::Shape;
using engine::Vec3;

namespace {

// Employees run at 5 m/s and must halt within the 1 m of a customer.
constexpr float kEmployeeAcceleration = 30.f;
constexpr float kEmployeeRadius = 0.3f;
// How long a tip pop-up, a payment label and a coin burst stay up.
constexpr float kTipSeconds = 1.6f;
constexpr float kPaymentSeconds = 1.2f;
constexpr float kCoinSeconds = 0.7f;

// A coin that pops up over its object while the effect plays.
engine::ParticleSystem* CoinBurst(engine::World& w, Object* parent, const std::string& name,
                                  Vec3 at, const Look& coin) {
  Object* o = Placed(w, parent, name, at);
  o->SetActive(false);
  auto* effect = o->AddComponent<engine::ParticleSystem>();
  effect->burstCount = 6;
  effect->startLifetime = kCoinSeconds;
  effect->sprite = "icon_money";
  AddLook(o, coin);
  auto* hide = o->AddComponent<FalseDestroyLater>();
  hide->falseit = true;
  hide->second = kCoinSeconds;
  return effect;
}

// A bar standing in the world over `parent`.
engine::Slider* Bar(engine::World& w, Object* parent, const BarLook& look) {
  Object* bar = WorldCanvas(w, parent, "Bar", look.at, look.size);
  return WorldSlider(w, bar, "Slider", look.fill);
}

// A label on a panel standing in the world, bold on one line like every label over the floor.
engine::Label* PanelText(engine::World& w, Object* panel, const std::string& name,
                         const TextLook& look) {
  engine::Label* label = TextElement(w, panel, name, look);
  label->bold = true;
  label->wrap = false;
  return label;
}

void BuildEmployee(engine::World& w, Object* parent, int slot, Vec3 at, const StaffLooks& looks,
                   const std::map<std::string, BoxLook>& boxes) {
  Object* o = Placed(w, parent, "Calisan" + std::to_string(slot), at);
  // The manager starts with the shop; the other slots show once the hire page opens them.
  o->SetActive(slot == 0);
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_radius(kEmployeeRadius);
  agent->set_acceleration(kEmployeeAcceleration);
  auto* c = o->AddComponent<Calisan>();
  c->_nav = agent;
  c->_anim = o->AddComponent<engine::Animator>();
  c->_anim->AddState({"Base Layer.Idle", 1, true, {}});

  AddLook(Child(w, o, "Calisan", false), slot == 0 ? looks.manager : looks.employee);
  AddLook(Child(w, o, "Bos"), looks.vacant);

  c->_slider = Bar(w, o, looks.employeeBar);
  Object* price = WorldPanel(w, o, "Fiyat", looks.price.panel, false);
  c->_fiyat = PanelText(w, price, "Yazi", looks.price.text);

  // The product carried, one look per box the stations hand over, held in front at hand height.
  Object* product = Child(w, o, "Urun", false);
  c->_UrunObjesi = product;
  for (const auto& [name, look] : boxes) {
    Object* box = Child(w, product, name, false);
    ShapeOn(box, Shape::Kind::Box, look.size, look.color, false)->center = looks.carriedAt;
  }
  Object* perfect = Child(w, o, "Mukemmel", false);
  AddLook(perfect, looks.perfect);
  c->_MukkemelEffect = perfect;
  c->_paraEffBireysel = CoinBurst(w, o, "ParaEfekt", {0, 2.0f, 0}, looks.coin);
}

void BuildDesk(engine::World& w, Object* desks, int i, Vec3 at, const DeskLayout& d,
               const StaffLooks& looks, Object* cashArea) {
  Object* o = Placed(w, desks, "Kasiyer" + std::to_string(i), at);
  auto* desk = o->AddComponent<KasiyerCalistir>();
  desk->upgsayisi = d.level;
  desk->genelkasabolgesi = cashArea;
  Placed(w, o, "Giris", d.entrance);
  Object* counter = Child(w, o, "Tezgah");
  AddLook(counter, looks.desk);
  desk->_parentmovementanim = counter->AddComponent<engine::Animator>();
  desk->_parentmovementanim->AddState({"Base Layer.Idle", 1, true, {}});

  Object* queue = Child(w, o, "Sira");
  desk->_siraParent = queue;
  for (std::size_t k = 0; k < d.queue.size(); ++k)
    AddLook(Placed(w, queue, "Sira" + std::to_string(k), d.queue[k]), looks.queueSlot);
  desk->_beklemealani = Placed(w, o, "Bekleme", d.service);
  AddLook(desk->_beklemealani.get(), looks.serviceSpot);
  Object* cashier = Placed(w, o, "Kasiyer", d.cashier);
  AddLook(cashier, looks.cashier);
  desk->_anim = cashier->AddComponent<engine::Animator>();
  desk->_anim->AddState({"Base Layer.Idle", 1, true, {}});

  desk->_sliderkasa = Bar(w, o, looks.deskBar);
  Object* labels = Child(w, o, "Fiyatlar");
  desk->_kasiyerFiyatPool = labels;
  for (int k = 0; k < d.paymentLabels; ++k) {
    Object* label = WorldPanel(w, labels, "Etiket" + std::to_string(k), looks.payment.panel, false);
    PanelText(w, label, "Yazi", looks.payment.text);
    auto* hide = label->AddComponent<FalseDestroyLater>();
    hide->falseit = true;
    hide->second = kPaymentSeconds;
  }
  desk->_casheff = CoinBurst(w, o, "Para", {0, 2.0f, 0}, looks.coin);
}

// The ground the floor look covers under all the desks, from the shapes' footprints.
engine::NavRect FloorUnder(const FloorLayout& floor, const Look& deskFloor) {
  engine::NavRect area{floor.desks[0], floor.desks[0]};
  for (const Vec3& desk : floor.desks) {
    for (const ShapeLook& s : deskFloor) {
      const Vec3 c = desk + s.at;
      area.min.x = std::min(area.min.x, c.x - s.size.x / 2);
      area.min.z = std::min(area.min.z, c.z - s.size.z / 2);
      area.max.x = std::max(area.max.x, c.x + s.size.x / 2);
      area.max.z = std::max(area.max.z, c.z + s.size.z / 2);
    }
  }
  return area;
}

// The tip pop-ups, placed where a tip is paid and hidden again by their own timers.
void BuildTips(engine::World& w, Object* zone, int count, const StaffLooks& looks) {
  Object* spawner = w.CreateObject("TipSpawner", zone);
  spawner->AddComponent<TipSpawner>();
  for (int k = 0; k < count; ++k) {
    Object* popup = Child(w, spawner, "Bahsis" + std::to_string(k), false);
    auto* hide = popup->AddComponent<FalseDestroyLater>();
    hide->falseit = true;
    hide->second = kTipSeconds;
    Object* panel = WorldPanel(w, popup, "Etiket", looks.tip);
    PanelText(w, panel, "Baslik", looks.tipTitle);
    PanelText(w, panel, "Tutar", looks.tipAmount);
  }
}

}  // namespace

OpenPageButton* BuildStaff(engine::World& w, Object* zone, const FloorLayout& floor,
                           const FloorService& f, const StaffLooks& looks,
                           const std::map<std::string, BoxLook>& boxes) {
  Object* staff = w.CreateObject("Calisanlar", zone);
  auto* manager = staff->AddComponent<CalisanManager>();
  manager->Calisanlar = staff;
  for (std::size_t i = 0; i < f.employees.size(); ++i)
    BuildEmployee(w, staff, static_cast<int>(i), f.employees[i], looks, boxes);

  // The cash-desk area: child 0 the floor under the desks, child 1 the desks, child 2 where
  // customers choose a desk, child 3 the placeholders of the closed desks.
  Object* area = w.CreateObject("KasaAlani", zone);
  Object* ground = w.CreateObject("Zemin", area);
  Object* desks = w.CreateObject("Kasiyerler", area);
  desks->set_tag("Kasiyerler");
  // A tap on the desks and their floor opens the staff page.
  const engine::NavRect floorArea = FloorUnder(floor, looks.deskFloor);
  auto* tap = desks->AddComponent<engine::BoxCollider>();
  tap->center = (floorArea.min + floorArea.max) * 0.5f + Vec3{0, 1, 0};
  tap->size = {floorArea.max.x - floorArea.min.x, 2, floorArea.max.z - floorArea.min.z};
  auto* open = desks->AddComponent<OpenPageButton>();
  Object* cashArea = Placed(w, area, "GenelKasa", f.cashArea);
  Object* closed = w.CreateObject("KapaliKasalar", area);
  for (std::size_t i = 0; i < floor.desks.size(); ++i) {
    AddLook(Placed(w, ground, "Zemin" + std::to_string(i), floor.desks[i]), looks.deskFloor);
    BuildDesk(w, desks, static_cast<int>(i), floor.desks[i], f.desk, looks, cashArea);
    AddLook(Placed(w, closed, "Kapali" + std::to_string(i), floor.desks[i]), looks.closedDesk);
  }
  BuildTips(w, zone, f.tipPopups, looks);
  return open;
}

}  // namespace scene_parts
