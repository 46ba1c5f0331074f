#include "engine/backend/sdl2/MouseTouch.h"

#include "engine/input/Input.h"

namespace engine {

void MouseTouch::Press(Vec2 p, bool twoFingers) {
  if (pressed_) return;
  pressed_ = true;
  pinching_ = twoFingers;
  centre_ = last_ = p;
  if (!pinching_) Input::FeedPointer(0, PointerAction::Down, p);
}

void MouseTouch::Move(Vec2 p) {
  if (!pressed_) {
    Input::FeedPointer(0, PointerAction::Move, p);  // hovering: only the mouse position
    return;
  }
  if (pinching_) {
    Vec2 d = p - last_;
    if (d.x != 0 || d.y != 0) Input::FeedPinch(centre_, d.x + d.y);
  } else {
    Input::FeedPointer(0, PointerAction::Move, p);
  }
  last_ = p;
}

void MouseTouch::Release(Vec2 p) {
  if (!pressed_) return;
  pressed_ = false;
  // The pinch's two fingers lift by themselves a few frames after its last step.
  if (!pinching_) Input::FeedPointer(0, PointerAction::Up, p);
  pinching_ = false;
}

void MouseTouch::Wheel(Vec2 p, float steps) {
  if (steps != 0) Input::FeedPinch(p, steps * kPixelsPerWheelStep);
}

}  // namespace engine
