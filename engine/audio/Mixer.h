#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Mixes the playing voices into interleaved stereo at the output rate: each voice resampled by
// its pitch (linear interpolation), scaled by its volume, and for a positional voice faded by its
// distance from the listener and panned by its side. Used by backends that produce samples.
class Mixer {
 public:
  explicit Mixer(int outputRate) : rate_(outputRate) {}

  void Start(const VoiceStart& start);
  void Stop(std::uint64_t voice);
  void Change(std::uint64_t voice, float pitch, float volume, Vec3 position);
  void SetListener(const Listener& listener) { listener_ = listener; }
  // Writes `frames` stereo frames (2 × frames floats) into `out`.
  void Mix(float* out, int frames);
  int activeVoices() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    VoiceStart start;
    double position = 0;  // in clip samples
  };
  void Gains(const Voice& v, float& left, float& right) const;

  int rate_;
  Listener listener_;
  std::vector<Voice> voices_;
};

}  // namespace engine
