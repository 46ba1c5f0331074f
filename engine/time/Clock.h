#pragma once

#include "engine/time/DateTime.h"

namespace engine {

// Where the game reads the date and time. Timers, offline earnings and countdowns use only this,
// so tests and the headless runner can move time on.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  // Local wall-clock time, for notifications only.
  virtual DateTime LocalNow() const = 0;
};

// The device's clock.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
};

// A clock that moves only when told to: tests set it, the headless runner advances it by each
// frame's time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start = DateTime::FromCivil(2026, 1, 1, 12, 0, 0)) : now_(start) {}
  DateTime UtcNow() const override { return now_; }
  DateTime LocalNow() const override { return now_ + localOffset_; }
  void Set(DateTime t) { now_ = t; }
  void Advance(TimeSpan s) { now_ = now_ + s; }
  void AdvanceSeconds(double s) { Advance(TimeSpan::FromSeconds(s)); }
  void SetLocalOffset(TimeSpan offset) { localOffset_ = offset; }

 private:
  DateTime now_;
  TimeSpan localOffset_{};
};

// The clock in use; a SystemClock unless replaced. The caller keeps ownership.
Clock& CurrentClock();
void SetClock(Clock* clock);
inline DateTime UtcNow() {
  return CurrentClock().UtcNow();
}
inline DateTime LocalNow() {
  return CurrentClock().LocalNow();
}

}  // namespace engine
