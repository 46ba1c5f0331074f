/*
 * Shows or hides each list entry by its pivot alone, so a tall entry vanishes as soon as its pivot
 * leaves the view.
 */
#include "core/ContentOptimizer.h"

void ContentOptimizer::Start() {
  if (!scrollRect) return;
  contentRect = scrollRect->content;
  scrollRectRect = scrollRect->GetComponent<engine::RectTransform>();
}

void ContentOptimizer::Update() {
  const engine::RectTransform* view = scrollRectRect.get();
  if (!view) return;
  const engine::Rect r = view->rect();
  for (const auto& handle : items) {
    engine::Object* item = handle.get();
    if (!item) continue;
    const auto* rt = item->GetComponent<engine::RectTransform>();
    if (!rt) continue;
    // The entry's pivot, measured up from the view's lower edge.
    const float y = rt->position().y - r.y;
    // With a view height of 600, an entry 600 above the lower edge stays on and one at 601 goes
    // off.
    const bool inside = y >= 0 && y <= r.height;
    if (item->activeSelf() != inside) item->SetActive(inside);
  }
}
