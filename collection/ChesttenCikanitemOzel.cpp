/*
 * Moves a reveal card by easing its anchored position each frame. Basla holds it at the chest for
 * 0.1 seconds, then `started` lets Update pull it towards goPos until `ended` turns the target to
 * targetpos.
 */
#include "collection/ChesttenCikanitemOzel.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace {

// The share of the way left that a card covers per second of frame time.
constexpr float kFlight = 3;
constexpr double kSettle = 0.1;

}  // namespace

engine::RectTransform* ChesttenCikanitemOzel::Rect() const {
  return gameObject()->GetComponent<engine::RectTransform>();
}

void ChesttenCikanitemOzel::AtChest() {
  if (engine::RectTransform* rt = Rect()) rt->anchoredPosition = chestPos;
}

void ChesttenCikanitemOzel::OnEnable() {
  AtChest();
  if (_itemChild) _itemChild->anchoredPosition = {};
  ended = false;
  started = false;
  StopCoroutine(routine_);
  routine_ = StartCoroutine(Basla());
}

engine::Routine ChesttenCikanitemOzel::Basla() {
  AtChest();
  co_await engine::WaitSeconds(kSettle);
  AtChest();
  started = true;
}

void ChesttenCikanitemOzel::GoToChest() {
  // An inactive card restarts through OnEnable on activation; an active one gets no such call, so
  // OnEnable is called directly.
  if (!gameObject()->activeSelf()) {
    gameObject()->SetActive(true);
    return;
  }
  OnEnable();
}

void ChesttenCikanitemOzel::Update() {
  engine::RectTransform* rt = Rect();
  if (!rt) return;
  // At 60 frames a second this is 0.05 of the way left; the clamp keeps a long frame from
  // overshooting.
  const float step = std::clamp(kFlight * engine::Time::deltaTime(), 0.f, 1.f);
  if (ended) {
    started = false;
    rt->anchoredPosition = rt->anchoredPosition + (targetpos - rt->anchoredPosition) * step;
  } else if (started) {
    rt->anchoredPosition = rt->anchoredPosition + (goPos - rt->anchoredPosition) * step;
  }
}
