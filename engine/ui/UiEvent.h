#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of one interface event (a click, a press), called in the order added.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  // Listeners added by a listener wait for the next invocation.
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& l : copy)
      l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
