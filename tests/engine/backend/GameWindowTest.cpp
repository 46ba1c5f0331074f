#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include <algorithm>
#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/backend/sdl2/DesktopWindow.h"
#include "engine/render/Png.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "monetization/Reklamlar.h"
#include "monetization/inPurchase.h"
#include "progression/GuideManagerNew.h"
#include "tests/support/TestGame.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using engine::Bitmap;

// The colours that each cover at least 1 % of the picture.
int MainColours(const Bitmap& b) {
  std::map<std::uint32_t, int> count;
  for (std::size_t i = 0; i + 3 < b.rgba.size(); i += 4) {
    std::uint32_t c = (b.rgba[i] << 16) | (b.rgba[i + 1] << 8) | b.rgba[i + 2];
    ++count[c];
  }
  const int total = b.width * b.height;
  int main = 0;
  for (const auto& [c, n] : count) {
    if (n * 100 >= total) ++main;
  }
  return main;
}

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(display.running()) << display.error(); }

  void Open() {
    std::string error;
    engine::DesktopWindow::Settings s;
    s.software = true;
    ASSERT_TRUE(window.Open(s, &error)) << error;
  }

  VirtualDisplay display;
  engine::DesktopWindow window;
};

TEST_F(GameWindowTest, TheShopShowsInTheWindow) {
  TestGame game;
  game.LaunchToShop();
  Open();
  game.Advance(1);
  Bitmap shot = window.Capture(game.runtime());
  ASSERT_EQ(shot.width, 450);
  ASSERT_EQ(shot.height, 800);
  // Ground, water, road, floor, walls, trees: a scene, not a blank or one-colour frame.
  EXPECT_GE(MainColours(shot), 5);
}

TEST_F(GameWindowTest, TheScreenshotFlagWritesThePictureOfTheWindow) {
  TempDir dir;
  const auto png = dir.path() / "shot.png";
  // The software renderer, as in the other window tests: a virtual display has no graphics card.
  // Eight seconds leave the loading scene time to finish on a busy machine.
  const std::string command = "SDL_RENDER_DRIVER=software " + std::string(BRELLIK_BINARY) +
                              " --seconds 8 --screenshot '" + png.string() + "' --data-dir '" +
                              dir.path().string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string error;
  auto shot = engine::ReadPng(png, &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width, 450);
  EXPECT_EQ(shot->height, 800);
  EXPECT_GE(MainColours(*shot), 5);
}

bool Drawn(engine::DesktopWindow& window, std::string_view text) {
  for (const engine::DrawnText& t : window.renderer().drawnText())
    if (t.text == text) return true;
  return false;
}

// A new player's first shop in the window: the welcome speaks in the speech box, and after it the
// tutorial's hand stands over the first station, drawn where the camera shows the station.
TEST_F(GameWindowTest, TheTutorialsFirstHandShowsOnTheFirstStation) {
  TestGame::Setup setup;
  setup.tutorial = true;
  TestGame game(setup);
  game.LaunchToShop();
  Open();
  window.renderer().set_recordText(true);
  game.Advance(GuideManagerNew::kStartDelaySeconds + 0.2);
  (void)window.Capture(game.runtime());
  const auto& labels = window.renderer().drawnLabels();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const engine::DrawnLabel& l) {
    return l.id == "Speech/Text" && l.text == Lang::Get().guidetext0();
  })) << "the welcome in the speech box";
  ASSERT_TRUE(game.Tap("Speech/Continue0"));
  game.Advance(1.5);  // the camera flies to the station
  engine::Object* station =
      engine::TheWorld().Find("Bolumler")->GetChild(0)->Find("Eklentiler")->GetChild(0);
  engine::Object* hand = station->Find("GuideHand");
  ASSERT_TRUE(hand && hand->activeInHierarchy());
  const Bitmap shown = window.Capture(game.runtime());
  hand->SetActive(false);
  const Bitmap hidden = window.Capture(game.runtime());
  ASSERT_EQ(shown.rgba.size(), hidden.rgba.size());
  // The pixels the hand covers, and where they lie.
  int changed = 0;
  double sumX = 0, sumY = 0;
  for (std::size_t i = 0; i + 3 < shown.rgba.size(); i += 4) {
    if (std::equal(shown.rgba.begin() + i, shown.rgba.begin() + i + 3, hidden.rgba.begin() + i))
      continue;
    ++changed;
    sumX += static_cast<double>((i / 4) % shown.width);
    sumY += static_cast<double>((i / 4) / shown.width);
  }
  ASSERT_GT(changed, 150) << "the hand is drawn";
  const engine::Camera* camera = engine::Camera::main(engine::TheWorld());
  ASSERT_TRUE(camera);
  const engine::Vec3 at = camera->WorldToScreenPoint(station->transform().position());
  const engine::Vec2 screen = engine::Ui::screenSize();
  const double x = at.x / screen.x * shown.width, y = (1 - at.y / screen.y) * shown.height;
  EXPECT_NEAR(sumX / changed, x, 0.12 * shown.width) << "over the station";
  EXPECT_NEAR(sumY / changed, y, 0.12 * shown.height) << "over the station";
}

// The sandbox market asks in the window: its page shows the product and its price over the game
// and takes the player's answer through the hit test.
TEST_F(GameWindowTest, TheSandboxMarketAsksThePlayerOnItsOwnPage) {
  TestGame::Setup setup;
  setup.sandboxMarket = engine::SandboxMarket::Answer::AskInWindow;
  TestGame game(setup);
  game.LaunchToShop();
  game.RunUntil([] { return inPurchase::IsInitialized(); }, 5, "the market's set-up");
  Open();
  window.renderer().set_recordText(true);
  Reklamlar* offers = engine::TheWorld().FindObjectOfType<Reklamlar>(true);
  ASSERT_NE(offers, nullptr);
  offers->Reklamminicontiklandi(3);
  game.Advance(0.4);
  const std::string get = "AdvertOffers/Panel/NoAds/GetButton";

  // Cancelled: nothing bought, the button takes a press again.
  ASSERT_TRUE(game.Tap(get));
  game.Advance(TestGame::kFrame);
  (void)window.Capture(game.runtime());
  EXPECT_TRUE(Drawn(window, "Sandbox market"));
  EXPECT_TRUE(Drawn(window, "$9.99"));
  EXPECT_TRUE(Drawn(window, "vippackquilmet"));
  EXPECT_FALSE(offers->_noadsbtn->interactable) << "while the purchase waits";
  ASSERT_TRUE(game.Tap("Confirmation/CancelButton"));
  game.Advance(0.1);
  EXPECT_FALSE(engine::TheWorld().Find("SandboxMarket"));
  EXPECT_FALSE(engine::SaveFile().Exists("NoAds"));
  EXPECT_TRUE(offers->_noadsbtn->interactable);

  // Bought: the VIP pack is granted on the market's signed receipt, and confirmed.
  ASSERT_TRUE(game.Tap(get));
  game.Advance(TestGame::kFrame);
  ASSERT_TRUE(game.Tap("Confirmation/BuyButton"));
  game.RunUntil([] { return engine::SaveFile().Exists("NoAds"); }, 1, "the VIP pack");
  EXPECT_FLOAT_EQ(GameManager::vippackorderhizi, 2);
  game.Advance(0.1);
  std::ifstream orders(game.dataDir() / engine::SandboxMarket::kOrdersFile);
  std::string pending((std::istreambuf_iterator<char>(orders)), {});
  EXPECT_EQ(pending, "[]\n") << "no order left pending";
}

// Every text of a language's table, set in the window: each piece in the face of its script,
// none with a glyph its face lacks.
struct ScriptCase {
  int language;
  engine::FontScript script;
  const char* family;
};

class LanguageWindowTest : public GameWindowTest,
                           public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(LanguageWindowTest, EveryTextOfTheTableIsSetInTheFaceOfItsScript) {
  const ScriptCase c = GetParam();
  TestGame::Setup setup;
  // A player who chose the language in the settings earlier.
  setup.prepareSave = [&](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("Language", c.language);
  };
  TestGame game(setup);
  game.LaunchToShop();
  ASSERT_EQ(GameManager::Language, c.language);
  Open();

  engine::Object* canvas = engine::NewObject("LanguageSheet");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
  const Lang& lang = Lang::Get();
  for (int i = 0; i < kLangTextCount; ++i) {
    engine::Object* o = engine::NewObject("Text" + std::to_string(i), canvas);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {1000, 120};
    rt->anchoredPosition = {40, static_cast<float>((i % 15) * 125)};
    auto* label = o->AddComponent<engine::Label>();
    label->text = lang.Text(static_cast<LangText>(i));
    label->fontSize = 40;
  }
  window.renderer().set_recordText(true);
  game.Advance(TestGame::kFrame);
  Bitmap shot = window.Capture(game.runtime());
  ASSERT_FALSE(shot.rgba.empty());

  int inScript = 0;
  for (const engine::DrawnText& t : window.renderer().drawnText()) {
    EXPECT_EQ(t.missingGlyphs, 0) << "\"" << t.text << "\" in " << t.family;
    if (t.script == c.script) {
      ++inScript;
      EXPECT_EQ(t.family, c.family) << t.text;
    }
  }
  EXPECT_GT(inScript, 50) << "much of the table is in the language's own script";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageWindowTest,
    ::testing::Values(ScriptCase{7, engine::FontScript::Arabic, "Noto Nastaliq Urdu"},
                      ScriptCase{8, engine::FontScript::Han, "Noto Sans CJK SC"},
                      ScriptCase{3, engine::FontScript::Latin, "Noto Sans"}),
    [](const auto& info) {
      return std::string(info.param.language == 7   ? "Urdu"
                         : info.param.language == 8 ? "Chinese"
                                                    : "Russian");
    });

}  // namespace
