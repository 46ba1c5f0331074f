/*
 * Keeps started routines in one vector and, once per Tick, resumes the innermost routine of a
 * chain whose wait is over. Start runs a routine up to its first wait straight away; Tick carries
 * it on from there. A routine may start or stop others, or itself, while it runs, so stopping only
 * marks a running entry dead, and its coroutine frame is destroyed once control is back in Resume.
 * Tick erases dead entries at its end.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  const std::uint64_t id = nextId_++;
  entries_.push_back(Entry{owner, std::move(routine), id});
  // Index, not reference: the routine may start further routines while it runs.
  std::size_t i = entries_.size() - 1;
  Resume(entries_[i], entries_[i].routine.handle());
  return {id};
}

void Scheduler::Resume(Entry& e, Routine::handle_type h) {
  std::size_t index = &e - entries_.data();
  entries_[index].running = true;
  h.resume();
  // Looked up again by index: a nested Start may have grown the vector and left `e` dangling.
  Entry& after = entries_[index];
  after.running = false;
  // Asks the root, not `h`: a child that finishes passes control up its chain, so one resume of
  // the leaf can end the whole routine.
  if (after.routine.done()) {
    ReportError(after);
    after.dead = true;
  }
  if (after.dead) after.routine.reset();
}

void Scheduler::ReportError(const Entry& e) {
  auto h = e.routine.handle();
  if (!h || !h.promise().error) return;
  try {
    std::rethrow_exception(h.promise().error);
  } catch (const std::exception& ex) {
    Log::Error(std::string("routine of ") + (e.owner ? e.owner->DebugName() : "?") +
               " stopped: " + ex.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown error");
  }
}

void Scheduler::Stop(const Component* owner, RoutineHandle handle) {
  for (Entry& e : entries_) {
    if (e.id != handle.id || e.owner != owner || e.dead) continue;
    e.dead = true;
    if (!e.running) e.routine.reset();
  }
}

void Scheduler::StopAll(const Component* owner) {
  for (Entry& e : entries_) {
    if (e.owner != owner || e.dead) continue;
    e.dead = true;
    if (!e.running) e.routine.reset();
  }
}

bool Scheduler::Ready(Wait& w, double dt, std::uint64_t frame) {
  // A wait begun in this frame is not counted down, so WaitSeconds(0.5) from frame 10 with steps
  // of 0.25 resumes in frame 12.
  if (w.sinceFrame == frame) return false;
  switch (w.kind) {
    case Wait::Kind::None:
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::Seconds:
      w.remaining -= dt;
      // The margin absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1e-16, not zero.
      return w.remaining <= 1e-9;
    case Wait::Kind::Until:
      return !w.until || w.until();
  }
  return true;
}

void Scheduler::Tick(double dt, std::uint64_t frame) {
  // Routines started during this loop lie past n; Start has already run their first step.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].dead) continue;
    auto leaf = entries_[i].routine.leaf();
    bool ready = false;
    try {
      ready = Ready(leaf.promise().wait, dt, frame);
    } catch (const std::exception& ex) {
      Log::Error(std::string("routine wait condition failed: ") + ex.what());
      entries_[i].dead = true;
      entries_[i].routine.reset();
      continue;
    }
    if (ready) Resume(entries_[i], leaf);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.running; });
}

std::size_t Scheduler::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
}

void Scheduler::Clear() {
  for (Entry& e : entries_)
    e.dead = true;
  std::erase_if(entries_, [](const Entry& e) { return !e.running; });
}

}  // namespace engine
