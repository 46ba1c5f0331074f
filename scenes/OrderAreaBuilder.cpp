#include "core/OpenPageButton.h"
#include "core/OrderArea.h"
#include "core/OrderCalisan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Slider.h"
#include "scenes/SceneBuilders.h"
#include "scenes/WorldParts.h"

namespace scene_parts {

using engine::Object;
using engine::Vec3;

namespace {

// The order employee runs at 6 m/s and must halt within reach of its spots.
constexpr float kEmployeeAcceleration = 30.f;
constexpr float kEmployeeRadius = 0.3f;

engine::Animator* Poses(Object* o) {
  auto* anim = o->AddComponent<engine::Animator>();
  anim->AddState({"Base Layer.Idle", 1, true, {}});
  return anim;
}

engine::Slider* Bar(engine::World& w, Object* parent, const BarLook& look) {
  Object* frame = WorldCanvas(w, parent, "Bar", look.at, look.size);
  frame->SetActive(false);
  engine::Slider* slider = WorldSlider(w, frame, "Slider", look.fill);
  slider->gameObject()->SetActive(false);
  return slider;
}

OrderCalisan* BuildEmployee(engine::World& w, Object* zone, Vec3 post, const OrderLooks& looks) {
  Object* o = Placed(w, zone, "OrderCalisan", post);
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_radius(kEmployeeRadius);
  agent->set_acceleration(kEmployeeAcceleration);
  auto* c = o->AddComponent<OrderCalisan>();
  c->_nav = agent;
  c->_anim = Poses(o);
  AddLook(Child(w, o, "Govde"), looks.employee);
  c->_slider = Bar(w, o, looks.employeeBar);
  Object* unit = Child(w, o, "Urun", false);
  AddLook(unit, looks.unit);
  c->_elimdekiUrun = unit;
  return c;
}

}  // namespace

// The order area stands where the floor places it (the zone's start places it there again). Its
// employee stands in the zone itself, at the area's post, so that nothing moves under its agent.
void BuildOrderArea(engine::World& w, engine::Object* zone, const FloorLayout& floor,
                    const OrderLooks& looks) {
  Object* areas = zone->Find("SahneAlan");
  if (!areas || areas->childCount() < 1) return;
  Object* o = areas->GetChild(0);
  o->transform().set_position(floor.orderArea.position);
  o->transform().set_eulerAngles(floor.orderArea.rotation);
  auto* area = o->AddComponent<OrderArea>();
  AddLook(Child(w, o, "Zemin"), looks.ground);
  // The area's floor takes a tap that opens the order board (bound with the board's page).
  auto* tap = o->AddComponent<engine::BoxCollider>();
  tap->size = looks.tapArea;
  tap->center = {0, looks.tapArea.y * 0.5f, 0};
  o->AddComponent<OpenPageButton>()->_lookpos = o;

  Object* truck = Placed(w, o, "Kamyon", looks.truck.at, {0, looks.truck.yaw, 0});
  AddLook(truck, looks.truck.look);
  area->_animOrderAraba = Poses(truck);
  truck->SetActive(false);

  Object* stacks = Child(w, o, "Yigimlar");
  for (std::size_t i = 0; i < looks.stacks.size(); ++i) {
    const PlacedLook& s = looks.stacks[i];
    Object* stack = Placed(w, stacks, "Yigin" + std::to_string(i + 1), s.at, {0, s.yaw, 0});
    AddLook(stack, s.look);
    stack->SetActive(false);
  }
  area->_orderStacks = stacks;

  Object* post = Placed(w, o, "OrderPosition", looks.post);
  area->_orderSlider = Bar(w, o, looks.progress);
  Object* ready = Child(w, o, "YeniTeklif", false);
  AddLook(ready, looks.ready);
  area->_orderinfo = ready;
  Object* done = Child(w, o, "Tamamlandi", false);
  AddLook(done, looks.done);
  area->_itsdoneinfo = done;

  const Vec3 at =
      floor.orderArea.position + engine::Quat::Euler(floor.orderArea.rotation) * looks.post;
  OrderCalisan* employee = BuildEmployee(w, zone, at, looks);
  employee->OrderPosition = post;
  employee->_orders = area;
  area->_orderCalisan = employee;
}

}  // namespace scene_parts
