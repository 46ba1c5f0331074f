/*
 * Runs small scene components one at a time in a bare UI scene and checks the moments and
 * distances at which they act. A typical test creates objects, adds the component, sets its public
 * fields and then steps whole frames, so time passes only when a test asks for it. Timed behaviour
 * is checked from both sides, once just before the moment and once just after. Screen size,
 * scheduled input and the random source are shared engine state, so a test sets what it depends
 * on.
 */
#include <gtest/gtest.h>

#include "core/AkanRawimage.h"
#include "core/CameraDrag.h"
#include "core/ContentOptimizer.h"
#include "core/EffectGoPos.h"
#include "core/FalseDestroyLater.h"
#include "core/Fishes.h"
#include "core/Gemi.h"
#include "core/LerpGo.h"
#include "core/invisibleBox.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/Shape.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Object;
using engine::Vec3;

class SceneryTest : public ::testing::Test {
 protected:
  // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 0.9 gives
  // 54 even when the product falls slightly short of it.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
      scene.Frame();
  }
  Object* New(const std::string& name, Object* parent = nullptr) {
    return scene.world().CreateObject(name, parent);
  }
  UiScene scene;
};

// With both flags set, destroying wins over hiding. The lifetime record is taken beforehand
// because `o` may not be touched once the object is gone.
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

// Hiding puts the timer back to 0, so showing the object starts a full second again: after 0.9 s
// it is still active, after 1.1 s it is not. The parent has to be switched on too, as it was
// hidden with it.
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

// With `transformToParent` the first frame hides the object and the wait begins when something
// shows it. When the time is up it goes back under the parent it started with, although it was
// detached in between.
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

// The plain shape changes size somewhere above 0.71 and no higher than 0.75. The two flags choose
// other sizes for the same aspects.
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

// The two speeds are per second, so 60 frames move the rectangle by just those amounts. Its size,
// 12 by 8, is the plain result for aspect 0.75.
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
  // Both edges count as inside: 0 and 800 are shown, while -1 and 801, one unit beyond, are
  // hidden.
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
  // Distances are noted before each frame while the object is active, so the last one noted is
  // from the frame that switched it off. The limit of 600 frames ends the loop if one never
  // arrives.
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

// The single frame and the 4.9 s make 295 frames, just under five seconds. Twelve more pass the
// limit.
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
  // Each inner list is the input of one frame, hence the three frames below. The finger goes from
  // 540 to 270.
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

// A wanderer under an area standing at (100, 0, 50): the draws give x, then z, in its own range.
TEST_F(SceneryTest, FishesHeadForAPointOfTheirAreaOneSecondInAndThenEveryTenSeconds) {
  struct Case {
    bool insandir;
    int x, z;  // the draws, at the edges of the ranges (a draw outside a range fails)
  };
  for (const Case c :
       {Case{false, -7, 13}, Case{false, 5, -14}, Case{true, -17, 23}, Case{true, 15, -24}}) {
    Object* area = New("Area");
    area->transform().set_position({100, 0, 50});
    Object* o = New("Fish", area);
    auto* agent = o->AddComponent<engine::NavAgent>();
    auto* fish = o->AddComponent<Fishes>();
    fish->_controller = agent;
    fish->insandir = c.insandir;
    // Two pairs are queued, enough for two destinations. The count left over tells when each was
    // drawn.
    engine::ScriptedRandom draws;
    for (int i = 0; i < 2; ++i) {
      draws.PushInt(c.x);
      draws.PushInt(c.z);
    }
    engine::Random::SetSource(&draws);
    Run(0.95);
    EXPECT_FALSE(agent->hasDestination()) << "the first destination comes 1 s after the start";
    Run(0.1);
    ASSERT_TRUE(agent->hasDestination());
    EXPECT_EQ(agent->destination(), Vec3(100.f + c.x, 0, 50.f + c.z)) << "in its area's space";
    EXPECT_EQ(draws.remaining(), 2u);
    // This brings the clock to 10.85 s, just before the second draw at 11 s, and the next 0.3 s
    // carries it past.
    Run(9.8);
    EXPECT_EQ(draws.remaining(), 2u) << "then one every 10 s";
    Run(0.3);
    EXPECT_EQ(draws.remaining(), 0u);
    // The source is a local of this loop turn, so it must be taken out before it goes out of
    // scope.
    engine::Random::SetSource(nullptr);
    engine::Destroy(area);
    scene.Frame();
  }
}

// The destination is set before the ship component is added, and must survive it. The way is about
// 37 units, some 9 s at speed 4, so 15 s leaves time to speed up and slow down.
TEST_F(SceneryTest, GemiTakesItsAgentWhichSailsItToWhereTheSceneSentIt) {
  auto* water = New("Water")->AddComponent<engine::NavSurface>();
  water->floor.walkable = {{{-20, 0, -20}, {20, 0, 20}}};
  ASSERT_TRUE(water->BuildNavMesh());
  Object* o = New("Gemi");
  o->transform().set_position({-15, 0, -15});
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_speed(4);
  agent->SetDestination({12, 0, 10});
  auto* ship = o->AddComponent<Gemi>();
  scene.Frame();
  EXPECT_EQ(ship->_nav.get(), agent);
  Run(15);
  EXPECT_LT(Vec3::Distance(o->transform().position(), {12, 0, 10}), 0.5f);
}

}  // namespace
