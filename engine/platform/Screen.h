#pragma once

namespace engine {

struct ScreenState {
  int targetFrameRate = -1;
  bool neverSleep = false;
  bool fullScreen = false;
  int vSyncCount = 0;
  float renderScale = 1.f;
};

// The screen settings the game asks for. The desktop backend paces its frames to the target
// rate and honours the render scale; full screen and never-sleep are phone settings that the
// desktop window records and leaves alone (a desktop game forced to full screen is unwelcome).
class Screen {
 public:
  static int targetFrameRate() { return s_.targetFrameRate; }
  static void set_targetFrameRate(int fps) { s_.targetFrameRate = fps; }
  static bool neverSleep() { return s_.neverSleep; }
  static void set_neverSleep(bool v) { s_.neverSleep = v; }
  static bool fullScreen() { return s_.fullScreen; }
  static void set_fullScreen(bool v) { s_.fullScreen = v; }
  static int vSyncCount() { return s_.vSyncCount; }
  static void set_vSyncCount(int v) { s_.vSyncCount = v; }
  static float renderScale() { return s_.renderScale; }
  static void set_renderScale(float v) { s_.renderScale = v; }
  static void Reset() { s_ = ScreenState{}; }

 private:
  static inline ScreenState s_{};
};

}  // namespace engine
