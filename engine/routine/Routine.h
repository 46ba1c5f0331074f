#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routine/Task.h"

namespace engine {

// What a suspended routine waits for. Checked by the scheduler once per frame, never in the
// frame the wait began.
struct Wait {
  enum class Kind { None, NextFrame, Seconds, Until };
  Kind kind = Kind::None;
  double remaining = 0;
  std::function<bool()> until;
  std::uint64_t sinceFrame = 0;
};

std::uint64_t CurrentFrame();

// Names one started routine, so that its owner can stop it alone. Empty when the routine was not
// started; a routine that has ended or been stopped keeps its handle, and stopping it again does
// nothing.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A resumable routine: a coroutine that belongs to a component and waits with
// `co_await WaitSeconds(0.5)`, `co_await WaitUntil(pred)`, `co_await NextFrame()`,
// `co_await task` or `co_await OtherRoutine()`. Start it with Component::StartCoroutine.
class Routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(handle_type h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Wait wait;
    handle_type child;
    handle_type parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  handle_type handle() const { return h_; }
  // The innermost routine of the chain, the one whose wait counts.
  handle_type leaf() const;

  // Awaiting a routine runs it at once until its first wait, then resumes the caller when it
  // finishes; an error inside it surfaces in the caller.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(handle_type h) : h_(h) {}
  handle_type h_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(handle_type parent);
  void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) const {
    h.promise().wait = Wait{Wait::Kind::Seconds, seconds, {}, CurrentFrame()};
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) const {
    h.promise().wait = Wait{Wait::Kind::NextFrame, 0, {}, CurrentFrame()};
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  // g++ 12 destroys the temporaries inside a co_await expression twice, so a lambda written
  // there may only capture by reference (or `this`): one that holds a string or a shared
  // pointer by value would be freed twice. Name such a lambda before the co_await.
  template <class F>
  requires(!std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<F> &&
           !std::is_same_v<std::decay_t<F>, std::function<bool()>>) explicit WaitUntil(F&&) =
      delete;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) const {
    h.promise().wait = Wait{Wait::Kind::Until, 0, condition, CurrentFrame()};
  }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter {
  Task<T> task;
  bool await_ready() const noexcept { return task.done(); }
  void await_suspend(Routine::handle_type h) const {
    Task<T> t = task;
    h.promise().wait = Wait{Wait::Kind::Until, 0, [t] { return t.done(); }, CurrentFrame()};
  }
  T await_resume() const { return task.result(); }
};

template <class T>
TaskAwaiter<T> operator co_await(Task<T> task) {
  return TaskAwaiter<T>{std::move(task)};
}

}  // namespace engine
