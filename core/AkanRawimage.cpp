/*
 * Shifts the image's texture rectangle a little every frame. The rectangle's size is picked once
 * in Start, so a screen that changes shape later keeps the first size.
 */
#include "core/AkanRawimage.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Ui.h"

engine::Vec2 AkanRawimageTextureSize(float aspect, bool uzun, bool ortauzun) {
  const bool wide = aspect > 0.71f;
  // `uzun` wins when both flags are set.
  if (uzun) return {wide ? 12 : 7.88f, 16};
  if (ortauzun) return {wide ? 12.f : 8.f, 5};
  return {wide ? 12.f : 9.f, 8};
}

void AkanRawimage::Start() {
  _backgroundScroll = GetComponent<engine::Image>();
  const engine::Camera* cam = engine::Camera::main();
  const float aspect =
      cam ? cam->aspect() : engine::Ui::screenSize().x / engine::Ui::screenSize().y;
  const engine::Vec2 size = AkanRawimageTextureSize(aspect, uzun, ortauzun);
  datax = size.x;
  datay = size.y;
}

void AkanRawimage::Update() {
  engine::Image* image = _backgroundScroll.get();
  if (!image) return;
  const float dt = engine::Time::deltaTime();
  const engine::Rect uv = image->uvRect;
  // Scaled by frame time: `_x` 0.5 over a 0.02 s frame moves the rectangle by 0.01.
  image->uvRect = {uv.x + _x * dt, uv.y + _y * dt, datax, datay};
}
