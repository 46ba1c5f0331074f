/*
 * Offers a parking place to the car spawner as it shows, provided its index lies below the number
 * bought.
 */
#include "core/ParkSelf.h"

#include "core/GameManager.h"
#include "core/ParkyeriController.h"

void ParkSelf::OnEnable() {
  engine::Object* place = gameObject()->parent();
  if (!place || place->GetSiblingIndex() >= GameManager::ParkYeriSayisi) return;
  ParkyeriController::parkyeriADD(gameObject());
  if (place->childCount() > 0) place->GetChild(0)->SetActive(false);
}
