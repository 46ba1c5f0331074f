/*
 * Limits how long an offer icon stays out: enabling it restarts the slider, and frame time fills
 * it until the object is hidden.
 */
#include "monetization/ReklamSlider.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"

void ReklamSlider::OnEnable() {
  if (!_slider) return;
  _slider->set_maxValue(maxvalue);
  _slider->set_value(0);
}

void ReklamSlider::Update() {
  // An open page or a selected area pauses the count without resetting it.
  if (!_slider || GameManager::PageAcildi || CameraHandler::BolgeTiklandi) return;
  _slider->set_value(_slider->value() + engine::Time::deltaTime());
  if (_slider->value() >= _slider->maxValue()) {
    _slider->set_value(0);
    gameObject()->SetActive(false);
  }
}
