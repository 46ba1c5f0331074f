#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Pointer events of an element, apart from any button on it: a press that begins on the element
// (or on an element below it that catches taps) sends pointerDown, and its release pointerUp,
// wherever the finger lifts. Unlike a button's events they come whether or not the button there
// is interactable, so a disabled button can still react to being pressed.
class EventTrigger : public Component {
 public:
  UiEvent<> pointerDown;
  UiEvent<> pointerUp;
};

}  // namespace engine
