#pragma once

#include "engine/render/FrameCapture.h"

namespace engine {

class DesktopWindow;
class Runtime;

// The desktop window's renderer as the runtime's frame capture, for as long as this lives.
class WindowCapture final : public FrameCapture {
 public:
  WindowCapture(DesktopWindow& window, Runtime& runtime);
  ~WindowCapture() override;
  WindowCapture(const WindowCapture&) = delete;
  WindowCapture& operator=(const WindowCapture&) = delete;

  std::optional<Bitmap> CaptureScreen(std::string* error) override;
  std::optional<Bitmap> CaptureCamera(const Camera& camera, int width, int height,
                                      std::string* error) override;

 private:
  DesktopWindow& window_;
  Runtime& runtime_;
};

}  // namespace engine
