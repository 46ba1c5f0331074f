#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A point in an animation state at which the animation calls a function of the game by name.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

// One state of an animation controller, named as the game plays it ("Base Layer.topiconanim").
struct AnimatorState {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

// Stand-in for an animation controller: it holds the states the scene declares, which one plays
// and for how long, and the bool and int parameters the game sets; it fires each state's events
// as the state's time passes them (again on every loop), calling the handler registered for the
// event's function name. What a state looks like is the renderer's business: it reads
// currentState() and normalizedTime(). There are no transitions between states: a state that
// ends holds its last frame until another is played. The first state declared is the default,
// played whenever the component becomes active.
class Animator : public Component {
 public:
  float speed = 1;
  // The name of the controller its states come from, as the scene names it.
  std::string controllerName;

  void AddState(AnimatorState state);
  bool HasState(std::string_view name) const;
  // Restarts the named state from normalizedTime (0 to 1). An unknown name is logged as a
  // warning and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);

  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  float normalizedTime() const;
  bool IsPlaying(std::string_view state) const { return current_ == state; }

  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  const std::map<std::string, bool>& bools() const { return bools_; }
  const std::map<std::string, int>& integers() const { return ints_; }

  // The handler of events that name `function`. An event without a handler is logged as an
  // error when it fires.
  void On(const std::string& function, std::function<void()> handler);

  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorState* Find(std::string_view name) const;
  void Fire(const AnimatorState& s, float from, float to, bool includeFrom);

  std::vector<AnimatorState> states_;
  std::string current_;
  float time_ = 0;
  bool startPending_ = false;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::function<void()>> handlers_;
};

}  // namespace engine
