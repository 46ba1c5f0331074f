#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/Shape.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

// Small pieces the shop floor's builders dress world objects with: shapes, and interface
// elements standing in the world (labels and bars over the heads of people and desks).
namespace scene_parts {

// A shape on `o`; a standing one rests on the object's ground.
engine::Shape* ShapeOn(engine::Object* o, engine::Shape::Kind kind, engine::Vec3 size,
                       engine::Color color, bool standing = true);
// A child carrying a shape, at a local position.
engine::Object* ShapeChild(engine::World& w, engine::Object* parent, const std::string& name,
                           engine::Vec3 at, engine::Shape::Kind kind, engine::Vec3 size,
                           engine::Color color, bool standing = true);

// A canvas standing in the world at `at` (local to `parent`), `size` canvas units wide and high,
// 100 canvas units to the metre, facing the shop camera.
engine::Object* WorldCanvas(engine::World& w, engine::Object* parent, const std::string& name,
                            engine::Vec3 at, engine::Vec2 size);
// A label filling `canvas`.
engine::Label* WorldLabel(engine::World& w, engine::Object* canvas, const std::string& name,
                          float fontSize, engine::Color color);
// A progress bar filling `canvas`.
engine::Slider* WorldSlider(engine::World& w, engine::Object* canvas, const std::string& name,
                            engine::Color fill);

}  // namespace scene_parts
