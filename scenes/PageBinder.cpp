/*
 * Resolves the paths that binding code asks for, first in the page's description and then, when a
 * page is being built, among its objects. Every lookup here goes through Require, which records a
 * missing element or part. When nothing is being built the lookups give null and no field is
 * written, so the same binding code can serve as a check of the page file.
 */
#include "scenes/PageBinder.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

template <>
const char* PageBinder::PartName<engine::Label>() {
  // This word and those below must match the tests in Carries letter for letter.
  return "label";
}
template <>
const char* PageBinder::PartName<engine::Image>() {
  return "image";
}
template <>
const char* PageBinder::PartName<engine::Button>() {
  return "button";
}
template <>
const char* PageBinder::PartName<engine::Slider>() {
  return "slider";
}
template <>
const char* PageBinder::PartName<engine::ScrollView>() {
  return "scroll";
}
template <>
const char* PageBinder::PartName<engine::Animator>() {
  return "animator";
}
template <>
const char* PageBinder::PartName<engine::Canvas>() {
  return "canvas";
}
template <>
const char* PageBinder::PartName<engine::ParticleSystem>() {
  return "particles";
}
template <>
const char* PageBinder::PartName<engine::LayoutGroup>() {
  return "layout";
}
template <>
const char* PageBinder::PartName<engine::RectTransform>() {
  // A null name makes Require skip the part test.
  return nullptr;  // every element has one
}

namespace {

bool Carries(const engine::PageElement& e, std::string_view part) {
  if (part == "label") return e.label.has_value();
  if (part == "image") return e.image.has_value();
  if (part == "button") return e.button.has_value();
  if (part == "slider") return e.slider.has_value();
  if (part == "scroll") return e.scroll.has_value();
  if (part == "animator") return e.animator.has_value();
  if (part == "canvas") return e.canvas.has_value();
  if (part == "particles") return e.particles.has_value();
  if (part == "layout") return e.layout.has_value();
  // An unknown word counts as a part that the element lacks.
  return false;
}

}  // namespace

bool PageBinder::Require(std::string_view path, const char* part) {
  const engine::PageElement* e = page_.Find(path);
  // For a root named Row3 and the path Back this gives Row3/Back; an empty path gives the root's
  // name alone.
  const std::string where = page_.root.id + (path.empty() ? "" : "/" + std::string(path));
  if (!e) {
    // The error list is optional; the result is false with or without it.
    if (errors_) errors_->Add(page_.file, where, "is missing; the page's code binds it");
    return false;
  }
  if (part && !Carries(*e, part)) {
    if (errors_)
      errors_->Add(page_.file, where,
                   std::string("must carry a ") + part + "; the page's code binds it");
    return false;
  }
  return true;
}

engine::Object* PageBinder::Element(std::string_view path) {
  // The check comes first so that it also runs when nothing is being built.
  if (!Require(path, nullptr) || !building()) return nullptr;
  return path.empty() ? root_ : root_->Find(path);
}

void PageBinder::Bind(std::string_view path, engine::Handle<engine::Object>* field) {
  engine::Object* o = Element(path);
  // While building, a path that fails sets the field to null.
  if (building() && field) *field = o;
}

void PageBinder::OnClick(std::string_view path, std::function<void()> onClick) {
  if (engine::Button* b = Part<engine::Button>(path)) b->onClick.AddListener(std::move(onClick));
}

const engine::PageElement* PageBinder::Definition(std::string_view path) {
  // Doesn't ask whether a page is being built, so the description is there in a checking pass too.
  if (!Require(path, nullptr)) return nullptr;
  return page_.Find(path);
}
