#include "events/EventTimers.h"

#include "core/GameManager.h"

void EventTimers::SetFallbackTuning() {
  GameManager::EklentiKazancDegisken = 1.07f;
  GameManager::EklentiHarcamaDegisken =
      1.1085f + static_cast<float>(GameManager::BulunduguBolum + 1) * 0.0005f;
  GameManager::AdKazancDegisken = 1.f;
  GameManager::PoligonAcik = 0;
}

void EventTimers::Awake() {
  SetFallbackTuning();
}
