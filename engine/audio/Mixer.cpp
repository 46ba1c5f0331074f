/*
 * Keeps a list of sounding voices and, on each Mix, adds their resampled clips into one stereo
 * block. Start, Stop and Change edit that list between blocks, and Mix itself drops the voices
 * that have run out. The listener set last decides the gains, worked out once per voice and block.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mixer::Start(const VoiceStart& start) {
  Stop(start.voice);
  // A voice without samples is never listed, so Mix can use the clip and its samples unchecked.
  if (!start.clip || start.clip->samples.empty()) return;
  voices_.push_back({start, 0});
}

void Mixer::Stop(std::uint64_t voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.start.voice == voice; });
}

void Mixer::Change(std::uint64_t voice, float pitch, float volume, Vec3 position) {
  for (auto& v : voices_) {
    if (v.start.voice != voice) continue;
    v.start.pitch = pitch;
    v.start.volume = volume;
    v.start.position = position;
  }
}

void Mixer::Gains(const Voice& v, float& left, float& right) const {
  float gain = std::max(0.f, v.start.volume);
  float pan = 0;
  if (v.start.positional) {
    Vec3 d = v.start.position - listener_.position;
    float dist = std::sqrt(d.x * d.x + d.z * d.z);
    float lo = v.start.minDistance, hi = std::max(v.start.maxDistance, lo + 1e-3f);
    // With limits of 10 and 60, a distance of 35 gives 1 - 25 / 50 = 0.5.
    gain *= std::clamp(1 - (dist - lo) / (hi - lo), 0.f, 1.f);
    pan = std::clamp(Vec3::Dot(d, listener_.right) / hi, -1.f, 1.f);
  }
  // Panning only lowers the far side: pan 0.5 leaves right at full gain and halves left.
  left = gain * std::min(1.f, 1 - pan);
  right = gain * std::min(1.f, 1 + pan);
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.f);
  for (auto& v : voices_) {
    const AudioClip& clip = *v.start.clip;
    const std::size_t n = clip.samples.size();
    const double step = static_cast<double>(clip.sampleRate) * std::max(0.f, v.start.pitch) / rate_;
    float gl, gr;
    Gains(v, gl, gr);
    for (int i = 0; i < frames; ++i) {
      if (v.position >= static_cast<double>(n)) {
        if (!v.start.loop) break;
        // Subtracting the length, rather than resetting to 0, keeps the fraction, so loops stay in
        // time.
        v.position -= static_cast<double>(n);
      }
      auto i0 = static_cast<std::size_t>(v.position);
      double frac = v.position - static_cast<double>(i0);
      // After the last sample a loop blends into its first one; otherwise the last is held.
      std::size_t i1 = i0 + 1 < n ? i0 + 1 : (v.start.loop ? 0 : i0);
      float s = static_cast<float>(clip.samples[i0] * (1 - frac) + clip.samples[i1] * frac);
      out[2 * i] += s * gl;
      out[2 * i + 1] += s * gr;
      v.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.start.loop && v.position >= static_cast<double>(v.start.clip->samples.size());
  });
  for (int i = 0; i < 2 * frames; ++i)
    out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine
