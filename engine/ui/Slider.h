#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A bar that shows a value between a minimum and a maximum. The fill element (usually a child
// image stretched over the bar) is kept at the value's fraction of the bar's width, from the
// left. The value is clamped to the range (and rounded with wholeNumbers) on every change.
class Slider : public Component {
 public:
  Slider() { SkipFrameCalls(); }

  Handle<RectTransform> fillRect;
  bool interactable = true;
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  bool wholeNumbers() const { return whole_; }
  void set_minValue(float v);
  void set_maxValue(float v);
  void set_value(float v);
  void set_wholeNumbers(bool w);
  // 0 to 1; 0 when the range is empty.
  float normalizedValue() const;

 private:
  void Apply(float requested, bool notify);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine
