#include "monetization/OneTimeOffer.h"

#include "core/GameManager.h"

void OneTimeOffer::OpenOffer() {
  if (GameManager::PageAcildi) return;
  if (_onetimeoffer) _onetimeoffer->SetActive(true);
  GameManager::PageAcildi = true;
  BuGunStarterAcildi = true;
}
