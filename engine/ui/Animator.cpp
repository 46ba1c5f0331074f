/*
 * Plays one named state at a time and calls game handlers as its events come due. Play sets the
 * current state and its start time; Update then moves the time on and passes the stretch just
 * covered to Fire, which looks up a handler for each event in it. Handlers may call Play
 * themselves, so the current state is checked again after they run.
 */
#include "engine/ui/Animator.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::AddState(AnimatorState state) {
  // A state with a known name is replaced in place, which keeps the order and so the default
  // state.
  for (auto& s : states_) {
    if (s.name == state.name) {
      s = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
  // States declared after the component woke: the first one still starts as the default.
  if (states_.size() == 1 && current_.empty() && isActiveAndEnabled()) Play(states_.front().name);
}

bool Animator::HasState(std::string_view name) const {
  return Find(name) != nullptr;
}

const AnimatorState* Animator::Find(std::string_view name) const {
  for (const auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void Animator::Play(std::string_view name, float normalizedTime) {
  const AnimatorState* s = Find(name);
  if (!s) {
    Log::Warning("Animator on " + DebugName() + " has no state \"" + std::string(name) + "\"");
    return;
  }
  current_ = s->name;
  time_ = s->length * normalizedTime;
  // Events at the start time fire on the next update, as the state begins.
  startPending_ = true;
}

float Animator::normalizedTime() const {
  const AnimatorState* s = Find(current_);
  // No state, or one without length, reads as finished.
  if (!s || s->length <= 0) return 1;
  return time_ / s->length;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Animator::On(const std::string& function, std::function<void()> handler) {
  handlers_[function] = std::move(handler);
}

void Animator::OnEnable() {
  if (!states_.empty()) Play(states_.front().name);
}

// Covers the times after from up to and including to, so an event on the border of two frames
// fires once; includeFrom adds from itself at a start or loop. Events fire in stored order, not
// sorted by time.
void Animator::Fire(const AnimatorState& s, float from, float to, bool includeFrom) {
  for (const auto& e : s.events) {
    bool after = includeFrom ? e.time >= from : e.time > from;
    if (!after || e.time > to) continue;
    auto h = handlers_.find(e.function);
    if (h == handlers_.end() || !h->second) {
      Log::Error("animation event \"" + e.function + "\" of state \"" + s.name + "\" on " +
                 DebugName() + " has no handler");
      continue;
    }
    try {
      h->second();
    } catch (const std::exception& ex) {
      Log::Error("animation event \"" + e.function + "\" on " + DebugName() +
                 " failed: " + ex.what());
    }
    // A handler may have played another state; the rest of this state's events do not fire.
    if (current_ != s.name) return;
  }
}

void Animator::Update() {
  const AnimatorState* s = Find(current_);
  if (!s) return;
  const std::string playing = current_;
  float from = time_;
  bool includeFrom = startPending_;
  // Cleared before any handler runs, so that a Play inside one can set it again.
  startPending_ = false;
  float to = from + Time::deltaTime() * speed;
  if (s->loop && s->length > 0) {
    // A long frame may pass the end several times. With length 1, from 0.8 and to 2.3, the
    // stretches are 0.8 to 1, 0 to 1 and 0 to 0.3.
    while (to >= s->length) {
      Fire(*s, from, s->length, includeFrom);
      if (current_ != playing) return;
      to -= s->length;
      from = 0;
      includeFrom = true;
    }
    // Stored before firing, so that it does not overwrite the start time of a state a handler
    // plays.
    time_ = to;
    Fire(*s, from, to, includeFrom);
    return;
  }
  // Once the end is reached, from equals to and the stretch is empty, so the last events do not
  // repeat.
  if (to > s->length) to = s->length;
  time_ = to;
  Fire(*s, from, to, includeFrom);
}

}  // namespace engine
