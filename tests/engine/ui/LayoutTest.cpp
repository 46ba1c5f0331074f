/*
 * Checks where elements end up, by comparing computed rectangles with ones worked out by hand. The
 * first tests cover single elements and their parents, the later ones the components that move
 * others: layout groups, sliders and scroll views. Rectangles are in canvas units, give the lower
 * left corner first and have y growing upwards. Unless a test changes the screen, the canvas is
 * 1080 x 1920 and its centre is (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Allows a small error, since the positions come from float arithmetic.
void ExpectRect(const Rect& actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST(LayoutTest, AnchorsPivotOffsetsAndSizePlaceAnElementInItsParent) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  // The anchors pick a point or span in the parent, pos shifts the pivot from there, and size is
  // added to the span. Top-left: the anchor (0, 1920) plus (20, -30) puts the pivot at (20, 1890),
  // and 50 of height below it gives y 1840. Stretched: 1080 - 80 = 1000 wide, with 40 left on each
  // side.
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;
  };
  // The canvas is 1080 x 1920 canvas units on a 1080 x 1920 screen.
  const Case cases[] = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {440, 910, 200, 100}},
      {"top-left corner, pivot top-left",
       {0, 1},
       {0, 1},
       {0, 1},
       {20, -30},
       {100, 50},
       {20, 1840, 100, 50}},
      {"bottom-right, pivot at its own corner",
       {1, 0},
       {1, 0},
       {1, 0},
       {-10, 10},
       {300, 60},
       {770, 10, 300, 60}},
      {"stretched with a 40-unit margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-80, -80},
       {40, 40, 1000, 1840}},
      {"top bar across the width",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 200},
       {0, 1720, 1080, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Object* o = ui.world().CreateObject(c.what, canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    ExpectRect(rt->rect(), c.expected);
  }
}

// rect() stays in canvas units whatever the screen size, while screenRect() is in pixels. The box
// at (490, 910) with size 100 becomes (245, 455) with size 50 at a scale of 0.5.
TEST(LayoutTest, CanvasScalesItsReferenceResolutionToTheScreen) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* box = ui.Element(canvas, "Box", {0, 0}, {100, 100});
  engine::Ui::SetScreenSize({540, 960});  // half the reference resolution on both axes
  auto* rt = box->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor(), 0.5f);
  ExpectRect(rt->rect(), {490, 910, 100, 100});
  ExpectRect(rt->screenRect(), {245, 455, 50, 50});
}

TEST(LayoutTest, ChildrenAreScaledWithTheirParentAroundItsPivot) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* panel = ui.Element(canvas, "Panel", {0, 0}, {400, 400});
  // Halves the panel around its centre and everything inside with it. The child's offset of 100
  // counts as 50, so its centre is x 590, and its size of 100 becomes 50, which gives x 565.
  panel->transform().set_localScale({0.5f, 0.5f, 1});
  engine::Object* child = ui.Element(panel, "Child", {100, 0}, {100, 100});
  ExpectRect(panel->GetComponent<RectTransform>()->rect(), {440, 860, 200, 200});
  ExpectRect(child->GetComponent<RectTransform>()->rect(), {565, 935, 50, 50});
}

// The group overrides the children's own positions, so A's 999 has no effect, and it leaves no gap
// for the inactive child. From the top at 1460, a padding of 20 and A's height of 100 give y 1340;
// a spacing of 5 and B's 50 then give 1285.
TEST(LayoutTest, VerticalGroupStacksActiveChildrenFromTheTop) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* list = ui.Element(canvas, "List", {0, 0}, {500, 1000});
  auto* group = list->AddComponent<engine::LayoutGroup>();
  group->padding = {10, 10, 20, 0};
  group->spacing = 5;
  // Stretches the children, whose own width is 0, to the 500 of the list less 10 of padding on
  // each side.
  group->expandChildren = true;
  engine::Object* a = ui.Element(list, "A", {999, 999}, {0, 100});
  engine::Object* hidden = ui.Element(list, "Hidden", {0, 0}, {0, 300});
  hidden->SetActive(false);
  engine::Object* b = ui.Element(list, "B", {0, 0}, {0, 50});
  // The list spans x 290..790, y 460..1460.
  ExpectRect(a->GetComponent<RectTransform>()->rect(), {300, 1340, 480, 100});
  ExpectRect(b->GetComponent<RectTransform>()->rect(), {300, 1285, 480, 50});
}

TEST(LayoutTest, HorizontalAndGridGroupsHonourAlignment) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* row = ui.Element(canvas, "Row", {0, 0}, {1000, 200});
  auto* h = row->AddComponent<engine::LayoutGroup>();
  h->kind = engine::LayoutGroup::Kind::Horizontal;
  h->spacing = 20;
  h->childAlignment = engine::Alignment::MiddleCenter;
  // The two children and the gap take 100 + 20 + 100 = 220, so R2 starts 120 to the right of R1,
  // at 550.
  engine::Object* r1 = ui.Element(row, "R1", {}, {100, 100});
  engine::Object* r2 = ui.Element(row, "R2", {}, {100, 100});
  // Block of 220 centred in x 40..1040 starts at 430; rows centred in y 860..1060.
  ExpectRect(r1->GetComponent<RectTransform>()->rect(), {430, 910, 100, 100});
  ExpectRect(r2->GetComponent<RectTransform>()->rect(), {550, 910, 100, 100});

  // Exactly wide enough for three columns: 3 x 100 + 2 x 20 = 340. This checks that a row which
  // just fits is not broken early.
  engine::Object* grid = ui.Element(canvas, "Grid", {0, 0}, {340, 400});
  auto* g = grid->AddComponent<engine::LayoutGroup>();
  g->kind = engine::LayoutGroup::Kind::Grid;
  g->cellSize = {100, 100};
  g->gridSpacing = {20, 10};
  engine::Object* cells[4];
  // The children ask for 1 x 1, but the grid gives each the cell size. The second row lies one
  // cell and a gap of 10 lower: 1060 - 110 = 950.
  for (int i = 0; i < 4; ++i)
    cells[i] = ui.Element(grid, "C" + std::to_string(i), {}, {1, 1});
  // Three columns fit in 340; the fourth cell opens the second row. The grid's top is y 1160.
  ExpectRect(cells[0]->GetComponent<RectTransform>()->rect(), {370, 1060, 100, 100});
  ExpectRect(cells[2]->GetComponent<RectTransform>()->rect(), {610, 1060, 100, 100});
  ExpectRect(cells[3]->GetComponent<RectTransform>()->rect(), {370, 950, 100, 100});
}

TEST(LayoutTest, SliderKeepsItsValueInRangeAndItsFillAtTheValue) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* bar = ui.Element(canvas, "Bar", {0, 0}, {400, 40});
  engine::Object* fill = ui.Element(bar, "Fill", {0, 0}, {0, 0});
  fill->GetComponent<RectTransform>()->Stretch();
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  // Set before the value, because set_value clamps to the maximum.
  slider->set_maxValue(200);
  slider->set_value(50);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  // A quarter of the bar's 400 units, measured from its left edge at x 340.
  ExpectRect(fill->GetComponent<RectTransform>()->rect(), {340, 940, 100, 40});
  slider->set_value(500);  // a bank of 500 shows a full bar of 200
  EXPECT_FLOAT_EQ(slider->value(), 200);
  ExpectRect(fill->GetComponent<RectTransform>()->rect(), {340, 940, 400, 40});
}

TEST(LayoutTest, ScrollViewClampsItsOffsetToTheContentHeight) {
  UiScene ui;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* view = ui.Element(canvas, "View", {0, 0}, {600, 800});
  engine::Object* content = ui.Element(view, "Content", {}, {});
  auto* scroll = view->AddComponent<engine::ScrollView>();
  scroll->content = content->GetComponent<RectTransform>();
  scroll->set_contentHeight(2000);
  // The content hangs from the view's top at y 1360, so 2000 of height reaches down to -640. A
  // growing offset moves it up: 500 brings it to -140.
  ExpectRect(content->GetComponent<RectTransform>()->rect(), {240, -640, 600, 2000});
  scroll->set_offset({0, 500});
  EXPECT_FLOAT_EQ(scroll->offset().y, 500);
  ExpectRect(content->GetComponent<RectTransform>()->rect(), {240, -140, 600, 2000});
  scroll->set_offset({0, 5000});
  // The furthest offset is the content height less the view height, 2000 - 800 = 1200. The
  // normalized position is 0 there, at the bottom of the content.
  EXPECT_FLOAT_EQ(scroll->offset().y, 1200);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // The offset still stands at 1200 here, so changing the height must clamp it again by itself.
  scroll->set_contentHeight(300);  // shorter than the view: nothing to scroll
  EXPECT_FLOAT_EQ(scroll->offset().y, 0);
}

}  // namespace
