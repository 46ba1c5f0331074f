/*
 * Helpers that build simple shapes, labels and bars standing in the shop's world. WorldCanvas
 * makes a small canvas turned to the camera, and WorldLabel and WorldSlider then fill the canvas
 * they are given, so it has to be made first. Sizes on a canvas are in its own units, a hundred to
 * one unit of its parent.
 */
#include "scenes/WorldParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

namespace {

// The shop camera's view, which labels in the world turn to.
constexpr engine::Vec3 kFacingCamera{52, 35, 0};
constexpr float kUnitsPerMetre = 100;

engine::RectTransform* Filling(engine::Object* o) {
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->Stretch();
  return rt;
}

}  // namespace

engine::Shape* ShapeOn(engine::Object* o, engine::Shape::Kind kind, engine::Vec3 size,
                       engine::Color color, bool standing) {
  auto* s = o->AddComponent<engine::Shape>();
  s->kind = kind;
  s->size = size;
  s->color = color;
  // Lifts the centre by half the height so the base rests at the object's origin: a shape 2 high
  // gets its centre at y = 1.
  if (standing) s->center = {0, size.y / 2, 0};
  return s;
}

engine::Object* ShapeChild(engine::World& w, engine::Object* parent, const std::string& name,
                           engine::Vec3 at, engine::Shape::Kind kind, engine::Vec3 size,
                           engine::Color color, bool standing) {
  engine::Object* o = Placed(w, parent, name, at);
  ShapeOn(o, kind, size, color, standing);
  return o;
}

engine::Object* WorldCanvas(engine::World& w, engine::Object* parent, const std::string& name,
                            engine::Vec3 at, engine::Vec2 size) {
  engine::Object* o = Placed(w, parent, name, at);
  o->transform().set_eulerAngles(kFacingCamera);
  // Gives a scale of 0.01, so a canvas of size 200 by 50 measures 2 by 0.5 under an unscaled
  // parent.
  const float s = 1 / kUnitsPerMetre;
  o->transform().set_localScale({s, s, s});
  auto* canvas = o->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
  o->AddComponent<engine::RectTransform>()->sizeDelta = size;
  return o;
}

engine::Label* WorldLabel(engine::World& w, engine::Object* canvas, const std::string& name,
                          float fontSize, engine::Color color) {
  engine::Object* o = w.CreateObject(name, canvas);
  Filling(o);
  auto* label = o->AddComponent<engine::Label>();
  label->fontSize = fontSize;
  label->color = color;
  label->bold = true;
  label->wrap = false;
  return label;
}

engine::Slider* WorldSlider(engine::World& w, engine::Object* canvas, const std::string& name,
                            engine::Color fill) {
  engine::Object* o = w.CreateObject(name, canvas);
  Filling(o);
  auto* back = o->AddComponent<engine::Image>();
  back->sprite = "bar";
  back->color = engine::Color::FromRgb(0x1E2619, 0.85f);
  // Raycasts are off on both images and the slider is not interactable, so the bar shows a value
  // without taking taps meant for what lies behind it.
  back->raycastTarget = false;
  // A child of the background, so the fill lies over it; the slider is given this rect to size.
  engine::Object* fillObject = w.CreateObject("Fill", o);
  auto* fillRect = Filling(fillObject);
  auto* image = fillObject->AddComponent<engine::Image>();
  image->sprite = "bar";
  image->color = fill;
  image->raycastTarget = false;
  auto* slider = o->AddComponent<engine::Slider>();
  slider->fillRect = fillRect;
  slider->interactable = false;
  return slider;
}

}  // namespace scene_parts
