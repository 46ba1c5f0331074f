/*
 * Creates scene objects under a given parent and sets their first state, the active flag or the
 * local position and Euler angles, which therefore count from that parent.
 */
#include "scenes/SceneBuilders.h"

namespace scene_parts {

engine::Object* Child(engine::World& w, engine::Object* parent, const std::string& name,
                      bool active) {
  engine::Object* o = w.CreateObject(name, parent);
  o->SetActive(active);
  return o;
}

engine::Object* Placed(engine::World& w, engine::Object* parent, const std::string& name,
                       engine::Vec3 position, engine::Vec3 rotation) {
  engine::Object* o = w.CreateObject(name, parent);
  o->transform().set_localPosition(position);
  o->transform().set_localEulerAngles(rotation);
  return o;
}

}  // namespace scene_parts
