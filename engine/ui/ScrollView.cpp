/*
 * Keeps the scroll state in the content's anchoredPosition alone: offset reads it and set_offset
 * writes it back clamped. The size setters anchor the content first, then apply the old offset
 * again, which pulls shrunken content back into range. Without content, reads give zero and writes
 * do nothing.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

void ScrollView::AnchorContent() const {
  RectTransform* c = content.get();
  if (!c) return;
  c->anchorMin = {0, 1};
  // With equal anchors sizeDelta.x is the whole width; otherwise the content spans the view.
  c->anchorMax = {horizontal ? 0.f : 1.f, 1};
  c->pivot = {0, 1};
}

void ScrollView::set_contentHeight(float h) {
  AnchorContent();
  if (RectTransform* c = content.get()) c->sizeDelta.y = std::max(0.f, h);
  set_offset(offset());
}

float ScrollView::contentHeight() const {
  const RectTransform* c = content.get();
  return c ? c->sizeDelta.y : 0;
}

void ScrollView::set_contentWidth(float w) {
  AnchorContent();
  if (RectTransform* c = content.get()) c->sizeDelta.x = std::max(0.f, w);
  set_offset(offset());
}

float ScrollView::contentWidth() const {
  const RectTransform* c = content.get();
  if (!c) return 0;
  return horizontal ? c->sizeDelta.x : 0;
}

Vec2 ScrollView::MaxOffset() const {
  const RectTransform* view = GetComponent<RectTransform>();
  const RectTransform* c = content.get();
  if (!view || !c) return {};
  // Content 1000 high in a view of 400 can scroll 600; shorter content gives 0.
  Vec2 v = view->localSize();
  return {horizontal ? std::max(0.f, c->sizeDelta.x - v.x) : 0.f,
          vertical ? std::max(0.f, c->sizeDelta.y - v.y) : 0.f};
}

Vec2 ScrollView::offset() const {
  const RectTransform* c = content.get();
  if (!c) return {};
  return {-c->anchoredPosition.x, c->anchoredPosition.y};
}

void ScrollView::set_offset(Vec2 o) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 m = MaxOffset();
  c->anchoredPosition = {-std::clamp(o.x, 0.f, m.x), std::clamp(o.y, 0.f, m.y)};
}

void ScrollView::ScrollBy(Vec2 delta) {
  Vec2 o = offset();
  // The signs differ because a finger moving right or down reduces the offset.
  set_offset({horizontal ? o.x - delta.x : o.x, vertical ? o.y + delta.y : o.y});
}

float ScrollView::verticalNormalizedPosition() const {
  Vec2 m = MaxOffset();
  if (m.y <= 0) return 1;
  return 1 - offset().y / m.y;
}

}  // namespace engine
