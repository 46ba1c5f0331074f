/*
 * Once the guide is done, shows a random child of the event's coin pool every 27 seconds or so;
 * until BindLater finds the pool, ticks show nothing.
 */
#include "events/EventCoinSpawner.h"

#include "core/GameManager.h"
#include "events/CoinEvent.h"

void EventCoinSpawner::Start() {
  StartCoroutine(BindLater());
}

engine::Routine EventCoinSpawner::BindLater() {
  co_await engine::WaitSeconds(kBindDelay);
  _CoinPool = gameObject()->world().Find(event_.coinPool);
}

void EventCoinSpawner::Update() {
  if (!GameManager::GuideDone) return;
  timer += engine::Time::deltaTime();
  if (timer <= kTick) return;
  timer = 0;
  Tick();
}

void EventCoinSpawner::Tick() {
  if (!*event_.aktif) {
    // Live ticks don't reset the count; the eleventh idle one (11 > 10) switches the component
    // off.
    if (++deneme > kIdleTicks) set_enabled(false);
    return;
  }
  if (*event_.tamamlandi == 1) set_enabled(false);
  engine::Object* pool = _CoinPool.get();
  if (!pool || pool->childCount() == 0) return;
  pool->GetChild(engine::Random::Range(0, pool->childCount()))->SetActive(true);
}
