/*
 * Matches the target's visibility to the animator on each late update; a missing or disabled
 * animator hides it.
 */
#include "scenes/AnimatorStateShows.h"

void AnimatorStateShows::LateUpdate() {
  engine::Object* t = target.get();
  if (!t) return;
  const engine::Animator* a = animator.get();
  const bool shown = a && a->isActiveAndEnabled() && a->IsPlaying(state);
  if (t->activeSelf() != shown) t->SetActive(shown);
}
