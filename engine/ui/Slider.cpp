/*
 * Sends every setter through Apply, which stores the adjusted value, stretches the fill and then
 * tells the listeners if the value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::set_minValue(float v) {
  min_ = v;
  Apply(value_, true);
}

void Slider::set_maxValue(float v) {
  max_ = v;
  Apply(value_, true);
}

void Slider::set_value(float v) {
  Apply(v, true);
}

void Slider::set_wholeNumbers(bool w) {
  whole_ = w;
  Apply(value_, true);
}

float Slider::normalizedValue() const {
  if (max_ <= min_) return 0;
  return (value_ - min_) / (max_ - min_);
}

void Slider::Apply(float requested, bool notify) {
  // NaN would pass through the clamp, so it and the infinities become the minimum.
  float v = std::isfinite(requested) ? requested : min_;
  // std::clamp requires ordered bounds, so a reversed range skips it.
  if (max_ >= min_) v = std::clamp(v, min_, max_);
  if (whole_) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = normalizedValue();
  }
  if (changed && notify) onValueChanged.Invoke(value_);
}

}  // namespace engine
