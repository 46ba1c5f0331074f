/*
 * Opens the page after a short wait, if the click guard and kitle allow it. Openit itself checks
 * neither, so direct callers get past both.
 */
#include "core/OpenPageButton.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"

void OpenPageButton::OnMouseUpAsButton() {
  StartCoroutine(OpenAfterTap());
}

engine::Routine OpenPageButton::OpenAfterTap() {
  co_await engine::WaitSeconds(0.01);
  if (CameraHandler::TapAllowed() && !kitle) Openit();
}

void OpenPageButton::Openit() {
  // Without a look point the camera state is left alone and only the page opens.
  if (_lookpos) {
    CameraHandler::_OdakNoktasi = _lookpos->transform().position();
    CameraHandler::BolgeTiklandi = true;
    CameraHandler::lokasyonclicktimer = 0;
    if (const engine::Camera* cam = engine::Camera::main())
      CameraHandler::KayitliOrthoSize = cam->orthographicSize;
    CameraHandler::yirmibes = false;
  }
  GameManager::PageAcildi = true;
  if (_page) _page->SetActive(true);
}
