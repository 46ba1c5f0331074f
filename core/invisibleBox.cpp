/*
 * Only the Shape is disabled; the object itself lives on until the timer passes 5.
 */
#include "core/invisibleBox.h"

void invisibleBox::Start() {
  _renderer = GetComponent<engine::Shape>();
  if (_renderer) _renderer->set_enabled(false);
}

void invisibleBox::Update() {
  timer += engine::Time::deltaTime();
  if (timer > 5) engine::Destroy(gameObject());
}
