#include "engine/routine/Routine.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(handle_type h) noexcept {
  // A child resumed by the scheduler hands control straight back to the routine awaiting it.
  handle_type parent = h.promise().parent;
  if (parent) {
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

Routine::handle_type Routine::leaf() const {
  handle_type h = h_;
  while (h && h.promise().child)
    h = h.promise().child;
  return h;
}

bool Routine::ChildAwaiter::await_suspend(handle_type parent) {
  handle_type c = child.handle();
  if (!c) return false;
  c.resume();  // not linked yet: a child that finishes at once returns here
  if (c.done()) return false;
  c.promise().parent = parent;
  parent.promise().child = c;
  return true;
}

void Routine::ChildAwaiter::await_resume() {
  handle_type c = child.handle();
  if (c && c.promise().error) std::rethrow_exception(c.promise().error);
}

}  // namespace engine
