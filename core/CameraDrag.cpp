/*
 * While the pointer is held, each frame adds the whole offset since the press, so a pointer
 * resting away from its origin keeps the object moving.
 */
#include "core/CameraDrag.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

void CameraDrag::Update() {
  using engine::Input;
  const engine::Vec2 mouse = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    dragOrigin = {mouse.x, mouse.y, 0};
    return;
  }
  if (!Input::GetMouseButton(0)) return;
  const engine::Vec2 screen = engine::Ui::screenSize();
  // A screen without size would divide by zero below.
  if (screen.x <= 0 || screen.y <= 0) return;
  const engine::Vec3 pos{(dragOrigin.x - mouse.x) / screen.x, (dragOrigin.y - mouse.y) / screen.y,
                         0};
  const engine::Vec3 move{pos.x * dragSpeed, 0, pos.y * dragSpeed};
  transform().Translate(transform().rotation() * move);
}
