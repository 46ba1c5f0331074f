/*
 * A tap is ignored until ready is set, which AnimOver does; a tap then goes to Reklamlar and hides
 * the box until Started shows it again.
 */
#include "monetization/TopluParaReklami.h"

#include "core/CameraHandler.h"
#include "engine/ui/Animator.h"
#include "monetization/Reklamlar.h"

void TopluParaReklami::Started() {
  if (_box) _box->SetActive(true);
  if (_anim) _anim->Play(kEntryState);
}

void TopluParaReklami::AnimOver() {
  ready = true;
  clicked = false;
}

void TopluParaReklami::OnMouseUpAsButton() {
  if (!CameraHandler::TapAllowed() || !ready || clicked) return;
  if (_reklamlar) _reklamlar->Reklamminicontiklandi(0);
  if (_box) _box->SetActive(false);
}
