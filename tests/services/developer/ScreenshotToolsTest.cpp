/*
 * Checks the screenshot tools by the PNG files they write. The fixture opens the shop in a
 * software-rendered window on a virtual display and connects a capture to it; each test then
 * starts a batch or feeds keys, advances the game so the work can finish, and reads the folder
 * back as a list sorted by picture area. A separate test without that fixture covers a game that
 * has no capture.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/backend/sdl2/DesktopWindow.h"
#include "engine/backend/sdl2/WindowCapture.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/ui/Ui.h"
#include "services/developer/foto2.h"
#include "tests/support/TestGame.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  std::string name;
  int width = 0, height = 0;
  int colours = 0;  // colours that each cover at least 1 % of it
};

// Counts exact RGB values and ignores alpha. In a 450 x 800 picture a colour needs 3600 of the
// 360000 pixels to count, so a few stray pixels add nothing.
int MainColours(const engine::Bitmap& b) {
  std::map<std::uint32_t, int> count;
  for (std::size_t i = 0; i + 3 < b.rgba.size(); i += 4)
    ++count[(b.rgba[i] << 16) | (b.rgba[i + 1] << 8) | b.rgba[i + 2]];
  int main = 0;
  for (const auto& [c, n] : count)
    if (n * 100 >= b.width * b.height) ++main;
  return main;
}

// The PNG files of a folder, by name.
std::vector<Picture> Pictures(const fs::path& folder) {
  std::vector<Picture> out;
  // With the error code a folder that does not exist yields an empty list instead of an exception,
  // and the caller's size check reports it.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string error;
    auto png = engine::ReadPng(entry.path(), &error);
    EXPECT_TRUE(png) << entry.path() << ": " << error;
    if (png) {
      out.push_back({entry.path().filename().string(), png->width, png->height, MainColours(*png)});
    }
  }
  // Directory order is unspecified, so the tests rely on this order, smallest area first, to know
  // which picture is which. Pictures of equal area may come in any order.
  std::sort(out.begin(), out.end(), [](const Picture& a, const Picture& b) {
    return a.width * a.height < b.width * b.height;
  });
  return out;
}

// The shop in a window on a virtual display, with the renderer as the screenshot tools' capture.
class ScreenshotToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here or below skips the test body, but TearDown still runs, so it must cope
    // with a capture that was never made.
    ASSERT_TRUE(display.running()) << display.error();
    game.LaunchToShop();
    std::string error;
    engine::DesktopWindow::Settings s;
    s.software = true;
    ASSERT_TRUE(window.Open(s, &error)) << error;
    capture = std::make_unique<engine::WindowCapture>(window, game.runtime());
    tools = engine::TheWorld().FindObjectOfType<foto2>();
    ASSERT_NE(tools, nullptr) << "developer builds place the tools on the shop camera";
    ASSERT_TRUE(tools->targetCamera);
    folder = game.dataDir() / "screenshots";
  }
  // The capture was built from the window and the runtime, so it goes while both still exist.
  void TearDown() override { capture.reset(); }

  // Members are destroyed in reverse order: the window closes before the game and the display go.
  VirtualDisplay display;
  TestGame game;
  engine::DesktopWindow window;
  std::unique_ptr<engine::WindowCapture> capture;
  foto2* tools = nullptr;
  fs::path folder;
};

TEST_F(ScreenshotToolsTest, TheBatchDrawsTheMarketsThreeSizesOffScreenIntoTheScreenshotsFolder) {
  // The batch is a coroutine, so it needs the frames of the following half second to get done.
  tools->StartCoroutine(tools->fotosirala());
  game.Advance(0.5);
  const std::vector<Picture> pictures = Pictures(folder);
  ASSERT_EQ(pictures.size(), 3u);
  // Listed by rising area, to match the order of the pictures.
  const struct { int width, height; } sizes[] = {{1242, 2208}, {1284, 2778}, {2048, 2732}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(pictures[i].name);
    EXPECT_EQ(pictures[i].width, sizes[i].width);
    EXPECT_EQ(pictures[i].height, sizes[i].height);
    const std::string prefix =
        std::to_string(sizes[i].width) + "x" + std::to_string(sizes[i].height);
    EXPECT_TRUE(
        std::regex_match(pictures[i].name, std::regex(prefix + "camera[0-9]{1,4}Capture\\.png")));
    EXPECT_GE(pictures[i].colours, 4) << "the shop, not a blank picture";
  }
  // Drawing at larger sizes must leave neither the window nor the interface's screen size changed.
  EXPECT_EQ(window.width(), 450) << "the window stays as it is";
  EXPECT_EQ(engine::Ui::screenSize().x, 450);
  EXPECT_EQ(engine::Ui::screenSize().y, 800);
}

TEST_F(ScreenshotToolsTest, AFixedSizeCutToWholePixelsGivesThreeFilesOfOneSize) {
  tools->captureSize = foto2::CaptureSize::FixedSize;
  // Both fractions are dropped: 300.7 becomes 300, where rounding would give 301.
  tools->size = {300.7f, 500.2f};
  tools->StartCoroutine(tools->fotosirala());
  game.Advance(0.5);
  const std::vector<Picture> pictures = Pictures(folder);
  // With one size for all, the rest of the name must differ; files sharing a name would leave
  // fewer than three here.
  ASSERT_EQ(pictures.size(), 3u);
  std::set<std::string> names;
  for (const Picture& p : pictures) {
    EXPECT_EQ(p.width, 300) << p.name;
    EXPECT_EQ(p.height, 500) << p.name;
    names.insert(p.name);
  }
  EXPECT_EQ(names.size(), 3u);
}

TEST_F(ScreenshotToolsTest, TheKeysSlowTheGameTakeScreenshotsAndRunTheSecondBatch) {
  engine::Input::FeedKeyDown("space");
  // A single frame is enough for the tools to see the key.
  game.Advance(TestGame::kFrame);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
  engine::Input::FeedKeyDown("enter");
  game.Advance(TestGame::kFrame);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  engine::Input::FeedKeyDown("f2");
  game.Advance(0.5);
  const std::vector<Picture> pictures = Pictures(folder);
  // One key gives the plain screen and two fixed sizes. By area they sort as 450 x 800, 768 x 1024
  // and 1640 x 1480, which the indices below rely on.
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_TRUE(std::regex_match(pictures[0].name,
                               std::regex("Screenshot[0-9]{2}-[0-9]{2}-[0-9]{4}-[0-9]{2}-[0-9]{2}-"
                                          "[0-9]{2}\\.png")))
      << pictures[0].name;
  EXPECT_EQ(pictures[0].width, 450) << "the screen as it shows";
  EXPECT_EQ(pictures[1].width, 768);
  EXPECT_EQ(pictures[1].height, 1024);
  EXPECT_EQ(pictures[2].width, 1640);
  EXPECT_EQ(pictures[2].height, 1480);
  EXPECT_EQ(pictures[1].name.rfind("Screenshot768x1024-", 0), 0u) << pictures[1].name;
}

TEST(ScreenshotToolsHeadlessTest, WithoutARendererNothingIsWrittenAndTheLogSaysSo) {
  TestGame game;
  game.LaunchToShop();
  auto* tools = engine::TheWorld().FindObjectOfType<foto2>();
  ASSERT_NE(tools, nullptr);
  int errors = 0;
  // Set after the launch, so only errors logged by the two calls below are counted, one for each.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) ++errors;
  });
  tools->saveCapture();
  tools->Gettry();
  EXPECT_EQ(errors, 2);
  EXPECT_FALSE(fs::exists(game.dataDir() / "screenshots"));
}

}  // namespace
