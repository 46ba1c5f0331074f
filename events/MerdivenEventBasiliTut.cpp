/*
 * Turns a held button into repeated calls of the page's UpgradeMe. The pointer events only set and
 * clear the press state; Update does the timing, and Clicked spends only if the press has not
 * already repeated.
 */
#include "events/MerdivenEventBasiliTut.h"

#include "core/GameManager.h"
#include "events/CoinEventPage.h"

void MerdivenEventBasiliTut::OnEnable() {
  btnbasildi = false;
  upgradeseriligi = 0;
  seriliktimer1 = 0.15f;
  seriliktimer2 = 0.09f;
}

void MerdivenEventBasiliTut::Start() {
  engine::Button* button = upgradebtn.get();
  if (!button) return;
  engine::Handle<MerdivenEventBasiliTut> self(this);
  button->onPointerDown.AddListener([self] {
    if (!self) return;
    self->btnbasildi = true;
    self->repeated = false;
  });
  button->onPointerUp.AddListener([self] {
    if (!self) return;
    self->btnbasildi = false;
    self->upgradeseriligi = 0;
    self->seriliktimer1 = 0.1f;
    self->seriliktimer2 = 0.07f;
  });
}

void MerdivenEventBasiliTut::Update() {
  if (!GameManager::PageAcildi) btnbasildi = false;
  if (!btnbasildi) {
    btntimer = 0;
    btntimerCheck = 0;
    return;
  }
  const float dt = engine::Time::deltaTime();
  btntimer += dt;
  if (btntimer <= seriliktimer1) return;
  btntimerCheck += dt;
  if (btntimerCheck <= seriliktimer2) return;
  // While the button stays interactable the counter goes 0, 1, 2 and back to 0, so each repeat
  // shortens both delays; from 0.07 s the interval reaches zero after about 70 repeats.
  if (upgradeseriligi <= 1) {
    upgradeseriligi += 1;
    seriliktimer1 -= 0.003f;
    seriliktimer2 -= 0.001f;
  }
  if (CoinEventPage* page = _manager.get()) page->UpgradeMe();
  repeated = true;
  btntimerCheck = 0;
  if (upgradeseriligi > 1 && upgradebtn && upgradebtn->interactable) upgradeseriligi = 0;
}

void MerdivenEventBasiliTut::Clicked() {
  if (repeated) return;
  if (CoinEventPage* page = _manager.get()) page->UpgradeMe();
}
