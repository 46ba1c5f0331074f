#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable element. Its rectangle catches taps even without a graphic. A press that starts on
// the button sends onPointerDown, its release onPointerUp; the release counts as a click when it
// ends over the same button, the press did not turn into a scroll drag, and the button is still
// interactable and active. A button that is not interactable still catches taps (nothing behind
// it gets them) but does nothing.
class Button : public Component {
 public:
  Button() { SkipFrameCalls(); }

  bool interactable = true;
  UiEvent<> onClick;
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  // A finger is down on it (between onPointerDown and onPointerUp).
  bool isPressed() const { return pressCount_ > 0; }

 private:
  friend class Ui;
  int pressCount_ = 0;
};

}  // namespace engine
