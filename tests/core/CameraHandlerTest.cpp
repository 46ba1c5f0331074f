/*
 * Moves the shop camera with scripted touches, and with the static flags that pages, areas and the
 * tutorial set, then checks its position, zoom and render scale. Boot waits for the shop and its
 * camera bounds. The input helpers queue pointer events that later frames consume, so the clock
 * must run before a result can be read. Modes take precedence over free movement: an open page, a
 * focused area, the operation area or the tutorial each keep a drag from moving the view.
 */
#include <gtest/gtest.h>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "engine/input/Input.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"

namespace {

using CH = CameraHandler;
using engine::PointerAction;
using engine::PointerEvent;
using engine::Vec2;
using engine::Vec3;

class CameraTest : public ::testing::Test {
 protected:
  // An ASSERT that fails here leaves Boot but not the test that called it. The handler and its
  // camera are checked before the wait because the lambda and the helpers below dereference them.
  void Boot() {
    game.LaunchToShop();
    handler = engine::Find("CameraHandler")->GetComponent<CameraHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(handler->_camera);
    // The bounds arrive some frames after the shop does. Until maxX exceeds minX there is no range
    // to clamp the camera to, and drag results would mean nothing.
    game.RunUntil([this] { return handler->maxX > handler->minX; }, 2, "the zone's camera bounds");
  }
  engine::Camera& cam() { return *handler->_camera; }
  Vec3 pos() { return cam().transform().position(); }

  // One finger: down at `from`, then `steps` moves of `step` pixels, one a frame, then up.
  void ScheduleDrag(Vec2 from, Vec2 step, int steps) {
    // Each inner list is one frame of input, so a drag takes steps + 2 frames: 15 steps give one
    // down, 15 moves and one up, 17 in all.
    std::vector<std::vector<PointerEvent>> frames;
    frames.push_back({{0, PointerAction::Down, from}});
    Vec2 p = from;
    for (int i = 0; i < steps; ++i) {
      p = p + step;
      frames.push_back({{0, PointerAction::Move, p}});
    }
    frames.push_back({{0, PointerAction::Up, p}});
    engine::Input::Schedule(std::move(frames));
  }
  void RunInput() {
    game.RunUntil([] { return engine::Input::scheduleEmpty(); }, 20, "the scripted touches");
    game.Advance(TestGame::kFrame);  // the frame the finger lifts in
  }

  // What a clickable area does when tapped (the model of the page opening).
  void ClickArea(Vec3 lookPoint) {
    CH::_OdakNoktasi = lookPoint;
    CH::BolgeTiklandi = true;
    CH::lokasyonclicktimer = 0;
    // Keeps the zoom of the moment of the click, which is what the zoom-back returns to after the
    // page closes. Clearing yirmibes below stops a zoom-back that may still be running.
    CH::KayitliOrthoSize = cam().orthographicSize;
    CH::yirmibes = false;
    GameManager::PageAcildi = true;
  }
  // And its page's close.
  void CloseAreaPage() {
    CH::lokasyonclicktimer = 0;
    // Starts the zoom-back to KayitliOrthoSize. BolgeTiklandi is cleared with it, as the camera
    // would otherwise stay focused on the area.
    CH::yirmibes = true;
    CH::BolgeTiklandi = false;
    GameManager::PageAcildi = false;
  }

  TestGame game;
  // Belongs to the scene, not to the fixture. It stays null in a test that launches the game
  // without Boot.
  CameraHandler* handler = nullptr;
};

TEST(CameraRenderScale, FullWhileFocusedOrCloseLowerWhenWide) {
  struct Case {
    float zoom;
    bool focused;
    float scale;
  };
  // The edge lies at zoom 27, which still gets full scale, while 27.5 already gets 0.9. The last
  // case shows that focus wins even at a wide 40.
  const Case cases[] = {{30, false, 0.9f}, {46, false, 0.9f}, {27.5f, false, 0.9f},
                        {27, false, 1},    {18, false, 1},    {40, true, 1}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CameraRenderScale(c.zoom, c.focused), c.scale) << c.zoom << " " << c.focused;
}

TEST_F(CameraTest, TapsAreRefusedForTheFirstSixTenthsOfASecondOfTheScene) {
  // Launched by hand instead of through Boot, so that time is counted from the start of the main
  // scene. The checks at 0.5 and 0.7 s bracket the 0.6 s limit.
  game.Launch();
  game.RunUntil([] { return engine::Scenes().activeScene() == kMainScene; }, 5, "the main scene");
  game.Advance(0.5);
  EXPECT_TRUE(CH::flag) << "0.5 s after the scene started";
  game.Advance(0.2);
  EXPECT_FALSE(CH::flag) << "0.7 s after the scene started";
}

TEST_F(CameraTest, TheCameraIsDetachedAndStartsInTheShopView) {
  Boot();
  EXPECT_EQ(cam().gameObject()->parent(), nullptr);
  EXPECT_EQ(cam().gameObject()->tag(), "MainCamera");
  EXPECT_FLOAT_EQ(pos().y, CH::kHeight);
  EXPECT_FLOAT_EQ(CH::KayitliOrthoSize, 37);
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 0.9f) << "the shop at zoom 37";
}

TEST_F(CameraTest, AQuickDragMovesTheCameraAndGuardsTapsUntilFourTenthsAfterItsLastStep) {
  Boot();
  const Vec3 before = pos();
  // The finger goes 15 * 12 = 180 pixels to the left, from x 540 to 360, so the camera must move
  // to the right.
  ScheduleDrag({540, 900}, {-12, 0}, 15);
  RunInput();
  EXPECT_GT(pos().x, before.x) << "the view follows the finger: the camera goes the other way";
  EXPECT_FLOAT_EQ(pos().y, CH::kHeight);
  EXPECT_TRUE(CH::flag) << "a drag faster than 1.5 units a second";
  game.Advance(0.3);
  EXPECT_TRUE(CH::flag) << "0.3 s after the last step";
  game.Advance(0.2);
  EXPECT_FALSE(CH::flag) << "0.5 s after the last step";
}

TEST_F(CameraTest, DraggingAgainstABoundKeepsTheCameraOnIt) {
  Boot();
  for (int i = 0; i < 3; ++i) {  // a long way: the camera runs to its right bound
    ScheduleDrag({1000, 900}, {-40, 0}, 25);
    RunInput();
  }
  EXPECT_FLOAT_EQ(pos().x, handler->maxX);
  // Five drags of 1000 pixels back against three forward: the camera crosses its whole range and
  // still has movement left over to push against the left bound.
  for (int i = 0; i < 5; ++i) {  // and back past the left one
    ScheduleDrag({100, 900}, {40, 0}, 25);
    RunInput();
  }
  EXPECT_FLOAT_EQ(pos().x, handler->minX);
  EXPECT_GE(pos().z, handler->minZ);
  EXPECT_LE(pos().z, handler->maxZ);
}

TEST_F(CameraTest, APinchZoomsWithinEighteenToFortySix) {
  Boot();
  for (int i = 0; i < 120; ++i) {  // fingers far apart: zoom in as far as it goes
    engine::Input::FeedPinch({540, 960}, 60);
    game.Advance(TestGame::kFrame);
  }
  // The zoom may stop a little short of 18, hence the tolerance, but the next check allows no
  // value below it. The upper end at 46 is checked the same way.
  EXPECT_NEAR(cam().orthographicSize, 18, 0.05f);
  EXPECT_GE(cam().orthographicSize, 18);
  EXPECT_FLOAT_EQ(CH::KayitliOrthoSize, cam().orthographicSize) << "each step is remembered";
  EXPECT_TRUE(CH::flag);
  EXPECT_FLOAT_EQ(CH::lokasyonclicktimer, 0) << "reset by every pinch step";
  for (int i = 0; i < 120; ++i) {
    engine::Input::FeedPinch({540, 960}, -60);
    game.Advance(TestGame::kFrame);
  }
  EXPECT_NEAR(cam().orthographicSize, 46, 0.05f);
  EXPECT_LE(cam().orthographicSize, 46);
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 0.9f);
}

TEST_F(CameraTest, ClickingAnAreaFliesThereAtZoomTwentyFourAndClosingZoomsBackOut) {
  Boot();
  // Differs from the 37 of the shop view, so the end of the test can tell a return to the clicked
  // zoom from a return to the starting one.
  cam().orthographicSize = 40;
  const Vec3 look{4, 0, 6};
  ClickArea(look);
  EXPECT_FLOAT_EQ(CH::KayitliOrthoSize, 40);
  game.Advance(2);
  EXPECT_FLOAT_EQ(cam().orthographicSize, 24);
  // The camera stands off from the point it looks at: oynattest holds that offset, its x for the
  // world x and its y for the world z.
  EXPECT_NEAR(pos().x, look.x - handler->oynattest.x, 0.01f);
  EXPECT_NEAR(pos().z, look.z - handler->oynattest.y, 0.01f);
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 1) << "full scale while an area is focused";

  const Vec3 home{engine::Clamp(handler->_MainCameraPos.x, handler->minX, handler->maxX),
                  CH::kHeight,
                  engine::Clamp(handler->_MainCameraPos.z, handler->minZ, handler->maxZ)};
  const float awayAtClose = Vec3::Distance(pos(), home);
  CloseAreaPage();
  game.Advance(0.1);
  // 0.1 s at 90 units a second adds 9 to the 24, so about 33. The whole way back to 40 is 16 units
  // and takes roughly 0.18 s.
  EXPECT_NEAR(cam().orthographicSize, 24 + 90 * 0.1f, 0.01f) << "90 units a second";
  EXPECT_TRUE(CH::yirmibes);
  game.RunUntil([] { return !CH::yirmibes; }, 1, "the zoom-back to end");
  // The zoom moves in whole frame steps and may pass 40 by part of the last one, so any result
  // from 40 to 41.5 is accepted.
  EXPECT_NEAR(cam().orthographicSize, 40, 1.5f);
  EXPECT_GE(cam().orthographicSize, 40);
  // The camera heads for the position kept when the zoom reached 24, while the zoom-back runs.
  const float awayAtEnd = Vec3::Distance(pos(), home);
  EXPECT_LT(awayAtEnd, awayAtClose * 0.6f);
  game.Advance(1);
  EXPECT_FLOAT_EQ(Vec3::Distance(pos(), home), awayAtEnd) << "and stops with it";
}

TEST_F(CameraTest, WhileAPageIsOpenDragsAndPinchesDoNothing) {
  Boot();
  GameManager::PageAcildi = true;
  const Vec3 before = pos();
  const float zoom = cam().orthographicSize;
  ScheduleDrag({540, 900}, {-12, 0}, 15);
  RunInput();
  for (int i = 0; i < 10; ++i) {
    engine::Input::FeedPinch({540, 960}, 60);
    game.Advance(TestGame::kFrame);
  }
  EXPECT_EQ(pos(), before);
  EXPECT_FLOAT_EQ(cam().orthographicSize, zoom);
  // The zoom is still the wide one of the shop, which alone would give 0.9. Full scale comes from
  // the open page.
  EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 1);
}

TEST_F(CameraTest, TheOperationAreaHoldsItsPoseAtZoomFourteen) {
  Boot();
  const Vec3 shop = pos();
  // Set before the move, so the frames that follow treat the camera as being in the operation
  // area. Its zoom of 14 lies below the pinch minimum of 18 and would be raised by the shop's
  // clamp.
  PageReferences::OperasyonBolgesindeyim = true;
  handler->GoOperationPos();
  EXPECT_FLOAT_EQ(cam().orthographicSize, 14);
  EXPECT_EQ(handler->_MainCameraPos, shop);
  ScheduleDrag({540, 900}, {-12, 0}, 15);
  RunInput();
  game.Advance(1);
  EXPECT_FLOAT_EQ(cam().orthographicSize, 14) << "not clamped to the pinch range there";
  EXPECT_EQ(pos(), handler->_OperasyonCameraPos->transform().position());

  // The second flag sends the camera on to another pose. It gets a second to arrive and a small
  // tolerance, whereas the first pose is compared exactly.
  PageReferences::OperasyonBolgesindeSavastayim = true;
  game.Advance(1);
  EXPECT_NEAR(Vec3::Distance(pos(), handler->_OperasyonSavastayimCameraPos->transform().position()),
              0, 0.01f);

  PageReferences::OperasyonBolgesindeyim = false;
  PageReferences::OperasyonBolgesindeSavastayim = false;
  // No frame runs between this call and the checks, so the position and zoom must be restored by
  // the call itself.
  handler->MainAreaReturn();
  EXPECT_EQ(pos(), shop);
  EXPECT_FLOAT_EQ(cam().orthographicSize, CH::KayitliOrthoSize);
}

TEST_F(CameraTest, TheTutorialDrivesTheCameraToItsTargetAndBlocksDrags) {
  Boot();
  // The tutorial brings the zoom to this remembered size, so the 30 set here is also the value
  // expected at the end.
  CH::KayitliOrthoSize = 30;
  CH::_GuidePos = {-3, 0, 2};
  CH::OzgurceGezemez = true;
  ScheduleDrag({540, 900}, {-12, 0}, 15);
  RunInput();
  game.Advance(2);
  EXPECT_NEAR(pos().x, -3 - handler->oynattest.x, 0.01f);
  EXPECT_NEAR(pos().z, 2 - handler->oynattest.y, 0.01f);
  EXPECT_FLOAT_EQ(cam().orthographicSize, 30);
}

}  // namespace
