/*
 * Each BeginFrame clamps the raw delta between zero and the cap, then adds it to the unscaled
 * total and, times the scale, to the scaled one.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/routine/Routine.h"

namespace engine {

void Time::BeginFrame(double raw) {
  double d = std::clamp(raw, 0.0, s_.maxDelta);
  ++s_.frame;
  s_.unscaledDelta = d;
  s_.unscaledTime += d;
  s_.delta = d * s_.scale;
  s_.time += s_.delta;
}

void Time::Reset() {
  s_ = TimeState{};
}

std::uint64_t CurrentFrame() {
  return Time::frameCount();
}

}  // namespace engine
