/*
 * Keeps a sliding window of frame times and shows the rounded inverse of their mean: sixty frames
 * of 0.02 s give 50.
 */
#include "services/developer/FPS.h"

#include <cmath>
#include <numeric>

void FPS::Start() {
  frameTimes.clear();
}

void FPS::Update() {
  frameTimes.push_back(engine::Time::unscaledDeltaTime());
  if (static_cast<int>(frameTimes.size()) > MaxFrames) frameTimes.pop_front();
  const float total = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.f);
  // A zero total would make the division below meaningless.
  if (!_text || total <= 0) return;
  const float average = total / static_cast<float>(frameTimes.size());
  _text->text = std::to_string(std::lround(1 / average));
}
