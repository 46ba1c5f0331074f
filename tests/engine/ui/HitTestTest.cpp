/*
 * Checks which object a tap reaches, both in the interface and in the 3D world. Each test builds a
 * scene, runs a frame, and then taps through the scene's driver or feeds raw pointer events that
 * the next frames take in. The driver's result says whether the tap was delivered and, if not,
 * names what stopped it, while counters on the listeners show what really fired. The world tests
 * share a fixture with a camera looking down at a crate.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Input;
using engine::PointerAction;
using engine::Vec2;

// The tap point is checked in screen pixels with y growing upwards. The button sits (300, 500)
// from the centre of a 1080 x 1920 screen, so its centre is (540 + 300, 960 + 500) = (840, 1460).
TEST(HitTestTest, VisibleButtonTakesTheTap) {
  UiScene ui;
  int clicks = 0;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* hud = ui.Element(canvas, "HUD", {0, 0}, {1080, 1920});
  ui.NewButton(hud, "ShopButton", {300, 500}, {200, 100}, &clicks);
  ui.Frame();
  const auto* item = engine::Ui::FindItem("HUD/ShopButton");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->interactable);
  auto r = ui.driver().TapItem("HUD/ShopButton");
  EXPECT_TRUE(r.delivered) << r.message;
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(r.point.x, 840);
  EXPECT_FLOAT_EQ(r.point.y, 1460);
}

// Each case spoils one working button in its own way. The tap must then fail, leave the click
// count at 0 and give a message that holds the expected words, so a failure for the wrong reason
// is caught as well.
TEST(HitTestTest, CoveredOrDisabledButtonsFailAsForAPlayer) {
  struct Case {
    const char* what;
    std::function<void(UiScene&, engine::Object* canvas, engine::Button* button)> arrange;
    const char* expectedInMessage;
  };
  const Case cases[] = {
      {"a later sibling image covers it",
       [](UiScene& ui, engine::Object* canvas, engine::Button*) {
         // Created after the button under the same canvas, so it is drawn later. Its 600 x 600
         // area hides the whole 200 x 100 button.
         ui.Element(canvas, "Blocker", {0, 0}, {600, 600})->AddComponent<engine::Image>();
       },
       "\"Blocker\""},
      {"a canvas drawn above covers it",
       [](UiScene& ui, engine::Object*, engine::Button*) {
         // Here the blocker lies on another canvas, so the order of the canvases decides and not
         // the order of siblings.
         engine::Object* top = ui.NewCanvas("Popups", 5);
         ui.Element(top, "Dim", {0, 0}, {1080, 1920})->AddComponent<engine::Image>();
       },
       "\"Dim\""},
      {"it is not interactable",
       [](UiScene&, engine::Object*, engine::Button* b) { b->interactable = false; },
       "not interactable"},
      {"it is inactive",
       [](UiScene&, engine::Object*, engine::Button* b) { b->gameObject()->SetActive(false); },
       "hidden"},
      {"its canvas is disabled",
       [](UiScene&, engine::Object* canvas, engine::Button*) {
         // Only the Canvas component is switched off; the objects under it stay active, which
         // makes this a different case from a hidden button.
         canvas->GetComponent<engine::Canvas>()->set_enabled(false);
       },
       "canvas is not drawn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiScene ui;
    int clicks = 0;
    engine::Object* canvas = ui.NewCanvas("Canvas");
    engine::Button* b = ui.NewButton(canvas, "Buy", {0, 0}, {200, 100}, &clicks);
    // Runs before the frame, so the frame already sees the scene as the case arranged it.
    c.arrange(ui, canvas, b);
    ui.Frame();
    auto r = ui.driver().TapItem("Buy");
    EXPECT_FALSE(r.delivered);
    EXPECT_NE(r.message.find(c.expectedInMessage), std::string::npos) << r.message;
    EXPECT_EQ(clicks, 0);
  }
}

// The caption covers the whole button but lets the tap through, as a label does unless
// raycastTarget is set. The inner text does catch it, and the hit then names two things: the text
// as the target and the button above it as the one that gets the click.
TEST(HitTestTest, LabelsDoNotCatchTapsButTheirButtonsDo) {
  UiScene ui;
  int clicks = 0;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Button* b = ui.NewButton(canvas, "Buy", {0, 0}, {200, 100}, &clicks);
  // A caption over the button, drawn later; and a text child of the button that catches taps.
  ui.Element(canvas, "Caption", {0, 0}, {400, 400})->AddComponent<engine::Label>()->text = "x";
  auto* inner =
      ui.Element(b->gameObject(), "Text", {0, 0}, {200, 100})->AddComponent<engine::Label>();
  inner->raycastTarget = true;
  ui.Frame();
  EXPECT_TRUE(ui.driver().TapItem("Buy").delivered);
  // Tests the screen centre directly, where the caption, the inner text and the button all
  // overlap.
  auto hit = engine::Ui::HitTest(ui.world(), {540, 960});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->targetId, "Buy/Text");
  EXPECT_EQ(hit->button, b);
  EXPECT_EQ(clicks, 1);
}

// The window spans x 340..740, so Out, at x 790..890, lies wholly beyond it and cannot be tapped.
// An inverted mask works the other way round: its children are cut away inside its rectangle and
// catch taps outside it.
TEST(HitTestTest, MasksClipTapsAndAnInvertedMaskLeavesAHole) {
  UiScene ui;
  int inside = 0, outside = 0, underHole = 0, underOverlay = 0;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  // A 400 x 400 window; one button in it, one beyond its right edge.
  engine::Object* window = ui.Element(canvas, "Window", {0, 400}, {400, 400});
  window->AddComponent<engine::Mask>();
  ui.NewButton(window, "In", {0, 0}, {100, 100}, &inside);
  ui.NewButton(window, "Out", {300, 0}, {100, 100}, &outside);
  // A tutorial overlay with a hole over one of two buttons.
  ui.NewButton(canvas, "Highlighted", {0, -400}, {100, 100}, &underHole);
  ui.NewButton(canvas, "Other", {300, -400}, {100, 100}, &underOverlay);
  // The hole spans x 465..615 and y 485..635, which takes in all of Highlighted at 490..590 by
  // 510..610. Dim spans x 40..1040 and y 260..860, so it covers Other but does not reach up to the
  // window, which starts at y 1160.
  engine::Object* hole = ui.Element(canvas, "Hole", {0, -400}, {150, 150});
  hole->AddComponent<engine::Mask>()->inverted = true;
  engine::Object* dim = ui.Element(hole, "Dim", {0, 0}, {1000, 600});
  dim->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
  ui.Frame();

  auto d = ui.driver();
  EXPECT_TRUE(d.TapItem("Window/In").delivered);
  auto out = d.TapItem("Window/Out");
  EXPECT_FALSE(out.delivered);
  EXPECT_TRUE(d.TapItem("Highlighted").delivered);
  auto other = d.TapItem("Other");
  EXPECT_FALSE(other.delivered);
  EXPECT_NE(other.message.find("Hole/Dim"), std::string::npos) << other.message;
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(underHole, 1);
  EXPECT_EQ(underOverlay, 0);

  // The renderer is told the same: Dim draws outside the hole only.
  for (const auto& item : engine::Ui::drawList()) {
    if (item.object != dim) continue;
    ASSERT_EQ(item.holes.size(), 1u);
    EXPECT_FLOAT_EQ(item.holes[0].width, 150);
  }
}

// The button spans y 910..1010, and the finger slides down to y 200 before it lifts. The button
// that took the press still hears the release and stops being pressed, but it gets no click
// because the finger is no longer over it.
TEST(HitTestTest, PressAndReleaseOnlyClickOverTheSameButton) {
  UiScene ui;
  int clicks = 0, downs = 0, ups = 0;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Button* b = ui.NewButton(canvas, "Hold", {0, 0}, {200, 100}, &clicks);
  b->onPointerDown.AddListener([&] { ++downs; });
  b->onPointerUp.AddListener([&] { ++ups; });
  ui.Frame();
  // Feeding only queues the event; the frame that follows hands it to the button.
  Input::FeedPointer(0, PointerAction::Down, {540, 960});
  ui.Frame();
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(downs, 1);
  Input::FeedPointer(0, PointerAction::Move, {540, 200});
  ui.Frame();
  Input::FeedPointer(0, PointerAction::Up, {540, 200});
  ui.Frame();
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
}

// The trigger and the button sit on the same object, and only the button heeds interactable. The
// trigger owns a press from the moment it begins on the object, so it hears the release wherever
// that happens, but no release of a press that began elsewhere.
TEST(HitTestTest, AnEventTriggerHearsPressesOnADisabledButtonThatItsButtonIgnores) {
  UiScene ui;
  int clicks = 0, buttonDowns = 0, downs = 0, ups = 0;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Button* b = ui.NewButton(canvas, "Buy", {0, 0}, {200, 100}, &clicks);
  b->onPointerDown.AddListener([&] { ++buttonDowns; });
  auto* trigger = b->gameObject()->AddComponent<engine::EventTrigger>();
  trigger->pointerDown.AddListener([&] { ++downs; });
  trigger->pointerUp.AddListener([&] { ++ups; });
  b->interactable = false;
  ui.Frame();
  Input::FeedPointer(0, PointerAction::Down, {540, 960});
  ui.Frame();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(buttonDowns, 0);
  // The point (100, 100) is far outside the button, which spans x 440..640.
  Input::FeedPointer(0, PointerAction::Up, {100, 100});
  ui.Frame();
  EXPECT_EQ(ups, 1) << "the release counts wherever the finger lifts";
  EXPECT_EQ(clicks, 0);

  ui.Frame();
  // Now the other way round: the press begins outside and lifts on the button's centre, so both
  // counts must stay at 1.
  Input::FeedPointer(0, PointerAction::Down, {100, 100});
  ui.Frame();
  Input::FeedPointer(0, PointerAction::Up, {540, 960});
  ui.Frame();
  EXPECT_EQ(downs, 1) << "a press that began elsewhere is not its";
  EXPECT_EQ(ups, 1);
}

// A press on a row that turns into a drag belongs to the scroll view, so the row's button must not
// click. The content is 3000 high in a view of 800, which leaves 2200 to scroll, and the drag of
// 200 is not cut short.
TEST(HitTestTest, DraggingInAScrollViewScrollsAndClicksNothing) {
  UiScene ui;
  int clicks = 0;
  engine::Object* canvas = ui.NewCanvas("Canvas");
  engine::Object* view = ui.Element(canvas, "List", {0, 0}, {600, 800});
  view->AddComponent<engine::Image>();
  view->AddComponent<engine::Mask>();
  engine::Object* content = ui.Element(view, "Content", {}, {});
  auto* scroll = view->AddComponent<engine::ScrollView>();
  scroll->content = content->GetComponent<engine::RectTransform>();
  scroll->set_contentHeight(3000);
  engine::Object* row = ui.Element(content, "Row", {0, 0}, {600, 200});
  auto* rowRt = row->GetComponent<engine::RectTransform>();
  // Hangs the row from the top middle of the content, so it starts at the top of the view, at y
  // 1160..1360, with its centre at y 1260.
  rowRt->anchorMin = rowRt->anchorMax = {0.5f, 1};
  rowRt->pivot = {0.5f, 1};
  row->AddComponent<engine::Image>();
  row->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  ui.Frame();

  Vec2 start = engine::Ui::FindItem("List/Content/Row")->rect.center();
  std::vector<std::vector<engine::PointerEvent>> frames;
  frames.push_back({{0, PointerAction::Down, start}});
  // Five moves of 40 units, one batch each, take the finger from y 1260 to 1460. That is past the
  // view's top edge at 1360, and the scroll still counts the full 200.
  for (int i = 1; i <= 5; ++i)
    frames.push_back({{0, PointerAction::Move, {start.x, start.y + 40.f * i}}});
  frames.push_back({{0, PointerAction::Up, {start.x, start.y + 200}}});
  Input::Schedule(frames);
  // Each frame takes one of the seven batches: the press, five moves and the release.
  while (!Input::scheduleEmpty())
    ui.Frame();
  // The loop ends with the frame that takes the release; one more gives a late click the chance to
  // show up in the count.
  ui.Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(scroll->offset().y, 200);
  // The row moved up with the content: its centre is now 200 units higher.
  EXPECT_FLOAT_EQ(engine::Ui::FindItem("List/Content/Row")->rect.center().y, start.y + 200);
}

// Counts the world taps on its object.
class Tappable : public engine::Component, public engine::WorldPointerHandler {
 public:
  // Kept apart so that a test can tell a press that arrived from a tap that was completed.
  int downs = 0, taps = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUpAsButton() override { ++taps; }
};

// Sets up a camera 100 units above the floor and a crate off to its side at (5, 0, 5), so taps
// must go through the camera's projection to find it. GoogleTest makes a new fixture for each
// test, so the counters start at 0.
class WorldTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object* camObject = ui.world().CreateObject("Camera");
    camObject->set_tag("MainCamera");
    camObject->transform().set_position({0, 100, 0});
    camObject->transform().set_eulerAngles({90, 0, 0});  // straight down at the floor
    camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 20;
    crate = ui.world().CreateObject("Crate");
    // The layer matters to the culling test, which leaves exactly this one out of the camera's
    // mask.
    crate->set_layer(8);
    crate->transform().set_position({5, 0, 5});
    crate->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    tappable = crate->AddComponent<Tappable>();
    ui.Frame();
  }
  UiScene ui;
  // These point into the scene's world; the fixture sets them in SetUp and does not delete them.
  engine::Camera* camera = nullptr;
  engine::Object* crate = nullptr;
  Tappable* tappable = nullptr;
};

TEST_F(WorldTapTest, TapReachesTheObjectUnderTheFinger) {
  auto r = ui.driver().TapWorld(*crate);
  EXPECT_TRUE(r.delivered) << r.message;
  EXPECT_EQ(tappable->downs, 1);
  EXPECT_EQ(tappable->taps, 1);
}

// The panel has an image and no button, yet it covers the screen and keeps the press from the
// world behind it. The message names the panel as what stood in the way.
TEST_F(WorldTapTest, InterfaceOverTheObjectTakesTheTap) {
  engine::Object* canvas = ui.NewCanvas("Canvas");
  ui.Element(canvas, "Panel", {0, 0}, {1080, 1920})->AddComponent<engine::Image>();
  ui.Frame();
  auto r = ui.driver().TapWorld(*crate);
  EXPECT_FALSE(r.delivered);
  EXPECT_NE(r.message.find("\"Panel\""), std::string::npos) << r.message;
  EXPECT_EQ(tappable->downs, 0);
}

TEST_F(WorldTapTest, CulledLayersCannotBeTapped) {
  // Draws layers 0 and 9 only, so the crate on layer 8 is skipped although the camera still points
  // at it.
  camera->cullingMask = engine::Camera::LayerBit(0) | engine::Camera::LayerBit(9);
  auto r = ui.driver().TapWorld(*crate);
  EXPECT_FALSE(r.delivered);
  EXPECT_EQ(tappable->downs, 0);
}

TEST_F(WorldTapTest, ReleaseAwayFromTheObjectIsNoTap) {
  const Vec2 away{0, 0};
  // Makes sure that nothing lies under the screen's corner, or the release below would prove
  // nothing.
  ASSERT_FALSE(engine::Ui::RaycastWorld(ui.world(), away));
  // The press goes to the crate's projected position; only x and y matter for the pointer.
  engine::Vec3 s = camera->WorldToScreenPoint({5, 0, 5});
  Input::FeedPointer(0, PointerAction::Down, {s.x, s.y});
  ui.Frame();
  Input::FeedPointer(0, PointerAction::Up, away);
  ui.Frame();
  EXPECT_EQ(tappable->downs, 1);
  EXPECT_EQ(tappable->taps, 0);
}

}  // namespace
