#include <gtest/gtest.h>

#include <set>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/backend/sdl2/DesktopWindow.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "scenes/Scenes.h"
#include "services/MenuGeneralSettings.h"
#include "tests/support/TestGame.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using GM = GameManager;

// The settings menu's language list: each button's id and the name it shows, by language code.
struct Language {
  const char* button;
  const char* name;
  engine::FontScript script;
};
const Language kLanguages[] = {
    {"English", "English", engine::FontScript::Latin},
    {"Turkish", "Türkçe", engine::FontScript::Latin},
    {"Spanish", "Español", engine::FontScript::Latin},
    {"Russian", "Русский", engine::FontScript::Latin},
    {"Portuguese", "Português", engine::FontScript::Latin},
    {"German", "Deutsch", engine::FontScript::Latin},
    {"Indonesian", "Indonesia", engine::FontScript::Latin},
    {"Urdu", "اردو", engine::FontScript::Arabic},
    {"Chinese", "中文", engine::FontScript::Han},
    {"French", "Français", engine::FontScript::Latin},
    {"Italian", "Italiano", engine::FontScript::Latin},
    {"Dutch", "Nederlands", engine::FontScript::Latin},
};

// Every text of the current language's table.
std::set<std::string> TableTexts() {
  std::set<std::string> texts;
  const Lang& lang = Lang::Get();
  for (int i = 0; i < kLangTextCount; ++i)
    texts.insert(lang.Text(static_cast<LangText>(i)));
  return texts;
}

// No label on screen shows a text of the old language that the new one does not share.
void ExpectNoTextOf(const std::set<std::string>& old, const std::set<std::string>& now,
                    const std::string& where) {
  int labels = 0;
  for (const engine::DrawItem& item : engine::Ui::drawList()) {
    if (item.kind != engine::DrawItem::Kind::Label || !item.label) continue;
    ++labels;
    const std::string& text = item.label->text;
    EXPECT_FALSE(old.contains(text) && !now.contains(text))
        << where << ": \"" << text << "\" on " << item.object->path() << " is left from before";
  }
  EXPECT_GT(labels, 5) << where;
}

class LanguageChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.running()) << display.error();
    std::string error;
    engine::DesktopWindow::Settings s;
    s.software = true;
    ASSERT_TRUE(window.Open(s, &error)) << error;
    window.renderer().set_recordText(true);
  }

  // Draws the frame and returns what text it set.
  std::vector<engine::DrawnText> Drawn() {
    window.Capture(game.runtime());
    return window.renderer().drawnText();
  }

  void OpenMenu() {
    ASSERT_TRUE(game.Tap("TopButtons/MenuButton"));
    game.Advance(0.2);  // the page canvas is drawn from its next check on
  }

  VirtualDisplay display;
  engine::DesktopWindow window;
  TestGame game;
};

// Through the menu's list, as a player taps it, into every language and back to English: each
// change restarts the game in the new language, leaves no text of the old one on screen (the
// shop or the menu), shows the list's twelve names in the window, and lays Urdu out right to
// left.
TEST_F(LanguageChangeTest, EveryLanguageOfTheListRestartsTheGameInItInOneProcess) {
  game.LaunchToShop();
  ASSERT_EQ(GM::Language, 0);
  for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}) {
    const Language& language = kLanguages[code];
    SCOPED_TRACE(language.button);
    OpenMenu();
    const std::vector<engine::DrawnText> menu = Drawn();
    for (const Language& l : kLanguages) {
      const auto drawn = std::find_if(menu.begin(), menu.end(),
                                      [&](const engine::DrawnText& t) { return t.text == l.name; });
      ASSERT_NE(drawn, menu.end()) << l.name << " is not in the window";
      EXPECT_EQ(drawn->missingGlyphs, 0) << l.name;
      EXPECT_EQ(drawn->script, l.script) << l.name;
    }
    const std::set<std::string> before = TableTexts();

    ASSERT_TRUE(game.Tap(std::string("Menu/Languages/") + language.button));
    EXPECT_EQ(GM::Language, code);
    EXPECT_EQ(game.save().Load<int>("Language"), code);
    game.RunUntil([&] { return game.runtime().scenes().activeScene() == kLoadingScene; }, 1,
                  "the loading scene");
    game.RunUntil(
        [&] {
          return game.runtime().scenes().activeScene() == kMainScene && !GM::loading &&
                 GM::kasiyerler[0];
        },
        10, "the shop in the new language");
    EXPECT_EQ(GM::Language, code);
    const std::set<std::string> after = TableTexts();
    game.Advance(0.2);
    const std::vector<engine::DrawnText> shop = Drawn();
    ExpectNoTextOf(before, after, "the shop");
    OpenMenu();
    const std::vector<engine::DrawnText> newMenu = Drawn();
    ExpectNoTextOf(before, after, "the menu");
    auto* settings = engine::TheWorld().FindObjectOfType<MenuGeneralSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_title->text, Lang::Get().Menutitle());
    if (code == 7) {
      int arabic = 0;
      for (const auto* drawn : {&shop, &newMenu}) {
        for (const engine::DrawnText& t : *drawn) {
          if (t.script != engine::FontScript::Arabic) continue;
          ++arabic;
          EXPECT_TRUE(t.rightToLeft) << "\"" << t.text << "\" runs left to right";
        }
      }
      EXPECT_GT(arabic, 0);
    }
    ASSERT_TRUE(game.Tap("Menu/CloseButton"));
  }
}

}  // namespace
