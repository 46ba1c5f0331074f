/*
 * Takes one tapped event coin, adding its material to the event's total and saving it.
 */
#include "events/EventCoinTekil.h"

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "events/CoinEvent.h"

// The guard's reset keeps one release from taking two coins.
void EventCoinTekil::Clicked1() {
  if (GameManager::PageAcildi || CameraHandler::lokasyonclicktimer <= kTapGuard) return;
  // The coin is only hidden, so a later tick of EventCoinSpawner can show it again.
  gameObject()->SetActive(false);
  BuyukParticle::Playit(*event_.coinParticle);
  CameraHandler::lokasyonclicktimer = 0;
  *event_.materyal += kMaterial;
  engine::SaveFile().Set(event_.materyalKey, *event_.materyal);
  SoundManager::Sfx(SoundManager::_bass);
}
