#include "progression/GuideEventButtons.h"

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "progression/GuideManagerNew.h"

void GuideEventButtons::Start() {
  if (GameManager::BulunduguBolum != 1 || !GuideManagerNew::butonkontrol) {
    set_enabled(false);
    return;
  }
  if (!buttonUi) return;
  _btn = GetComponent<engine::Button>();
  if (!_btn) return;
  const engine::Handle<GuideEventButtons> self(this);
  const auto step = [self] {
    if (self && self->enabled()) self->islem();
  };
  // A hold-to-upgrade button repeats while held: the step waits until it is let go. A short tap
  // buys with the click that follows the release, so the step is tried again then (a step whose
  // condition the purchase meets advances with the first tap).
  if (BasiliTutupgBtn) _btn->onPointerUp.AddListener(step);
  _btn->onClick.AddListener(step);
}

void GuideEventButtons::OnMouseUpAsButton() {
  if (!buttonUi && enabled()) islem();
}

void GuideEventButtons::islem() {
  // A tutorial that has ended (or was skipped) takes no more steps.
  GuideManagerNew* guide = _guidemanager.get();
  if (guide && GuideManagerNew::butonkontrol && guide->gameObject()->activeInHierarchy())
    guide->Step(_op.turu);
}
