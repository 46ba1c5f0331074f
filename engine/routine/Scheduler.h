#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Runs the routines of the components, once per frame after the updates. A routine stops when
// its component's object is deactivated or destroyed, or when the component stops it.
class Scheduler {
 public:
  // Runs the routine until its first wait; keeps it if it has not finished.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const Component* owner, RoutineHandle handle);
  void StopAll(const Component* owner);
  void Tick(double deltaTime, std::uint64_t frame);
  std::size_t count() const;
  void Clear();

 private:
  struct Entry {
    Component* owner = nullptr;
    Routine routine;
    std::uint64_t id = 0;
    bool dead = false;
    bool running = false;
  };
  static bool Ready(Wait& wait, double deltaTime, std::uint64_t frame);
  void ReportError(const Entry& e);
  void Resume(Entry& e, Routine::handle_type h);

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
