/*
 * Counts the time since the effect was shown, then destroys it, or hides it and rewinds the timer
 * for the next showing.
 */
#include "core/FalseDestroyLater.h"

void FalseDestroyLater::Start() {
  if (!transformToParent) return;
  // Remembered now, since each later hiding puts the object back under this parent.
  _parent = gameObject()->parent();
  gameObject()->SetActive(false);
}

void FalseDestroyLater::Update() {
  timer += engine::Time::deltaTime();
  // Facing the shop camera, whose view is fixed.
  if (lookatcamera) transform().set_eulerAngles({-52, -144, 0});
  if (timer <= second) return;
  if (destroy) {
    engine::Destroy(gameObject());
    return;
  }
  if (falseit) {
    gameObject()->SetActive(false);
    if (parentidafalseet && gameObject()->parent()) gameObject()->parent()->SetActive(false);
    if (transformToParent) gameObject()->SetParent(_parent.get());
    timer = 0;
  }
}
