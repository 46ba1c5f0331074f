/*
 * Turns raw pointer events, typed text and key presses into one settled picture of input per
 * frame. The feeding calls only append to lists in the shared static state. BeginFrame then
 * publishes keys and text, ages the touches of the last frame and passes the queued events to
 * Apply, which either changes the touches or refuses an event that has to wait. Refused events
 * stay queued for the next frame. There is no locking, so feeding and BeginFrame belong on one
 * thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace engine {

Input::State Input::s_{};

bool Input::GetMouseButton(int button) {
  if (button != 0) return false;
  const Touch* t = Find(0);
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
  const Touch* t = button == 0 ? Find(0) : nullptr;
  return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
  // A lifted finger stays in the list for the frame that shows its end, which is what makes the
  // release visible here.
  const Touch* t = button == 0 ? Find(0) : nullptr;
  return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

// The pointer goes stale as soon as the touch list grows or is erased from.
Touch* Input::Find(int id) {
  for (auto& t : s_.touches) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

void Input::FeedPointer(int pointerId, PointerAction action, Vec2 position) {
  s_.pending.push_back({pointerId, action, position});
}

// A first call with a change of 20 puts the fingers 100 either side of the centre, then moves them
// to 110, so their distance grows from 200 to 220. The first centre is kept until release.
void Input::FeedPinch(Vec2 centre, float distanceChange) {
  constexpr float kStartHalfDistance = 100;
  if (!s_.pinchHeld) {
    s_.pinchHeld = true;
    s_.pinchCentre = centre;
    s_.pinchHalf = kStartHalfDistance;
    FeedPointer(kPinchFingerA, PointerAction::Down, {centre.x - s_.pinchHalf, centre.y});
    FeedPointer(kPinchFingerB, PointerAction::Down, {centre.x + s_.pinchHalf, centre.y});
  }
  // Held at 1 or more so that the two fingers cannot meet or swap sides.
  s_.pinchHalf = std::max(1.f, s_.pinchHalf + distanceChange / 2);
  Vec2 c = s_.pinchCentre;
  FeedPointer(kPinchFingerA, PointerAction::Move, {c.x - s_.pinchHalf, c.y});
  FeedPointer(kPinchFingerB, PointerAction::Move, {c.x + s_.pinchHalf, c.y});
  s_.pinchIdleFrames = 0;
}

void Input::Schedule(std::vector<std::vector<PointerEvent>> frames) {
  for (auto& f : frames)
    s_.schedule.push_back(std::move(f));
}

// Applies one event to this frame's touches; false when it must wait for the next frame (a
// finger that went down this frame lifts next frame, one that lifted goes down again next frame).
bool Input::Apply(const PointerEvent& e) {
  Touch* t = Find(e.pointerId);
  switch (e.action) {
    case PointerAction::Down:
      if (t) {
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
        // A second press of a finger that is down: a move.
        t->deltaPosition = t->deltaPosition + (e.position - t->position);
        t->position = e.position;
        // Began is kept, otherwise a move in the same frame would hide the press from the game.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        return true;
      }
      s_.touches.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
      return true;
    case PointerAction::Move:
      if (!t) {  // a hovering mouse
        if (e.pointerId == 0) s_.mousePosition = e.position;
        return true;
      }
      if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
      if (e.position == t->position) return true;
      t->deltaPosition = t->deltaPosition + (e.position - t->position);
      t->position = e.position;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    case PointerAction::Up:
    case PointerAction::Cancel:
      // Reported as handled: refusing it would leave it queued with nothing to lift.
      if (!t) return true;
      if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended ||
          t->phase == TouchPhase::Canceled)
        return false;
      t->deltaPosition = t->deltaPosition + (e.position - t->position);
      t->position = e.position;
      t->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
  }
  return true;
}

bool Input::GetKeyDown(std::string_view key) {
  for (const std::string& k : s_.keysDown) {
    if (k == key) return true;
  }
  return false;
}

void Input::BeginFrame() {
  s_.keysDown = std::move(s_.pendingKeys);
  s_.pendingKeys.clear();
  s_.text = std::move(s_.pendingText);
  s_.pendingText.clear();
  // Must run before new events are applied, so that a waiting press finds its old touch gone and
  // can begin a new one.
  std::erase_if(s_.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : s_.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }

  // Release is queued before the queue is taken below, so it is tried this very frame.
  if (s_.pinchHeld && ++s_.pinchIdleFrames > kPinchReleaseFrames) {
    Vec2 c = s_.pinchCentre;
    FeedPointer(kPinchFingerA, PointerAction::Up, {c.x - s_.pinchHalf, c.y});
    FeedPointer(kPinchFingerB, PointerAction::Up, {c.x + s_.pinchHalf, c.y});
    s_.pinchHeld = false;
  }
  if (!s_.schedule.empty()) {
    for (const auto& e : s_.schedule.front())
      s_.pending.push_back(e);
    s_.schedule.pop_front();
  }

  std::vector<PointerEvent> queued = std::move(s_.pending);
  s_.pending.clear();
  std::set<int> blocked;  // fingers whose later events wait, to keep their order
  for (const auto& e : queued) {
    // Down, Up, Down of one finger fed together take three frames: the first applies Down, the
    // second Up, the third the new Down. Blocking by finger lets the other fingers carry on.
    if (blocked.contains(e.pointerId) || !Apply(e)) {
      blocked.insert(e.pointerId);
      s_.pending.push_back(e);
    }
  }
  if (const Touch* primary = Find(0)) s_.mousePosition = primary->position;
}

}  // namespace engine
