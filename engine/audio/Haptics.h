#pragma once

#include <vector>

namespace engine {

enum class HapticPulse { Light, Heavy };

// The phone's vibration motor.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Pulse(HapticPulse pulse) = 0;
};

// Desktop stand-in: a desktop has no vibration motor, so pulses are dropped.
class NoHaptics final : public Haptics {
 public:
  void Pulse(HapticPulse) override {}
};

// Test stand-in that keeps every pulse in order.
class RecordingHaptics final : public Haptics {
 public:
  std::vector<HapticPulse> pulses;
  void Pulse(HapticPulse pulse) override { pulses.push_back(pulse); }
};

}  // namespace engine
