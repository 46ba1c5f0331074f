#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/backend/sdl2/MouseTouch.h"
#include "engine/input/Input.h"
#include "engine/render/Icons.h"
#include "engine/render/Png.h"
#include "engine/render/RectRegions.h"
#include "engine/render/Shape.h"
#include "engine/render/WorldView.h"
#include "engine/ui/Camera.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Rect;

float Area(const std::vector<Rect>& rs) {
  float a = 0;
  for (const Rect& r : rs)
    a += r.width * r.height;
  return a;
}

TEST(VisibleRegions, CoverTheAreaInsideTheClipOutsideTheHoles) {
  struct Case {
    Rect area, clip;
    std::vector<Rect> holes;
    float visible;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, Rect::Everything(), {}, 100},
      {{0, 0, 10, 10}, {5, 0, 10, 10}, {}, 50},
      {{0, 0, 10, 10}, Rect::Everything(), {{2, 2, 4, 4}}, 84},
      {{0, 0, 10, 10}, Rect::Everything(), {{-5, -5, 30, 30}}, 0},
      {{0, 0, 10, 10}, Rect::Everything(), {{0, 0, 5, 10}, {5, 0, 5, 5}}, 25},
      {{0, 0, 10, 10}, {20, 20, 5, 5}, {}, 0},
  };
  for (const Case& c : cases) {
    auto regions = engine::VisibleRegions(c.area, c.clip, c.holes);
    EXPECT_FLOAT_EQ(Area(regions), c.visible);
    for (const Rect& r : regions) {
      for (const Rect& h : c.holes)
        EXPECT_FLOAT_EQ(r.Intersect(h).width * r.Intersect(h).height, 0);
    }
  }
}

TEST(Icons, EveryIconDrawsAndTheInlineSpritesHaveTheirs) {
  for (std::string_view name : engine::Icons::Names()) {
    auto bmp = engine::Icons::Draw(name, 32);
    ASSERT_TRUE(bmp) << name;
    int drawn = 0;
    for (std::size_t i = 3; i < bmp->rgba.size(); i += 4)
      drawn += bmp->rgba[i] > 0;
    EXPECT_GT(drawn, 32 * 32 / 8) << name << " is nearly empty";
  }
  const char* inlineNames[] = {"icon_money",   "icon_crystal", "icon_advert",
                               "icon_parking", "icon_speed",   "icon_mcoin",
                               "icon_badge",   "icon_coupon",  "icon_shovel"};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(engine::Icons::ForInlineSprite(i), inlineNames[i]);
  EXPECT_TRUE(engine::Icons::ForInlineSprite(9).empty());
  EXPECT_FALSE(engine::Icons::Draw("no-such-icon", 32));
}

TEST(Icons, ADefinedIconDrawsItsFiguresInOrderAndCannotReplaceABuiltInOne) {
  using Kind = engine::IconFigure::Kind;
  const engine::Color red = engine::Color::FromRgb(0xFF0000),
                      blue = engine::Color::FromRgb(0x0000FF);
  ASSERT_TRUE(engine::Icons::Define("test_target",
                                    {{Kind::Circle, {{0.5f, 0.5f}}, 0.45f, 0, red},
                                     {Kind::Rect, {{0.4f, 0.4f}, {0.6f, 0.6f}}, 0, 0, blue},
                                     {Kind::Line, {{0.1f, 0.9f}, {0.9f, 0.9f}}, 0, 0.06f, blue}}));
  auto bmp = engine::Icons::Draw("test_target", 40);
  ASSERT_TRUE(bmp);
  auto rgb = [&](int x, int y) {
    const std::uint8_t* p = bmp->pixel(x, y);
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(rgb(20, 20), (std::array<int, 4>{0, 0, 255, 255})) << "the square lies on the disc";
  EXPECT_EQ(rgb(20, 8), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(rgb(20, 36)[2], 255) << "the line near the bottom (y grows downwards)";
  EXPECT_EQ(rgb(1, 1)[3], 0) << "outside every figure";
  auto names = engine::Icons::Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "test_target"), names.end());

  // Defined again (another content), the icon shows its new figures at a size drawn before.
  ASSERT_TRUE(
      engine::Icons::Define("test_target", {{Kind::Circle, {{0.5f, 0.5f}}, 0.45f, 0, blue}}));
  bmp = engine::Icons::Draw("test_target", 40);
  ASSERT_TRUE(bmp);
  EXPECT_EQ(rgb(20, 8), (std::array<int, 4>{0, 0, 255, 255}));

  EXPECT_FALSE(engine::Icons::Define("icon_money", {{Kind::Circle, {{0.5f, 0.5f}}, 0.4f, 0, red}}));
  EXPECT_FALSE(engine::Icons::Define("test_broken", {{Kind::Polygon, {{0, 0}, {1, 1}}, 0, 0, red}}))
      << "a polygon needs three corners";
  EXPECT_FALSE(engine::Icons::Draw("test_broken", 16));
}

TEST(Png, WritesAndReadsBackTheSamePixels) {
  TempDir dir;
  auto bmp = engine::Icons::Draw("icon_crystal", 24);
  ASSERT_TRUE(bmp);
  std::string error;
  ASSERT_TRUE(engine::WritePng(dir.path() / "c.png", *bmp, &error)) << error;
  auto back = engine::ReadPng(dir.path() / "c.png", &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 24);
  EXPECT_EQ(back->rgba, bmp->rgba);
  EXPECT_FALSE(engine::ReadPng(dir.path() / "missing.png", &error));
}

TEST(MouseTouch, TheMouseIsOneFingerAndCtrlDragAndTheWheelPinch) {
  UiScene scene;  // a runtime, for the frames of the input model
  engine::MouseTouch mouse;
  mouse.Press({100, 100}, false);
  scene.Frame();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  mouse.Move({130, 100});
  scene.Frame();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).deltaPosition.x, 30);
  mouse.Release({130, 100});
  scene.Frame();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  scene.Frame();
  EXPECT_EQ(engine::Input::touchCount(), 0);

  auto spread = [] {
    const auto& a = engine::Input::GetTouch(0).position;
    const auto& b = engine::Input::GetTouch(1).position;
    return std::abs(a.x - b.x);
  };
  mouse.Press({500, 500}, true);
  mouse.Move({520, 500});
  scene.Frame();
  ASSERT_EQ(engine::Input::touchCount(), 2) << "Ctrl + drag: two fingers";
  const float before = spread();
  mouse.Move({560, 500});
  scene.Frame();
  EXPECT_FLOAT_EQ(spread(), before + 40) << "dragging right moves them apart";
  mouse.Release({560, 500});
  for (int i = 0; i < engine::Input::kPinchReleaseFrames + 2; ++i)
    scene.Frame();
  EXPECT_EQ(engine::Input::touchCount(), 0);

  mouse.Wheel({300, 300}, -1);
  scene.Frame();
  ASSERT_EQ(engine::Input::touchCount(), 2);
  const float wheelBefore = spread();
  mouse.Wheel({300, 300}, -1);
  scene.Frame();
  EXPECT_FLOAT_EQ(spread(), wheelBefore - engine::MouseTouch::kPixelsPerWheelStep)
      << "a wheel step down brings them together (zooms out)";
}

class WorldViewTest : public ::testing::Test {
 protected:
  WorldViewTest() {
    engine::Object* o = scene.world().CreateObject("Camera");
    o->transform().set_position({0, 10, 0});
    o->transform().set_eulerAngles({90, 0, 0});  // straight down
    cam = o->AddComponent<engine::Camera>();
    cam->orthographicSize = 10;
  }
  engine::Shape* Box(const char* name, engine::Vec3 at, float height, int layer = 0) {
    engine::Object* o = scene.world().CreateObject(name);
    o->transform().set_position(at);
    o->set_layer(layer);
    auto* s = o->AddComponent<engine::Shape>();
    s->size = {1, height, 1};
    s->center = {0, height / 2, 0};
    return s;
  }
  std::vector<const engine::Shape*> Order() {
    std::vector<const engine::Shape*> out;
    for (const auto& p : engine::ProjectWorld(scene.world(), *cam, {1080, 1920})) {
      if (out.empty() || out.back() != p.shape) out.push_back(p.shape);
    }
    return out;
  }
  UiScene scene;
  engine::Camera* cam = nullptr;
};

TEST_F(WorldViewTest, GroundFirstThenFarToNearAndOnlyWhatTheCameraSees) {
  engine::Shape* tall = Box("Tall", {0, 0, 0}, 6);
  engine::Shape* low = Box("Low", {2, 0, 0}, 2);
  engine::Shape* floor = Box("Floor", {0, -0.1f, 0}, 0.1f);
  floor->size = {30, 0.1f, 30};
  Box("Hidden", {-2, 0, 0}, 3, 5);
  cam->cullingMask = ~engine::Camera::LayerBit(5);
  auto order = Order();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], floor) << "the floor lies under everything";
  EXPECT_EQ(order[1], low) << "the lower box is farther from a camera above";
  EXPECT_EQ(order[2], tall);
  for (const auto& p : engine::ProjectWorld(scene.world(), *cam, {1080, 1920}))
    EXPECT_EQ(p.points.size(), 4u) << "looking straight down, only each box's top shows";

  Box("Away", {500, 0, 0}, 3);
  EXPECT_EQ(Order().size(), 3u) << "off screen";
}

TEST_F(WorldViewTest, AWorldCanvasFacesTheCameraWhateverItsTurn) {
  engine::Object* label = scene.world().CreateObject("Label");
  label->transform().set_position({2, 0, 4});
  label->transform().set_localScale({0.01f, 0.01f, 0.01f});
  const engine::Rect rect{-150, -50, 300, 100};
  const float pixelsPerUnit = 1920.f / 20;
  for (float yaw : {0.f, 90.f, 215.f}) {
    label->transform().set_eulerAngles({0, yaw, 0});
    float unit = 0;
    auto placed = engine::ProjectWorldCanvas(*cam, label->transform(), rect, {1080, 1920}, &unit);
    ASSERT_TRUE(placed);
    EXPECT_FLOAT_EQ(unit, pixelsPerUnit * 0.01f) << yaw;
    EXPECT_FLOAT_EQ(placed->width, 300 * unit) << "seen whole from any side, at yaw " << yaw;
    EXPECT_FLOAT_EQ(placed->height, 100 * unit) << yaw;
    const engine::Vec2 middle{placed->x + placed->width / 2, placed->y + placed->height / 2};
    EXPECT_NEAR(middle.x, 540 + 2 * pixelsPerUnit, 1e-3f);
    EXPECT_NEAR(middle.y, 960 + 4 * pixelsPerUnit, 1e-3f) << "north is up, seen from above";
  }
  label->transform().set_position({0, 20, 0});
  EXPECT_FALSE(engine::ProjectWorldCanvas(*cam, label->transform(), rect, {1080, 1920}, nullptr))
      << "behind the camera";
}

}  // namespace
