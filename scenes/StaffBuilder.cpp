#include <algorithm>
#include <set>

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

using engine::Color;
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

const Color kSkin = Color::FromRgb(0xE0B48A);
const Color kGold = Color::FromRgb(0xFFD54F);

// A person's figure standing on its object's ground: body, head and cap.
void Figure(engine::World& w, Object* o, Color body, Color cap, float alpha = 1) {
  auto tint = [alpha](Color c) {
    c.a = alpha;
    return c;
  };
  ShapeOn(o, Shape::Kind::Cylinder, {0.55f, 1.1f, 0.55f}, tint(body));
  ShapeChild(w, o, "Bas", {0, 1.1f, 0}, Shape::Kind::Cylinder, {0.38f, 0.36f, 0.38f}, tint(kSkin));
  ShapeChild(w, o, "Sapka", {0, 1.46f, 0}, Shape::Kind::Cylinder, {0.42f, 0.1f, 0.42f}, tint(cap));
}

// A coin that pops up over its object while the effect plays.
engine::ParticleSystem* CoinBurst(engine::World& w, Object* parent, const std::string& name,
                                  Vec3 at) {
  Object* o = Placed(w, parent, name, at);
  o->SetActive(false);
  auto* effect = o->AddComponent<engine::ParticleSystem>();
  effect->burstCount = 6;
  effect->startLifetime = kCoinSeconds;
  effect->sprite = "icon_money";
  auto* coin = o->AddComponent<Shape>();
  coin->kind = Shape::Kind::Icon;
  coin->icon = "icon_money";
  coin->size = {0.7f, 0.7f, 0};
  auto* hide = o->AddComponent<FalseDestroyLater>();
  hide->falseit = true;
  hide->second = kCoinSeconds;
  return effect;
}

engine::Label* HalfLabel(engine::World& w, Object* canvas, const std::string& name, bool top,
                         float size, Color color) {
  engine::Label* label = WorldLabel(w, canvas, name, size, color);
  auto* rt = label->gameObject()->GetComponent<engine::RectTransform>();
  rt->anchorMin = {0, top ? 0.5f : 0.f};
  rt->anchorMax = {1, top ? 1.f : 0.5f};
  return label;
}

void BuildEmployee(engine::World& w, Object* parent, int slot, Vec3 at,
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

  Object* hired = Child(w, o, "Calisan", false);
  const bool manager = slot == 0;
  Figure(w, hired, Color::FromRgb(manager ? 0x8E2B2B : 0x2F5D8A),
         Color::FromRgb(manager ? 0x1B1B1B : 0xF2F2F2));
  Object* notHired = Child(w, o, "Bos");
  Figure(w, notHired, Color::FromRgb(0x9E9E9E), Color::FromRgb(0x9E9E9E), 0.35f);

  Object* bar = WorldCanvas(w, o, "Bar", {0, 2.3f, 0}, {130, 26});
  c->_slider = WorldSlider(w, bar, "Slider", Color::FromRgb(0x3FA34D));
  Object* price = WorldCanvas(w, o, "Fiyat", {0, 2.75f, 0}, {420, 80});
  price->SetActive(false);
  c->_fiyat = WorldLabel(w, price, "Yazi", 60, Color::FromRgb(0xFFF3C4));

  // The product carried, one look per box the stations hand over, held in front at hand height.
  Object* product = Child(w, o, "Urun", false);
  c->_UrunObjesi = product;
  for (const auto& [name, look] : boxes) {
    Object* box = Child(w, product, name, false);
    ShapeOn(box, Shape::Kind::Box, look.size, look.color, false)->center = {0, 1.0f, 0.45f};
  }
  Object* perfect = Placed(w, o, "Mukemmel", {0, 2.0f, 0});
  perfect->SetActive(false);
  auto* glow = perfect->AddComponent<Shape>();
  glow->kind = Shape::Kind::Icon;
  glow->icon = "glow";
  glow->color = kGold;
  glow->size = {1.4f, 1.4f, 0};
  c->_paraEffBireysel = CoinBurst(w, o, "ParaEfekt", {0, 2.0f, 0});
}

void BuildDesk(engine::World& w, Object* desks, int i, Vec3 at, const DeskLayout& d,
               Object* cashArea) {
  Object* o = Placed(w, desks, "Kasiyer" + std::to_string(i), at);
  auto* desk = o->AddComponent<KasiyerCalistir>();
  desk->upgsayisi = d.level;
  desk->genelkasabolgesi = cashArea;
  Placed(w, o, "Giris", d.entrance);
  Object* counter = Child(w, o, "Tezgah");
  ShapeOn(counter, Shape::Kind::Box, {1.6f, 1.0f, 0.8f}, Color::FromRgb(0x7A5230));
  ShapeChild(w, counter, "Ust", {0, 1.0f, 0}, Shape::Kind::Box, {1.7f, 0.08f, 0.9f},
             Color::FromRgb(0xC9A26B));
  ShapeChild(w, counter, "Kasa", {0.45f, 1.08f, -0.1f}, Shape::Kind::Box, {0.45f, 0.3f, 0.35f},
             Color::FromRgb(0x37474F));
  desk->_parentmovementanim = counter->AddComponent<engine::Animator>();
  desk->_parentmovementanim->AddState({"Base Layer.Idle", 1, true, {}});

  Object* queue = Child(w, o, "Sira");
  desk->_siraParent = queue;
  for (std::size_t k = 0; k < d.queue.size(); ++k) {
    ShapeChild(w, queue, "Sira" + std::to_string(k), d.queue[k], Shape::Kind::Disc,
               {0.45f, 0.01f, 0.45f}, Color::FromRgb(0xB9B09A), false);
  }
  desk->_beklemealani = ShapeChild(w, o, "Bekleme", d.service, Shape::Kind::Disc,
                                   {0.6f, 0.01f, 0.6f}, Color::FromRgb(0xF2D45C), false);
  Object* cashier = Placed(w, o, "Kasiyer", d.cashier);
  Figure(w, cashier, Color::FromRgb(0x2E7D32), Color::FromRgb(0x2E7D32));
  desk->_anim = cashier->AddComponent<engine::Animator>();
  desk->_anim->AddState({"Base Layer.Idle", 1, true, {}});

  Object* bar = WorldCanvas(w, o, "Bar", {0, 2.6f, 0}, {150, 24});
  desk->_sliderkasa = WorldSlider(w, bar, "Slider", Color::FromRgb(0x4FA3E0));
  Object* labels = Child(w, o, "Fiyatlar");
  desk->_kasiyerFiyatPool = labels;
  for (int k = 0; k < d.paymentLabels; ++k) {
    Object* label = WorldCanvas(w, labels, "Etiket" + std::to_string(k), {0, 3.2f, 0}, {480, 90});
    label->SetActive(false);
    WorldLabel(w, label, "Yazi", 72, Color::FromRgb(0x7CFC8A));
    auto* hide = label->AddComponent<FalseDestroyLater>();
    hide->falseit = true;
    hide->second = kPaymentSeconds;
  }
  desk->_casheff = CoinBurst(w, o, "Para", {0, 2.0f, 0});
}

// The tip pop-ups, placed where a tip is paid and hidden again by their own timers.
void BuildTips(engine::World& w, Object* zone, int count) {
  Object* spawner = w.CreateObject("TipSpawner", zone);
  spawner->AddComponent<TipSpawner>();
  for (int k = 0; k < count; ++k) {
    Object* popup = Child(w, spawner, "Bahsis" + std::to_string(k), false);
    auto* hide = popup->AddComponent<FalseDestroyLater>();
    hide->falseit = true;
    hide->second = kTipSeconds;
    Object* canvas = WorldCanvas(w, popup, "Etiket", {0, 2.6f, 0}, {480, 170});
    HalfLabel(w, canvas, "Baslik", true, 52, Color::FromRgb(0xFFFFFF));
    HalfLabel(w, canvas, "Tutar", false, 70, kGold);
  }
}

}  // namespace

OpenPageButton* BuildStaff(engine::World& w, Object* zone, const FloorLayout& floor,
                           const FloorService& f, const std::map<std::string, BoxLook>& boxes) {
  Object* staff = w.CreateObject("Calisanlar", zone);
  auto* manager = staff->AddComponent<CalisanManager>();
  manager->Calisanlar = staff;
  for (std::size_t i = 0; i < f.employees.size(); ++i)
    BuildEmployee(w, staff, static_cast<int>(i), f.employees[i], boxes);

  // The cash-desk area: child 0 its floor, child 1 the desks, child 2 where customers choose a
  // desk, child 3 the placeholders of the closed desks.
  Object* area = w.CreateObject("KasaAlani", zone);
  float minX = floor.desks[0].x, maxX = minX;
  for (const Vec3& d : floor.desks) {
    minX = std::min(minX, d.x);
    maxX = std::max(maxX, d.x);
  }
  const float z = floor.desks[0].z;
  const float width = maxX - minX + 2.6f, depth = 2.6f;
  ShapeChild(w, area, "Zemin", {(minX + maxX) / 2, 0.005f, z}, Shape::Kind::Box,
             {width, 0.01f, depth}, Color::FromRgb(0x8C6D4F), false);
  Object* desks = w.CreateObject("Kasiyerler", area);
  desks->set_tag("Kasiyerler");
  // A tap on the desks and their floor opens the staff page.
  auto* tap = desks->AddComponent<engine::BoxCollider>();
  tap->center = {(minX + maxX) / 2, 1, z};
  tap->size = {width, 2, depth};
  auto* open = desks->AddComponent<OpenPageButton>();
  Object* cashArea = Placed(w, area, "GenelKasa", f.cashArea);
  Object* closed = w.CreateObject("KapaliKasalar", area);
  for (std::size_t i = 0; i < floor.desks.size(); ++i) {
    BuildDesk(w, desks, static_cast<int>(i), floor.desks[i], f.desk, cashArea);
    Object* shut = Placed(w, closed, "Kapali" + std::to_string(i), floor.desks[i]);
    ShapeOn(shut, Shape::Kind::Box, {1.6f, 1.0f, 0.8f}, Color::FromRgb(0x8D8D8D));
    ShapeChild(w, shut, "Ortu", {0, 1.0f, 0}, Shape::Kind::Box, {1.7f, 0.06f, 0.9f},
               Color::FromRgb(0x9E3B3B));
  }
  BuildTips(w, zone, f.tipPopups);
  return open;
}

}  // namespace scene_parts
