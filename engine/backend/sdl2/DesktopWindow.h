#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl2/SdlRenderer.h"
#include "engine/render/Icons.h"

namespace engine {

class Runtime;

// The desktop host: an SDL2 window in phone-like portrait proportions, resizable; the event loop
// (the mouse is the first finger, the wheel and Ctrl + drag pinch, focus and minimise become the
// application's focus and pause events); frames paced to the game's target frame rate; and the
// drawing of each frame (SdlRenderer).
class DesktopWindow {
 public:
  struct Settings {
    std::string title = "Brellik";
    int width = 450;
    int height = 800;
    // SDL's software renderer instead of the graphics card's (tests, machines without one).
    bool software = false;
    // Not shown on screen (tests under a virtual display still get a real window).
    bool hidden = false;
  };

  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False (with the reason) when no window could be opened or the fonts are missing.
  bool Open(const Settings& settings, std::string* error);
  // Runs frames until the window is closed, or until `seconds` of game time when above 0; then,
  // with `screenshot` set, writes the last frame to that PNG file (false and the reason when it
  // cannot).
  bool Run(Runtime& runtime, double seconds = 0,
           const std::optional<std::filesystem::path>& screenshot = std::nullopt,
           std::string* error = nullptr);

  // One frame of `dt` seconds: the window's events, the game's frame, the drawing; shown unless
  // `present` is false. Run calls this; tests and benchmarks call it to step the game themselves.
  void Frame(Runtime& runtime, double dt, bool present = true);
  // Handles the window's pending events only (input, focus, resize); false once it was closed.
  bool PumpEvents(Runtime& runtime);
  // Draws the game's current state and reads it back.
  Bitmap Capture(Runtime& runtime);

  SdlRenderer& renderer();
  // The output size in pixels.
  int width() const;
  int height() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
