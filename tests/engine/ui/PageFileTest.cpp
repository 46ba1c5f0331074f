/*
 * Loads page descriptions from JSON fixtures and checks both what gets built and what gets
 * refused. A page is read against a set of styles, turned into a tree of objects, and then looked
 * at through the components on that tree. For broken files the loader returns nothing and leaves
 * its reason in the error list, which the tests search for the file name and the path of ids.
 */
#include <gtest/gtest.h>

#include "engine/render/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageFile.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiScene.h"

namespace {

const std::filesystem::path kDir = std::filesystem::path(BRELLIK_TEST_FIXTURES) / "pages";

// Returns a value, so it cannot use ASSERT, which needs a void function. A failed load is recorded
// as a test failure and the caller goes on with empty styles.
engine::PageStyles Styles() {
  engine::ContentErrors errors;
  auto styles = engine::LoadPageStyles(kDir / "styles.json", "styles.json", errors);
  EXPECT_TRUE(styles) << errors.Report();
  return styles.value_or(engine::PageStyles{});
}

// One good page covers styles with overrides, layout, a slider, a hidden element, inline icons and
// a disabled button. The expected values depend on good.json and styles.json, so they must change
// together.
TEST(PageSpecTest, BuildsThePageWithItsPartsAndLayout) {
  engine::ContentErrors errors;
  auto page = engine::LoadPageFile(kDir / "good.json", "good.json", Styles(), errors);
  ASSERT_TRUE(page) << errors.Report();
  UiScene ui;
  engine::Object* root = engine::BuildPage(ui.world(), *page, nullptr);
  ui.Frame();

  auto* title = root->Find("Panel/Title")->GetComponent<engine::Label>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Hello");
  EXPECT_FLOAT_EQ(title->fontSize, 48);  // the element overrides its style
  EXPECT_TRUE(title->bold);              // and keeps what it does not override
  EXPECT_EQ(title->alignment, engine::Alignment::UpperCenter);
  EXPECT_FLOAT_EQ(title->minScale, 0.6f);
  EXPECT_EQ(root->Find("Panel")->GetComponent<engine::Image>()->sprite, "panel_dark");

  // The panel is 800 x 600 in the middle of the screen; the title spans it less 20 each side.
  engine::Rect r = root->Find("Panel/Title")->GetComponent<engine::RectTransform>()->rect();
  EXPECT_FLOAT_EQ(r.x, 160);
  EXPECT_FLOAT_EQ(r.width, 760);
  EXPECT_FLOAT_EQ(r.yMax(), 1260 - 20);

  auto* slider = root->Find("Panel/Bar")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 50);
  EXPECT_FLOAT_EQ(root->Find("Panel/Bar/Fill")->GetComponent<engine::RectTransform>()->rect().width,
                  150);
  EXPECT_FALSE(root->Find("Hidden")->activeSelf());

  // A label may number its inline icons its own way; the others show the shared ones.
  auto* copies = root->Find("Panel/Copies")->GetComponent<engine::Label>();
  EXPECT_EQ(copies->InlineSprite(0), "icon_mcoin");
  EXPECT_EQ(copies->InlineSprite(1), "icon_badge");
  EXPECT_EQ(copies->InlineSprite(2), "");
  EXPECT_EQ(title->InlineSprite(0), engine::Icons::ForInlineSprite(0));

  // A disabled button is still drawn and can be found among the drawn items; only its interactable
  // flag is off.
  const auto* close = engine::Ui::FindItem("Panel/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->interactable);
}

// Each file is expected to fail with a message that leads to the spot: the file, the ids from the
// page down, and the key after a dot. The text is searched for within the report, so other lines
// may stand around it.
TEST(PageSpecTest, FaultsAreReportedWithFileAndIdPath) {
  struct Case {
    const char* file;
    const char* expected;
  };
  const Case cases[] = {
      {"duplicate-id.json", "duplicate-id.json: Page/Ok: repeats the id \"Ok\""},
      {"unknown-key.json", "unknown-key.json: Page/Title.label.colour: is not a known key"},
      {"bad-anchor.json", "bad-anchor.json: Page/Bar.anchor: names no anchor preset \"middle\""},
      {"unknown-style.json", "unknown-style.json: Page/Box.image.style: names no style \"shiny\""},
      {"bad-min-scale.json",
       "bad-min-scale.json: Page/Title.label.minScale: must be above 0 and at most 1"},
      {"scroll-without-content.json",
       "scroll-without-content.json: Page/List.scroll.content: names no element \"Rows\""},
  };
  const engine::PageStyles styles = Styles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A new list for each file, so a message from an earlier case cannot satisfy a later one.
    engine::ContentErrors errors;
    EXPECT_FALSE(engine::LoadPageFile(kDir / c.file, c.file, styles, errors));
    EXPECT_NE(errors.Report().find(c.expected), std::string::npos) << errors.Report();
  }
}

}  // namespace
