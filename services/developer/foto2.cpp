/*
 * Turns key presses into PNG files: a key either grabs the screen or starts a batch that draws the
 * target camera once per size, and each picture that succeeds ends in saveTexture. Failures are
 * logged where they happen and travel on as an empty optional, so the later steps just skip the
 * write. The first batch hands its size and name to saveCapture through sizenew and fileName,
 * which must be set before each call; the second passes its size straight to capture.
 */
#include "services/developer/foto2.h"

#include <system_error>

#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/ui/Ui.h"

namespace {

// The local date and time as dd-MM-yyyy-HH-mm-ss.
std::string LocalStamp() {
  // The offsets rely on the fixed-width start of the ISO text: 2024-03-09T14:05:07 becomes
  // 09-03-2024-14-05-07. No colon is left, as Windows file names can't hold one.
  const std::string iso = engine::LocalNow().ToIso8601();  // yyyy-MM-ddTHH:mm:ss...
  return iso.substr(8, 2) + "-" + iso.substr(5, 2) + "-" + iso.substr(0, 4) + "-" +
         iso.substr(11, 2) + "-" + iso.substr(14, 2) + "-" + iso.substr(17, 2);
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

struct Size {
  int width, height;
};
// The market's phone and tablet sizes, and the two of the second batch.
constexpr Size kMarketSizes[] = {{1242, 2208}, {1284, 2778}, {2048, 2732}};
constexpr Size kSecondSizes[] = {{768, 1024}, {1640, 1480}};

// The pointer may be null, so a caller has to test it before asking for a capture.
engine::FrameCapture* Renderer() {
  engine::FrameCapture* c = engine::Runtime::Current().frameCapture();
  if (!c) engine::Log::Error("screenshot tools: no renderer in this run, so no picture is taken");
  return c;
}

}  // namespace

// The number is drawn, not counted, so two calls can return the same name.
std::string foto2::RandomFileName(const std::string& prefix) {
  return prefix + "camera" + std::to_string(engine::Random::Range(1, 9999)) + "Capture.png";
}

void foto2::Start() {
  fileName = RandomFileName("");
}

void foto2::Update() {
  using engine::Input;
  if (Input::GetKeyDown("space")) {
    engine::Time::set_timeScale(0.01f);
    Gettry();
  }
  if (Input::GetKeyDown("enter") || Input::GetKeyDown("right")) engine::Time::set_timeScale(1);
  if (Input::GetKeyDown("f1")) StartCoroutine(fotosirala());
  if (Input::GetKeyDown("f2")) StartCoroutine(fotosirala2());
}

std::filesystem::path foto2::Folder() const {
  return engine::Runtime::Current().dataDir() / savePath;
}

void foto2::SaveScreenshot(const std::string& name, std::optional<engine::Bitmap> image) {
  if (!image) return;
  const std::filesystem::path path = Folder() / name;
  engine::Log::Info("screenshot: " + path.string());
  saveTexture(path, *image);
}

void foto2::Gettry() {
  engine::FrameCapture* c = Renderer();
  if (!c) return;
  std::string error;
  auto shot = c->CaptureScreen(&error);
  if (!shot) engine::Log::Error("screenshot tools: " + error);
  SaveScreenshot("Screenshot" + LocalStamp() + ".png", std::move(shot));
}

std::optional<engine::Bitmap> foto2::capture(const engine::Camera& camera, int width, int height) {
  engine::FrameCapture* c = Renderer();
  if (!c) return std::nullopt;
  std::string error;
  auto image = c->CaptureCamera(camera, width, height, &error);
  if (!image) engine::Log::Error("screenshot tools: " + error);
  return image;
}

std::optional<engine::Bitmap> foto2::capture_2(const engine::Camera& camera) {
  const engine::Vec2 screen = engine::Ui::screenSize();
  return capture(camera, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void foto2::saveCapture() {
  // FixedSize matches neither test and keeps size as it was set; the other two modes overwrite it,
  // so a size set by hand doesn't survive under them.
  if (captureSize == CaptureSize::ScreenResolution) size = engine::Ui::screenSize();
  if (captureSize == CaptureSize::CameraSize) size = sizenew;
  const std::filesystem::path path = Folder() / fileName;
  engine::Log::Info("screenshot: " + path.string());
  if (!targetCamera) {
    engine::Log::Error("screenshot tools: no camera to capture");
    return;
  }
  // A size with fractions is cut to whole pixels.
  auto image = capture(*targetCamera, static_cast<int>(size.x), static_cast<int>(size.y));
  if (image) saveTexture(path, *image);
}

bool foto2::saveTexture(const std::filesystem::path& path, const engine::Bitmap& image) {
  // The error_code overload keeps a folder failure from throwing here. The code isn't read: a
  // folder that couldn't be made shows up as a failed WritePng.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::string error;
  if (!engine::WritePng(path, image, &error)) {
    engine::Log::Error("screenshot tools: " + path.string() + ": " + error);
    return false;
  }
  return true;
}

engine::Routine foto2::fotosirala() {
  for (const Size& s : kMarketSizes) {
    // saveCapture reads sizenew only under CameraSize, the default of captureSize.
    sizenew = {static_cast<float>(s.width), static_cast<float>(s.height)};
    // The first step's name looks like 1242x2208camera57Capture.png, with the number drawn again
    // for each picture.
    fileName = RandomFileName(SizeText(s.width, s.height));
    saveCapture();
    co_await engine::WaitSeconds(0.1);
  }
}

// A screenshot at 768 x 1024 and, 0.1 s later, one at 1640 x 1480, each drawn off screen in place
// of switching the screen itself to that resolution.
engine::Routine foto2::fotosirala2() {
  for (const Size& s : kSecondSizes) {
    if (targetCamera) {
      // Passing the size directly leaves captureSize, size and fileName out of this batch.
      SaveScreenshot("Screenshot" + SizeText(s.width, s.height) + "-" + LocalStamp() + ".png",
                     capture(*targetCamera, s.width, s.height));
    }
    co_await engine::WaitSeconds(0.1);
  }
}
