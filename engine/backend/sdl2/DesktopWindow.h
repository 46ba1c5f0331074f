#pragma once

#include <memory>
#include <string>

namespace engine {

class Runtime;

// The desktop host: an SDL2 window in phone-like portrait proportions, the event loop (focus and
// minimise become the application's focus and pause events) and frame pacing to the game's
// target frame rate. It draws an empty frame.
class DesktopWindow {
 public:
  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False (with the reason) when no window could be opened.
  bool Open(const std::string& title, std::string* error);
  // Runs frames until the window is closed, or until `seconds` of game time when above 0.
  void Run(Runtime& runtime, double seconds = 0);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
