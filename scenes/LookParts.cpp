/*
 * Turns look data into components on world objects. AddLook puts a look's shapes on an object that
 * already exists, while WorldPanel creates a world-space canvas object, under which Element and
 * TextElement can place children measured in canvas units. Each function returns what it made, so
 * that a builder can adjust it afterwards.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

// The result has one shape per entry, in the look's order, so a caller can pair shapes with
// entries by index. `paint` is not applied here: a painted shape starts with its entry's own
// colour.
std::vector<engine::Shape*> AddLook(engine::Object* o, const Look& look,
                                    const std::string& stationIcon) {
  std::vector<engine::Shape*> shapes;
  for (const ShapeLook& l : look) {
    auto* s = o->AddComponent<engine::Shape>();
    s->kind = l.kind;
    s->size = l.size;
    s->color = l.color;
    const bool standing =
        l.kind == engine::Shape::Kind::Box || l.kind == engine::Shape::Kind::Cylinder;
    // A box or cylinder is given by its base but drawn around its centre: one 2 high at y 0 gets
    // its centre at y 1.
    s->center = standing ? l.at + engine::Vec3{0, l.size.y / 2, 0} : l.at;
    if (l.kind == engine::Shape::Kind::Icon) s->icon = l.icon.empty() ? stationIcon : l.icon;
    shapes.push_back(s);
  }
  return shapes;
}

engine::Object* WorldPanel(engine::World& w, engine::Object* parent, const std::string& name,
                           const PanelLook& panel, bool active) {
  engine::Object* o = Placed(w, parent, name, panel.at);
  // At the default scale of 0.01, a panel 200 units wide spans 2 world units.
  o->transform().set_localScale({panel.scale, panel.scale, panel.scale});
  o->SetActive(active);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->sizeDelta = panel.size;
  o->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = panel.sprite;
  image->color = panel.color;
  image->raycastTarget = false;
  return o;
}

engine::RectTransform* Element(engine::World& w, engine::Object* parent, const std::string& name,
                               const ElementLook& look, bool active) {
  engine::Object* o = Child(w, parent, name, active);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->sizeDelta = look.size;
  rt->anchoredPosition = look.at;
  return rt;
}

engine::Label* TextElement(engine::World& w, engine::Object* parent, const std::string& name,
                           const TextLook& look) {
  auto* label = Element(w, parent, name, look.box)->gameObject()->AddComponent<engine::Label>();
  label->fontSize = look.fontSize;
  label->color = look.color;
  return label;
}

}  // namespace scene_parts
