#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  double delta = 0;
  double unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  double scale = 1;
  double maxDelta = 1.0 / 3.0;
  std::uint64_t frame = 0;
};

// Frame time of the running game. The host calls BeginFrame once per frame with the real (or,
// headless, the fixed) seconds since the last frame; game code reads the scaled, capped delta.
class Time {
 public:
  static float deltaTime() { return static_cast<float>(s_.delta); }
  static double deltaTimeD() { return s_.delta; }
  static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDelta); }
  static double time() { return s_.time; }
  static double unscaledTime() { return s_.unscaledTime; }
  static std::uint64_t frameCount() { return s_.frame; }
  static float timeScale() { return static_cast<float>(s_.scale); }
  static void set_timeScale(float scale) { s_.scale = scale < 0 ? 0 : scale; }
  // The longest delta one frame may report, so that a frame after a long stall (the app in the
  // background, a debugger) does not move timers by minutes.
  static double maximumDeltaTime() { return s_.maxDelta; }
  static void set_maximumDeltaTime(double seconds) { s_.maxDelta = seconds; }

  static void BeginFrame(double rawDeltaSeconds);
  static void Reset();

 private:
  static inline TimeState s_{};
};

}  // namespace engine
