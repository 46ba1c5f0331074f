#include <gtest/gtest.h>

#include "core/AkanRawimage.h"
#include "core/CameraDrag.h"
#include "core/ContentOptimizer.h"
#include "core/EffectGoPos.h"
#include "core/FalseDestroyLater.h"
#include "core/LerpGo.h"
#include "core/invisibleBox.h"
#include "engine/input/Input.h"
#include "engine/render/Shape.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Object;
using engine::Vec3;

class SceneryTest : public ::testing::Test {
 protected:
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
      scene.Frame();
  }
  Object* New(const std::string& name, Object* parent = nullptr) {
    return scene.world().CreateObject(name, parent);
  }
  UiScene scene;
};

TEST_F(SceneryTest, FalseDestroyLaterWithBothFlagsDestroysTheObject) {
  Object* o = New("Effect");
  auto* f = o->AddComponent<FalseDestroyLater>();
  f->second = 1;
  f->destroy = true;
  f->falseit = true;
  auto life = o->lifetime();
  Run(0.9);
  EXPECT_TRUE(life->alive);
  Run(0.2);
  EXPECT_FALSE(life->alive);
}

TEST_F(SceneryTest, FalseDestroyLaterHidesAndCanBeTimedAgainFromZero) {
  Object* parent = New("Holder");
  Object* o = New("Effect", parent);
  auto* f = o->AddComponent<FalseDestroyLater>();
  f->second = 1;
  f->falseit = true;
  f->parentidafalseet = true;
  Run(1.1);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(parent->activeSelf()) << "the parent goes with it";
  EXPECT_FLOAT_EQ(f->timer, 0);
  parent->SetActive(true);
  o->SetActive(true);
  Run(0.9);
  EXPECT_TRUE(o->activeSelf()) << "timed again from 0";
  Run(0.2);
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(SceneryTest, FalseDestroyLaterWaitsHiddenAndReturnsUnderItsParent) {
  Object* parent = New("Holder");
  Object* o = New("Effect", parent);
  auto* f = o->AddComponent<FalseDestroyLater>();
  f->second = 0.5f;
  f->falseit = true;
  f->transformToParent = true;
  f->lookatcamera = true;
  scene.Frame();
  EXPECT_FALSE(o->activeSelf()) << "hidden from the start";
  o->SetParent(nullptr);  // shown somewhere else, as the battle view does
  o->SetActive(true);
  scene.Frame();
  const Vec3 facing = engine::Quat::Euler({-52, -144, 0}) * Vec3{0, 0, 1};
  EXPECT_NEAR(Vec3::Distance(o->transform().forward(), facing), 0, 1e-4f);
  Run(0.6);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(o->parent(), parent);
}

TEST(AkanRawimageTextureSize, FollowsTheScreenShape) {
  struct Case {
    float aspect;
    bool uzun, ortauzun;
    float x, y;
  };
  const Case cases[] = {{0.75f, false, false, 12, 8}, {0.5f, false, false, 9, 8},
                        {0.75f, true, false, 12, 16}, {0.5f, true, false, 7.88f, 16},
                        {0.8f, false, true, 12, 5},   {0.5625f, false, true, 8, 5},
                        {0.71f, false, false, 9, 8}};
  for (const Case& c : cases) {
    engine::Vec2 s = AkanRawimageTextureSize(c.aspect, c.uzun, c.ortauzun);
    EXPECT_FLOAT_EQ(s.x, c.x) << c.aspect << " " << c.uzun << c.ortauzun;
    EXPECT_FLOAT_EQ(s.y, c.y) << c.aspect << " " << c.uzun << c.ortauzun;
  }
}

TEST_F(SceneryTest, AkanRawimageScrollsItsTextureRectangle) {
  engine::Ui::SetScreenSize({1080, 1440});  // aspect 0.75
  Object* canvas = scene.NewCanvas("Canvas");
  Object* bg = scene.Element(canvas, "Background", {0, 0}, {1080, 1920});
  auto* image = bg->AddComponent<engine::Image>();
  auto* scroll = bg->AddComponent<AkanRawimage>();
  scroll->_x = 0.6f;
  scroll->_y = -0.3f;
  Run(1);
  EXPECT_NEAR(image->uvRect.x, 0.6f, 1e-3f);
  EXPECT_NEAR(image->uvRect.y, -0.3f, 1e-3f);
  EXPECT_FLOAT_EQ(image->uvRect.width, 12);
  EXPECT_FLOAT_EQ(image->uvRect.height, 8);
}

TEST_F(SceneryTest, ContentOptimizerKeepsOnlyTheEntriesWithinTheView) {
  Object* canvas = scene.NewCanvas("Canvas");
  Object* view = scene.Element(canvas, "List", {0, 0}, {600, 800});
  auto* scroll = view->AddComponent<engine::ScrollView>();
  Object* content = scene.Element(view, "Content", {0, 0}, {600, 800});
  scroll->content = content->GetComponent<engine::RectTransform>();
  auto* opt = view->AddComponent<ContentOptimizer>();
  opt->scrollRect = scroll;
  // The view's lower edge lies 400 below its centre; entries by their pivot's height above it.
  struct Case {
    float above;
    bool shown;
  };
  const Case cases[] = {{0, true}, {800, true}, {400, true}, {-1, false}, {801, false}};
  for (const Case& c : cases) {
    Object* e =
        scene.Element(canvas, "Entry" + std::to_string(c.above), {0, c.above - 400}, {100, 50});
    opt->items.push_back(e);
  }
  scene.Frame();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(opt->items[i]->activeSelf(), cases[i].shown) << cases[i].above;
}

TEST_F(SceneryTest, TheSlidersStopAtTheirArrivalDistance) {
  Object* target = New("Target");
  target->transform().set_position({10, 0, 0});
  Object* a = New("Effect");
  a->AddComponent<EffectGoPos>()->_goPos = target;
  Object* b = New("Coin");
  b->AddComponent<LerpGo>()->target = target;
  float lastA = 0, lastB = 0;
  for (int i = 0; i < 600 && (a->activeSelf() || b->activeSelf()); ++i) {
    if (a->activeSelf()) lastA = Vec3::Distance(a->transform().position(), {10, 0, 0});
    if (b->activeSelf()) lastB = Vec3::Distance(b->transform().position(), {10, 0, 0});
    scene.Frame();
  }
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_LT(Vec3::Distance(a->transform().position(), {10, 0, 0}), 0.775f);
  EXPECT_GT(lastA, 0.77f) << "it switched off as soon as it came within reach";
  EXPECT_LT(Vec3::Distance(b->transform().position(), {10, 0, 0}), 0.5f);
  EXPECT_GT(lastB, 0.5f);
}

TEST_F(SceneryTest, InvisibleBoxIsNotDrawnAndGoesAfterFiveSeconds) {
  Object* o = New("Box");
  auto* shape = o->AddComponent<engine::Shape>();
  o->AddComponent<invisibleBox>();
  auto life = o->lifetime();
  scene.Frame();
  EXPECT_FALSE(shape->enabled());
  Run(4.9);
  EXPECT_TRUE(life->alive);
  Run(0.2);
  EXPECT_FALSE(life->alive);
}

TEST_F(SceneryTest, CameraDragMovesItsObjectByTheDragInScreenFractions) {
  Object* o = New("Rig");
  o->transform().set_eulerAngles({0, 90, 0});  // its own x axis points along world -z
  o->AddComponent<CameraDrag>()->dragSpeed = 2;
  engine::Input::Schedule({{{0, engine::PointerAction::Down, {540, 960}}},
                           {{0, engine::PointerAction::Move, {270, 960}}},
                           {{0, engine::PointerAction::Up, {270, 960}}}});
  scene.Frame();
  scene.Frame();
  scene.Frame();
  // A quarter of the screen to the left: +0.25 along its own x, times 2.
  Vec3 p = o->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-4f);
  EXPECT_NEAR(p.z, -0.5f, 1e-4f);
}

}  // namespace
