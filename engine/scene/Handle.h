#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Shared between a scene object (or component) and every handle to it; cleared when it is
// destroyed, so handles read as empty from then on, before the memory is released.
struct Lifetime {
  bool alive = true;
};

// Raised when game code dereferences an empty handle. The engine catches it around every
// callback and routine step, logs it, and carries on with the next one.
class MissingObjectError : public std::runtime_error {
 public:
  explicit MissingObjectError(const std::string& what) : std::runtime_error(what) {}
};

// A weak reference to a scene object or component. Statics that point into a scene hold these,
// never raw pointers.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p) {
    if (p) life_ = p->lifetime();
  }
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& o)
      : Handle(static_cast<T*>(o.get())) {}

  T* get() const {
    if (!ptr_) return nullptr;
    auto l = life_.lock();
    return (l && l->alive) ? ptr_ : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) throw MissingObjectError("the object behind a handle is missing or destroyed");
    return *p;
  }
  // Two handles are equal when they name the same live thing; empty handles are all equal.
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<Lifetime> life_;
};

}  // namespace engine
