/*
 * Counts frame time towards the rating page: OpenRater zeroes and arms the count, Update spends
 * it.
 */
#include "services/RateEnabler.h"

#include "core/GameManager.h"

void RateEnabler::OpenRater() {
  if (bugunactik) return;
  timer = 0;
  if (!ready) {
    if (GameManager::Rated != 0) {
      gameObject()->SetActive(false);
    } else {
      gameObject()->SetActive(true);
      ready = true;
    }
  }
  // Set for a player who has already rated too, so later calls return at once.
  bugunactik = true;
}

void RateEnabler::Update() {
  timer += engine::Time::deltaTime();
  if (ready && !GameManager::PageAcildi && timer > 35.f) {
    if (_rateuspage) _rateuspage->SetActive(true);
    gameObject()->SetActive(false);
  }
}
