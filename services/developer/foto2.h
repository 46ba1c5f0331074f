#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Icons.h"
#include "engine/ui/Camera.h"

// Developer builds only: market screenshots. Space slows the game to a hundredth and saves a
// screenshot of the screen, enter or the right arrow brings it back to full speed; F1 saves the
// target camera at the market's three phone and tablet sizes (fotosirala), F2 at the two sizes of
// the second batch (fotosirala2). Every picture is drawn off screen by the renderer at its own
// size, the window staying as it is, and written as a PNG into the screenshots folder of the data
// folder. A run without a renderer (headless) writes nothing and says so in the log.
class foto2 : public engine::Component {
 public:
  // Where a capture's size comes from: `sizenew` (CameraSize), the screen (ScreenResolution) or
  // `size` as set (FixedSize).
  enum class CaptureSize { CameraSize = 0, ScreenResolution = 1, FixedSize = 2 };

  engine::Handle<engine::Camera> targetCamera;
  CaptureSize captureSize = CaptureSize::CameraSize;
  engine::Vec2 size{};     // the size of the next capture
  engine::Vec2 sizenew{};  // the size a batch step asks for
  engine::Vec2 pixelSize{};
  // Below the data folder.
  std::string savePath = "screenshots/";
  std::string fileName;

  void Start() override;
  void Update() override;

  // A screenshot of the screen, named by the local date and time.
  void Gettry();
  // The camera drawn into a picture of width x height (the screen's size for capture_2).
  std::optional<engine::Bitmap> capture(const engine::Camera& camera, int width, int height);
  std::optional<engine::Bitmap> capture_2(const engine::Camera& camera);
  // Captures the target camera at the size `captureSize` settles on, into savePath/fileName.
  void saveCapture();
  static bool saveTexture(const std::filesystem::path& path, const engine::Bitmap& image);

  engine::Routine fotosirala();
  engine::Routine fotosirala2();

  // The folder the pictures go to.
  std::filesystem::path Folder() const;

 private:
  void SaveScreenshot(const std::string& name, std::optional<engine::Bitmap> image);
  static std::string RandomFileName(const std::string& prefix);
};
