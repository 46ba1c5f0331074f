/*
 * Registers itself with the runtime as its frame capture and answers captures from the desktop
 * window: a screen shot is read from the window, while a camera shot goes to the window's
 * renderer.
 */
#include "engine/backend/sdl2/WindowCapture.h"

#include "engine/backend/sdl2/DesktopWindow.h"
#include "engine/runtime/Runtime.h"

namespace engine {

WindowCapture::WindowCapture(DesktopWindow& window, Runtime& runtime)
    : window_(window), runtime_(runtime) {
  runtime_.SetFrameCapture(this);
}

WindowCapture::~WindowCapture() {
  // Withdraws only its own registration, so a capture set since then stays in place.
  if (runtime_.frameCapture() == this) runtime_.SetFrameCapture(nullptr);
}

std::optional<Bitmap> WindowCapture::CaptureScreen(std::string* error) {
  Bitmap shot = window_.Capture(runtime_);
  if (shot.rgba.empty()) {
    if (error) *error = "the window could not be read";
    return std::nullopt;
  }
  return shot;
}

std::optional<Bitmap> WindowCapture::CaptureCamera(const Camera& camera, int width, int height,
                                                   std::string* error) {
  return window_.renderer().RenderCamera(runtime_.world(), camera, width, height, error);
}

}  // namespace engine
