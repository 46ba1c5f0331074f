#pragma once

#include "engine/math/Vec.h"

namespace engine {

// The mouse as a phone's touch screen: the left button is the first finger (press, move while
// held, release); with Ctrl held at the press, dragging moves two fingers apart (right or up) or
// together (left or down) about the press point, a pinch; each wheel step is a pinch step about
// the pointer. Positions are screen pixels from the lower-left corner. Feeds engine::Input.
class MouseTouch {
 public:
  static constexpr float kPixelsPerWheelStep = 40;

  void Press(Vec2 p, bool twoFingers);
  void Move(Vec2 p);
  void Release(Vec2 p);
  void Wheel(Vec2 p, float steps);
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
  bool pinching_ = false;
  Vec2 centre_;
  Vec2 last_;
};

}  // namespace engine
