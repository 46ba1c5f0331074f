#pragma once

#include <optional>
#include <string>

#include "engine/render/Icons.h"

namespace engine {

class Camera;

// Pictures of the running game drawn by the host's renderer, for screenshots. A run without a
// renderer (headless, tests without a window) has none.
class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  // The screen as it shows now, at its own size.
  virtual std::optional<Bitmap> CaptureScreen(std::string* error) = 0;
  // The game as `camera` sees it, drawn off screen at width x height pixels (the interface laid
  // out for that size); the screen is left as it was.
  virtual std::optional<Bitmap> CaptureCamera(const Camera& camera, int width, int height,
                                              std::string* error) = 0;
};

}  // namespace engine
