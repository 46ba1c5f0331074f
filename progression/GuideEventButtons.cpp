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
  // A hold-to-upgrade button repeats while held: the step waits until it is let go.
  auto& event = BasiliTutupgBtn ? _btn->onPointerUp : _btn->onClick;
  event.AddListener([self] {
    if (self && self->enabled()) self->islem();
  });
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
