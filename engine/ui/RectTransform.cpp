/*
 * Finds an element's rectangle by recursing up to its topmost element and converting back down,
 * one parent at a time, into root-canvas units. PlaceElement and Compute call each other for that
 * walk, and the rectangle getters start from PlaceElement. While a LayoutPass lives they share one
 * map of finished placements, so a value changed on an element already placed shows only after the
 * outermost pass ends.
 */
#include "engine/ui/RectTransform.h"

#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

std::unordered_map<const RectTransform*, Placement>* g_cache = nullptr;

Vec2 ScaleOf(const Object& o) {
  Vec3 s = o.transform().localScale();
  return {s.x, s.y};
}

// Only the direct parent counts: a parent object without a RectTransform makes the element below
// it a root.
const RectTransform* ParentElement(const RectTransform& e) {
  const Object* p = e.gameObject()->parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Placement Compute(const RectTransform& e) {
  const Object& obj = *e.gameObject();
  const RectTransform* parentRt = ParentElement(e);
  const Canvas* canvas = obj.GetComponent<Canvas>();
  if (!parentRt) {
    if (canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpace) {
      float f = canvas->scaleFactor();
      Vec2 screen = Ui::screenSize();
      // The screen in canvas units: 1080 pixels at a factor of 2 give a width of 540. The
      // element's own anchors, size and scale play no part here.
      return {{0, 0, screen.x / f, screen.y / f}, {1, 1}};
    }
    // A world-space canvas, or an element outside any canvas: its own rectangle about its pivot.
    Vec2 size = e.sizeDelta;
    return {{-size.x * e.pivot.x, -size.y * e.pivot.y, size.x, size.y}, {1, 1}};
  }

  Placement parent = PlaceElement(*parentRt);
  Vec2 ps = parent.scale;
  // Dividing the scale out gives the size in the units children are laid out in; a zero scale
  // gives zero instead of a division by zero.
  Vec2 parentLocal{ps.x != 0 ? parent.rect.width / ps.x : 0,
                   ps.y != 0 ? parent.rect.height / ps.y : 0};

  // The element's rectangle in its parent's own units, from the parent's lower-left corner.
  Vec2 size, pivotPoint;
  const LayoutGroup* group = obj.parent()->GetComponent<LayoutGroup>();
  if (group && group->enabled()) {
    Rect slot = group->SlotOf(e, parentLocal);
    size = slot.size();
    pivotPoint = {slot.x + size.x * e.pivot.x, slot.y + size.y * e.pivot.y};
  } else {
    Vec2 amin{parentLocal.x * e.anchorMin.x, parentLocal.y * e.anchorMin.y};
    Vec2 amax{parentLocal.x * e.anchorMax.x, parentLocal.y * e.anchorMax.y};
    // With a parent 400 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 380; a centred
    // pivot then lies at 200.
    size = amax - amin + e.sizeDelta;
    pivotPoint = {amin.x + (amax.x - amin.x) * e.pivot.x + e.anchoredPosition.x,
                  amin.y + (amax.y - amin.y) * e.pivot.y + e.anchoredPosition.y};
  }
  Vec2 own = ScaleOf(obj);
  Vec2 scaled{size.x * own.x, size.y * own.y};
  // Scaling keeps the pivot still: 100 units at scale 2 about a centred pivot at 200 run from 100
  // to 300.
  Vec2 lowerLeft{pivotPoint.x - scaled.x * e.pivot.x, pivotPoint.y - scaled.y * e.pivot.y};
  // Into root-canvas units.
  Rect r{parent.rect.x + lowerLeft.x * ps.x, parent.rect.y + lowerLeft.y * ps.y, scaled.x * ps.x,
         scaled.y * ps.y};
  return {r, {ps.x * own.x, ps.y * own.y}};
}

}  // namespace

Placement PlaceElement(const RectTransform& e) {
  if (g_cache) {
    auto it = g_cache->find(&e);
    if (it != g_cache->end()) return it->second;
    // Compute may add the ancestors to the map, so this entry is inserted only after it returns.
    Placement p = Compute(e);
    g_cache->emplace(&e, p);
    return p;
  }
  return Compute(e);
}

LayoutPass::LayoutPass() {
  if (g_cache) return;  // an outer pass is running
  g_cache = new std::unordered_map<const RectTransform*, Placement>();
  owns_ = true;
}

LayoutPass::~LayoutPass() {
  if (!owns_) return;
  delete g_cache;
  g_cache = nullptr;
}

Rect RectTransform::rect() const {
  return PlaceElement(*this).rect;
}

Rect RectTransform::screenRect() const {
  Rect r = rect();
  const Canvas* c = canvas();
  float f = c ? c->scaleFactor() : 1;
  return {r.x * f, r.y * f, r.width * f, r.height * f};
}

Vec2 RectTransform::localSize() const {
  Placement p = PlaceElement(*this);
  return {p.scale.x != 0 ? p.rect.width / p.scale.x : 0,
          p.scale.y != 0 ? p.rect.height / p.scale.y : 0};
}

Vec2 RectTransform::position() const {
  Rect r = rect();
  return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

// Moves by the difference from the current position, turned into the parent's units: 30 canvas
// units under a parent scale of 2 add 15. An axis with zero parent scale stays as it is.
void RectTransform::set_position(Vec2 p) {
  Vec2 now = position();
  const RectTransform* parentRt = ParentElement(*this);
  Vec2 ps = parentRt ? PlaceElement(*parentRt).scale : Vec2{1, 1};
  anchoredPosition.x += ps.x != 0 ? (p.x - now.x) / ps.x : 0;
  anchoredPosition.y += ps.y != 0 ? (p.y - now.y) / ps.y : 0;
}

Canvas* RectTransform::canvas() const {
  for (const Object* o = gameObject(); o; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (const Object* o = gameObject(); o; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  }
  return found;
}

}  // namespace engine
