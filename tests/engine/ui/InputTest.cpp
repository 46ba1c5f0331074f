/*
 * Drives the input state by hand, without a scene: events are fed or scheduled, BeginFrame takes
 * them in, and the touches, mouse and keys are read back. What was fed has no effect until the
 * next BeginFrame, so the order of feeding, beginning a frame and reading is the heart of each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::PointerAction;
using engine::TouchPhase;

// Input keeps its state in static members, so it is reset on both sides of each test; a finger
// left down would otherwise leak into the next one.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesOneFrameEach) {
  Input::FeedPointer(0, PointerAction::Down, {100, 200});
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  // Two moves fed before one frame become a single step. The delta runs from the last frame's
  // position to the final one: (120 - 100, 250 - 200) = (20, 50).
  Input::FeedPointer(0, PointerAction::Move, {110, 230});
  Input::FeedPointer(0, PointerAction::Move, {120, 250});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 20);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, 50);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 250);

  Input::FeedPointer(0, PointerAction::Up, {120, 250});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // The touch stays listed during its Ended frame and is gone in the next.
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// One finger changes between down and up at most once a frame, and the rest of the queue waits.
// Code that reads input each frame therefore sees both the press and the release, and the second
// press comes in the third frame.
TEST_F(InputTest, AQuickTapFedInOneFrameStillTakesTwoFrames) {
  Input::FeedPointer(0, PointerAction::Down, {5, 5});
  Input::FeedPointer(0, PointerAction::Up, {5, 5});
  Input::FeedPointer(0, PointerAction::Down, {9, 9});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 9);
}

TEST_F(InputTest, TwoFingersAreTwoTouchesAndOnlyTheFirstIsTheMouse) {
  Input::FeedPointer(0, PointerAction::Down, {10, 10});
  Input::FeedPointer(1, PointerAction::Down, {300, 10});
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 2);
  Input::FeedPointer(0, PointerAction::Up, {10, 10});
  // The first frame ends finger 0 and the second drops it. Finger 1 then moves up to index 0 but
  // keeps its fingerId, so an index does not identify a finger between frames.
  Input::BeginFrame();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, PinchHoldsTwoFingersThatSpreadAndLiftWhenIdle) {
  auto distance = [] { return Input::GetTouch(1).position.x - Input::GetTouch(0).position.x; };
  Input::FeedPinch({500, 900}, 0);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The starting gap is measured and not assumed; only its growth by 60 is checked.
  float d0 = distance();
  Input::FeedPinch({500, 900}, 60);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(distance() - d0, 60);
  // Without further pinch feeds the fingers lift by themselves. The two extra frames leave room
  // for them to end and then leave the list.
  for (int i = 0; i < Input::kPinchReleaseFrames + 2; ++i)
    Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScheduledBatchesArriveOnePerFrame) {
  // The empty middle batch still uses up a frame, in which the finger rests.
  Input::Schedule({{{0, PointerAction::Down, {1, 1}}}, {}, {{0, PointerAction::Up, {1, 1}}}});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::scheduleEmpty());
}

TEST_F(InputTest, AKeyPressHoldsForTheOneFrameAfterItWasFed) {
  Input::FeedKeyDown("space");
  EXPECT_FALSE(Input::GetKeyDown("space"));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_FALSE(Input::GetKeyDown("enter"));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown("space"));
}

}  // namespace
