/*
 * Rebuilds an element and its children as new objects that only draw. Each call creates the object
 * under its parent, copies the flags and transform, adds the rectangle, image and label the source
 * has, and then repeats this for every child. The fields are copied one by one, so a new field
 * that affects drawing must be added here too, or copies show its default.
 */
#include "engine/ui/DrawnCopy.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void CopyGraphic(const Graphic& from, Graphic& to) {
  to.color = from.color;
  to.raycastTarget = false;  // a copy catches no taps meant for what lies under it
  to.set_enabled(from.enabled());
}

}  // namespace

// The parent must not be the source or lie below it: the copy would then be among the children
// still to copy, and the recursion would not end.
Object* CopyDrawn(const Object& source, Object* parent) {
  Object* copy = source.world().CreateObject(source.name(), parent);
  copy->set_layer(source.layer());
  copy->SetActive(source.activeSelf());
  copy->transform().set_localPosition(source.transform().localPosition());
  copy->transform().set_localRotation(source.transform().localRotation());
  copy->transform().set_localScale(source.transform().localScale());
  if (const auto* from = source.GetComponent<RectTransform>()) {
    auto* to = copy->AddComponent<RectTransform>();
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->pivot = from->pivot;
    to->anchoredPosition = from->anchoredPosition;
    to->sizeDelta = from->sizeDelta;
  }
  if (const auto* from = source.GetComponent<Image>()) {
    auto* to = copy->AddComponent<Image>();
    CopyGraphic(*from, *to);
    to->sprite = from->sprite;
    to->uvRect = from->uvRect;
    to->drawOutsideMask = from->drawOutsideMask;
  }
  if (const auto* from = source.GetComponent<Label>()) {
    auto* to = copy->AddComponent<Label>();
    CopyGraphic(*from, *to);
    to->text = from->text;
    to->fontSize = from->fontSize;
    to->bold = from->bold;
    to->richText = from->richText;
    to->wrap = from->wrap;
    to->minScale = from->minScale;
    to->alignment = from->alignment;
    to->inlineSprites = from->inlineSprites;
  }
  for (int i = 0; i < source.childCount(); ++i)
    CopyDrawn(*source.GetChild(i), copy);
  return copy;
}

}  // namespace engine
