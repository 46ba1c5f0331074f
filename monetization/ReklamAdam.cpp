/*
 * Walks a customer to a spot in the shop and opens the crystal page when it is tapped. Start links
 * it with the page and hides it, Git sets it walking, Update notices the arrival, and Tapped
 * resets it for the next visit.
 */
#include "monetization/ReklamAdam.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/nav/NavAgent.h"
#include "monetization/KristalReklami.h"

void ReklamAdam::Start() {
  _nav = GetComponent<engine::NavAgent>();
  if (engine::Object* page = engine::Find("KristalReklami")) {
    _reklamCanvas = page->GetComponent<KristalReklami>();
    if (_reklamCanvas) _reklamCanvas->_kristalAdam = this;
  }
  // Kept as the place Tapped returns it to.
  startpos = transform().position();
  gameObject()->SetActive(false);
  if (_kristalicon) _kristalicon->SetActive(false);
  const int age = GameManager::BulunduguBolum - 1;
  // An age without a spot assigns no target; with none set, Git and Update do nothing.
  if (_TargetParent && age >= 0 && age < _TargetParent->childCount())
    _target = _TargetParent->GetChild(age);
  vardim = false;
}

void ReklamAdam::Git() {
  if (_nav && _target) _nav->SetDestination(_target->transform().position());
}

void ReklamAdam::Update() {
  if (vardim || !_target) return;
  // Compares squares to avoid a root: it has arrived once it is less than 3 units away, squared 9.
  if ((transform().position() - _target->transform().position()).sqrMagnitude() >=
      kArrived * kArrived)
    return;
  if (_kristalicon) _kristalicon->SetActive(true);
  // Stopped, the agent no longer turns it away from the camera.
  if (_nav) _nav->set_isStopped(true);
  transform().set_eulerAngles({0, 180, 0});
  vardim = true;
  SoundManager::Sfx(SoundManager::_click);
}

void ReklamAdam::OnMouseUpAsButton() {
  StartCoroutine(Tapped());
}

engine::Routine ReklamAdam::Tapped() {
  co_await engine::WaitSeconds(0.1);
  if (!CameraHandler::TapAllowed()) co_return;
  // Cleared so that Update watches for the next arrival; Git does not do this.
  vardim = false;
  if (_nav) {
    _nav->set_isStopped(false);
    _nav->ResetPath();
  }
  if (KristalReklami* page = _reklamCanvas.get()) {
    if (page->gameObject()->childCount() > 0) page->gameObject()->GetChild(0)->SetActive(true);
  }
  GameManager::PageAcildi = true;
  transform().set_position(startpos);
  SoundManager::Sfx(SoundManager::_click);
  if (_kristalicon) _kristalicon->SetActive(false);
  gameObject()->SetActive(false);
}
