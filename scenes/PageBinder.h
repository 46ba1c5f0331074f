#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/content/ContentReader.h"
#include "engine/ui/PageFile.h"

namespace engine {
class Label;
class Image;
class Button;
class Slider;
class ScrollView;
class Animator;
class Canvas;
class ParticleSystem;
class RectTransform;
class LayoutGroup;
}  // namespace engine

// What a page's components expect of its page file, written once and used twice: when content
// is checked, every element a component binds must be in the file with the part it binds (no
// objects exist then, and nothing is assigned); when the scene is built, the same calls fill the
// components' fields from the built page and attach the button handlers. Paths are element ids
// below the page's root ("Wallet/Para/Value").
class PageBinder {
 public:
  // Checks `page`, adding what is missing to `errors`.
  PageBinder(const engine::PageFile& page, engine::ContentErrors& errors)
      : page_(page), errors_(&errors) {}
  // Binds to the objects built from `page` under `root`.
  PageBinder(const engine::PageFile& page, engine::Object* root) : page_(page), root_(root) {}

  bool building() const { return root_ != nullptr; }

  // The element's object (nullptr while checking).
  engine::Object* Element(std::string_view path);
  // Fills `field` (if not null) with the element's object.
  void Bind(std::string_view path, engine::Handle<engine::Object>* field);
  // Fills `field` (if not null) with the element's part of type T, which it must carry.
  template <class T>
  void Bind(std::string_view path, engine::Handle<T>* field) {
    if (!Require(path, PartName<T>())) return;
    if (building() && field) *field = Part<T>(path);
  }
  // The element's part of type T (nullptr while checking).
  template <class T>
  T* Part(std::string_view path) {
    if (!Require(path, PartName<T>())) return nullptr;
    engine::Object* o = Element(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The element must be a button; `onClick` runs on each click.
  void OnClick(std::string_view path, std::function<void()> onClick);
  // The element as authored, for code that builds more copies of it (nullptr when missing).
  const engine::PageElement* Definition(std::string_view path);
  // The page file's name, as errors name it.
  const std::string& file() const { return page_.file; }

 private:
  template <class T>
  static const char* PartName();
  bool Require(std::string_view path, const char* part);

  const engine::PageFile& page_;
  engine::Object* root_ = nullptr;
  engine::ContentErrors* errors_ = nullptr;
};

// The address of a component's field, or null while there is no component (checking).
template <class C, class M>
M* Field(C* c, M C::*member) {
  return c ? &(c->*member) : nullptr;
}

template <class C, class M, std::size_t N>
M* Field(C* c, std::array<M, N> C::*member, std::size_t i) {
  return c ? &(c->*member)[i] : nullptr;
}

// The page-file key of each part a binder can ask for (defined in PageBinder.cpp).
template <>
const char* PageBinder::PartName<engine::Label>();
template <>
const char* PageBinder::PartName<engine::Image>();
template <>
const char* PageBinder::PartName<engine::Button>();
template <>
const char* PageBinder::PartName<engine::Slider>();
template <>
const char* PageBinder::PartName<engine::ScrollView>();
template <>
const char* PageBinder::PartName<engine::Animator>();
template <>
const char* PageBinder::PartName<engine::Canvas>();
template <>
const char* PageBinder::PartName<engine::ParticleSystem>();
template <>
const char* PageBinder::PartName<engine::RectTransform>();
template <>
const char* PageBinder::PartName<engine::LayoutGroup>();
