/*
 * Copies a small cell under another button and checks that the copy shows what the cell shows, yet
 * neither follows it nor reacts to taps. The cell holds a button, an icon, a label and an inactive
 * child, so drawn state, activity and input are checked on one object. Two click counters tell
 * whether a tap landed on the view under the copy or on the cell's own button.
 */
#include <gtest/gtest.h>

#include "engine/ui/DrawnCopy.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiScene.h"

namespace {

// A copy draws what the original draws now, shares nothing with it, and takes no taps.
TEST(DrawnCopyTest, ACopyDrawsWhatTheOriginalDrawsAndNeverActs) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* cell = ui.Element(canvas, "Cell", {0, 300}, {560, 190});
  int cellClicks = 0, viewClicks = 0;
  ui.NewButton(cell, "Button", {0, 0}, {560, 190}, &cellClicks);
  engine::Object* icon = ui.Element(cell, "Icon", {-200, 0}, {150, 150});
  icon->AddComponent<engine::Image>()->sprite = "icon_crystal";
  engine::Object* amount = ui.Element(cell, "Amount", {100, 0}, {300, 120});
  auto* label = amount->AddComponent<engine::Label>();
  label->text = "x5";
  label->fontSize = 60;
  engine::Object* hidden = ui.Element(cell, "Hidden", {}, {10, 10});
  hidden->SetActive(false);
  engine::Object* view =
      ui.NewButton(canvas, "View", {0, -300}, {860, 520}, &viewClicks)->gameObject();

  engine::Object* copy = engine::CopyDrawn(*cell, view);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), view);
  EXPECT_EQ(copy->name(), "Cell");
  // Button, Icon, Amount and the inactive Hidden: inactive children are copied too and stay
  // inactive.
  ASSERT_EQ(copy->childCount(), 4);
  EXPECT_EQ(copy->Find("Icon")->GetComponent<engine::Image>()->sprite, "icon_crystal");
  auto* copied = copy->Find("Amount")->GetComponent<engine::Label>();
  EXPECT_EQ(copied->text, "x5");
  EXPECT_EQ(copied->fontSize, 60);
  EXPECT_FALSE(copy->Find("Hidden")->activeSelf());
  EXPECT_EQ(copy->Find("Amount")->GetComponent<engine::RectTransform>()->anchoredPosition.x, 100);

  // Held up in the middle of the view, over the view's own button.
  copy->GetComponent<engine::RectTransform>()->anchoredPosition = {};
  // Changed only after copying, so a label that shared its text would now read x6.
  label->text = "x6";
  EXPECT_EQ(copied->text, "x5") << "the copy keeps what it was made from";
  EXPECT_EQ(copy->Find("Button")->GetComponent<engine::Button>(), nullptr);
  ui.Frame();
  // With its offset cleared the copy sits at the view's centre, (540, 960 - 300) = (540, 660), so
  // this point lies over both the copied Button and the view.
  ui.driver().TapAt(copy->Find("Button")->GetComponent<engine::RectTransform>()->rect().center());
  EXPECT_EQ(viewClicks, 1) << "the tap goes through the copy to what lies under it";
  EXPECT_EQ(cellClicks, 0);
}

}  // namespace
