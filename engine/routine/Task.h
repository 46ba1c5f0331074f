#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

// The result of work that finishes later (a web request, a database call). It is completed on
// the main thread, where a routine waiting for it with `co_await task` resumes.
template <class T>
class Task {
 public:
  Task() : state_(std::make_shared<State>()) {}

  bool done() const { return state_->value.has_value(); }
  const T& result() const { return *state_->value; }

  // Completes the task once; later calls are ignored.
  void Complete(T value) const {
    if (done()) return;
    state_->value = std::move(value);
    for (auto& f : state_->then)
      f(*state_->value);
    state_->then.clear();
  }
  // Runs f with the result when it arrives (at once if it has).
  void Then(std::function<void(const T&)> f) const {
    if (done()) {
      f(*state_->value);
      return;
    }
    state_->then.push_back(std::move(f));
  }

 private:
  struct State {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> then;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
