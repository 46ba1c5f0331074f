/*
 * Repeats an upgrade button's actions while it is held. The pointer events hooked up in Start set
 * and clear `btnbasildi`; Update measures the hold and, past the first delay, calls Repeat each
 * time the interval has run out. Repeat shortens both times and runs the actions chosen by the
 * flags, and a release restores the starting times.
 */
#include "core/BasiliTut.h"

#include <string>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/KasiyerUpgradeUi.h"
#include "core/ParkveOtoparkUi.h"
#include "core/UpgradeUi.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "monetization/ExtraCashSupport.h"

namespace {

constexpr int kEffects = 6;
constexpr int kStreak = 4;

}  // namespace

void BasiliTut::Awake() {
  upgradebtn = GetComponent<engine::Button>();
}

void BasiliTut::Start() {
  effekttype = 1;
  auto* trigger = GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
  trigger->pointerDown.AddListener([this] { btnbasildi = true; });
  trigger->pointerUp.AddListener([this] { OnPointerUp(); });
}

void BasiliTut::OnEnable() {
  btnbasildi = false;
  upgradeseriligi = 0;
  seriliktimer1 = kFirstHold;
  seriliktimer2 = kFirstInterval;
}

void BasiliTut::Update() {
  const float dt = engine::Time::deltaTime();
  if (btnbasildi) {
    btntimer += dt;
    if (btntimer > seriliktimer1) {
      btntimerCheck += dt;
      // With the starting times the first repeat comes about 0.1 + 0.07 = 0.17 s into the hold.
      // Repeat clears only the interval's timer, so the first delay is not waited for again.
      if (btntimerCheck > seriliktimer2) Repeat();
    }
  } else {
    btntimer = btntimerCheck = 0;
  }
  // A hold ends when its page has closed.
  if (!GameManager::PageAcildi) btnbasildi = false;
}

void BasiliTut::Repeat() {
  // The counter goes from 0 to 5, so a streak shortens the times five times: the interval falls
  // from 0.07 to 0.06 s and the delay from 0.1 to 0.07 s.
  if (upgradeseriligi <= kStreak) {
    ++upgradeseriligi;
    seriliktimer1 -= 0.006f;
    seriliktimer2 -= 0.002f;
  }
  if (UpgradeUi* page = _center.get()) {
    if (eklentikazanc) page->UpgradeMe();
    if (eklenticd) page->UpgradeMeCD();
  }
  if (KasiyerUpgradeUi* row = _kasiyer.get(); row && kasiyer) row->Upgradeit();
  if (ParkveOtoparkUi* page = _park.get()) {
    if (park) page->OtoparkUpgrade();
    if (otobus) page->OtobusUpgrade();
  }
  // The interval keeps shrinking only while the button stays usable at the end of a streak.
  if (upgradeseriligi > kStreak && upgradebtn && upgradebtn->interactable) upgradeseriligi = 0;
  btntimerCheck = 0;
}

void BasiliTut::OnPointerDown() {
  btnbasildi = true;
}

void BasiliTut::OnPointerUp() {
  btnbasildi = false;
  upgradeseriligi = 0;
  seriliktimer1 = kFirstHold;
  seriliktimer2 = kFirstInterval;
  // The price is tested after the hold's purchases, against the money left by then.
  if (ExtraCashSupport::readytoshow && _extraCash && Unaffordable()) _extraCash->SetActive(true);
}

// A price counts only when its page and its flag are both set, and one that is too high is enough.
// A price equal to the money held is still affordable.
bool BasiliTut::Unaffordable() const {
  const double money = GameManager::Para;
  const UpgradeUi* page = _center.get();
  const Eklenti* station = page ? page->_bagli.get() : nullptr;
  if (station && eklentikazanc && station->Fiyat() > money) return true;
  if (station && eklenticd && station->FiyatCooldown() > money) return true;
  if (_kasiyer && kasiyer && _kasiyer->fiyat() > money) return true;
  // The bus upgrade offers no extra cash.
  if (_park && park && _park->otoparkfiyat() > money) return true;
  return false;
}

void BasiliTut::SpawnEffect() {
  // Runs through 1 to 6 and back to 1. Start sets the counter to 1, so the first effect shown is
  // Eff2.
  effekttype = effekttype + 1 >= kEffects + 1 ? 1 : effekttype + 1;
  engine::Object* effect = engine::Templates::Instantiate(
      engine::TheWorld(), "Spawn/UpgEffect/Eff" + std::to_string(effekttype), _EffectCanvas.get());
  if (!effect) return;
  effect->transform().set_localScale({1, 1, 1});
  effect->transform().set_localEulerAngles({-90, 0, 0});
  if (auto* rt = effect->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0, 0};
  // An upgrade effect plays once and goes.
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
    // The callback holds a handle and not a bare pointer, so it can tell when the effect has
    // already been destroyed by other means.
    engine::Handle<engine::Object> self(effect);
    particles->onStopped = [self] {
      if (self) engine::Destroy(self.get());
    };
    particles->Play();
  }
}
