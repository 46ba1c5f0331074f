/*
 * Opens and closes the permanent-upgrades page through the shared page flag.
 */
#include "progression/PermanentsUi.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"

using GM = GameManager;

void PermanentsUi::Openit() {
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void PermanentsUi::Closeit() {
  GM::PageAcildi = false;
  // Openit needs this timer above 0.2, so the closing tap cannot reopen the page at once.
  CameraHandler::lokasyonclicktimer = 0;
  gameObject()->SetActive(false);
  SoundManager::Sfx(SoundManager::_close);
}

void PermanentsUi::Start() {
  if (_title) _title->text = Lang::Get().Permanenttitle();
}

void PermanentsUi::Update() {
  // Set again each frame, in case other code clears the flag while this page is open.
  GM::PageAcildi = true;
}
