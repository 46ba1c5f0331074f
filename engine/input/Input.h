#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels from the lower-left corner.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
  int pointerId = 0;
  PointerAction action = PointerAction::Down;
  Vec2 position;
};

// The touch screen as the game reads it, one state per frame. The host feeds raw pointer events
// at any time (FeedPointer; the desktop feeds the mouse as pointer 0, a phone each finger by its
// id); at the start of each frame the runtime turns them into the frame's touches. A finger shows
// Began in the frame it goes down and Ended in the frame it lifts, with Moved or Stationary in
// between; a press and release fed within one frame still take one frame each, so no tap is
// lost. The mouse calls read the finger with id 0, as a phone's first finger works as the mouse.
//
// FeedPinch stands in for two fingers on a desktop (the wheel): it holds two fingers about a
// centre, moves them apart by the given change of their distance, and lifts them a few frames
// after the last call.
//
// Keys of a keyboard (a desktop's; a phone has none) are named in lower case ("space", "enter",
// "right", "f1"): GetKeyDown holds in the frame after the host fed the key's press.
//
// Tests script input with Schedule: a list of event batches, one batch fed per frame.
class Input {
 public:
  static constexpr int kPinchFingerA = 1000;
  static constexpr int kPinchFingerB = 1001;
  static constexpr int kPinchReleaseFrames = 6;

  static int touchCount() { return static_cast<int>(s_.touches.size()); }
  static const Touch& GetTouch(int index) { return s_.touches.at(static_cast<std::size_t>(index)); }
  static const std::vector<Touch>& touches() { return s_.touches; }
  static Vec2 mousePosition() { return s_.mousePosition; }
  // Button 0 only (the first finger); other buttons read as not pressed.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKeyDown(std::string_view key);
  static void FeedKeyDown(std::string key) { s_.pendingKeys.push_back(std::move(key)); }
  // Text typed on a keyboard (UTF-8, as the host's text input composes it), read in the frame
  // after the host fed it.
  static const std::string& textTyped() { return s_.text; }
  static void FeedText(std::string_view utf8) { s_.pendingText += utf8; }

  static void FeedPointer(int pointerId, PointerAction action, Vec2 position);
  static void FeedPinch(Vec2 centre, float distanceChange);
  // Batches fed one per frame from the next frame on, after what was fed directly.
  static void Schedule(std::vector<std::vector<PointerEvent>> frames);
  static bool scheduleEmpty() { return s_.schedule.empty(); }

  // Called by the runtime at the start of each frame.
  static void BeginFrame();
  static void Reset() { s_ = State{}; }

 private:
  struct State {
    std::vector<Touch> touches;
    std::vector<PointerEvent> pending;
    std::vector<std::string> keysDown, pendingKeys;
    std::string text, pendingText;
    std::deque<std::vector<PointerEvent>> schedule;
    Vec2 mousePosition;
    bool pinchHeld = false;
    float pinchHalf = 0;
    Vec2 pinchCentre;
    int pinchIdleFrames = 0;
  };
  static Touch* Find(int id);
  static bool Apply(const PointerEvent& e);
  static State s_;
};

}  // namespace engine
