/*
 * Renders recipes of layered notes into sample buffers, and turns written note names and melodies
 * into the notes such recipes hold. ParseSequence splits a melody into tokens and asks
 * NoteFrequency for each pitch; Synthesize then adds every note into one shared buffer, sample by
 * sample, through WaveSample. Noise comes from a generator seeded by the clip's name, so the same
 * name, recipe and rate give the same samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

double Phase01(double phase) {
  return phase - std::floor(phase);
}

float WaveSample(Wave w, double phase, std::uint32_t& noise) {
  double p = Phase01(phase);
  switch (w) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * p));
    case Wave::Square:
      return p < 0.5 ? 1.f : -1.f;
    case Wave::Triangle:
      // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back: p = 0.75 gives 0.
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw:
      return static_cast<float>(2 * p - 1);
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies in [-1, 1).
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
  }
  return 0;
}

std::uint32_t Seed(const std::string& name) {
  // Mixes in each byte as unsigned, so the seed does not depend on whether char is signed.
  std::uint32_t h = 2166136261u;
  for (char c : name)
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

AudioClip Synthesize(std::string name, const SynthRecipe& recipe, int sampleRate) {
  AudioClip clip;
  clip.sampleRate = sampleRate;
  double length = recipe.length;
  if (length <= 0) {
    for (const auto& layer : recipe.layers) {
      for (const auto& n : layer.notes)
        length = std::max(length, n.start + n.duration);
    }
  }
  // Rounded up so that a fraction of a sample at the end still has a place.
  clip.samples.assign(static_cast<std::size_t>(std::ceil(length * sampleRate)), 0.f);
  std::uint32_t noise = Seed(name);
  const double dt = 1.0 / sampleRate;
  for (const auto& layer : recipe.layers) {
    for (const auto& n : layer.notes) {
      auto first = static_cast<std::size_t>(std::max(0.0, n.start) * sampleRate);
      auto count = static_cast<std::size_t>(n.duration * sampleRate);
      double phase = 0;
      float lowpass = 0;
      const double f1 = n.freqEnd > 0 ? n.freqEnd : n.freq;
      // An exponential sweep sounds even to the ear: the frequency grows by a fixed ratio.
      const double ratio = (n.freq > 0 && f1 > 0 && count > 0)
                               ? std::pow(f1 / n.freq, 1.0 / static_cast<double>(count))
                               : 1.0;
      double f = n.freq;
      // A note that runs past a fixed recipe length is cut off here.
      for (std::size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
        double t = static_cast<double>(i) * dt;
        float s = WaveSample(layer.wave, phase, noise);
        if (layer.wave == Wave::Noise && f > 0) {
          // A one-pole low-pass at about f.
          double w = 2 * std::numbers::pi * f * dt;
          // The factor stays between 0 and 1, so the filter cannot overshoot: 1000 Hz at a rate of
          // 48000 gives w of about 0.131 and a factor of about 0.116.
          lowpass += static_cast<float>(w / (1 + w)) * (s - lowpass);
          s = lowpass;
        }
        // Adding up the phase, rather than computing f * t, keeps the wave unbroken while f
        // sweeps.
        phase += f * dt;
        f *= ratio;
        double env = 1;
        if (layer.attack > 0 && t < layer.attack) env = t / layer.attack;
        double left = n.duration - t;
        // The smaller ramp wins when attack and release overlap: a 0.04 s note with release 0.05
        // is at 0.03 / 0.05 = 0.6 after 0.01 s, though its 0.005 s attack is over.
        if (layer.release > 0 && left < layer.release) env = std::min(env, left / layer.release);
        clip.samples[first + i] += s * static_cast<float>(env) * layer.volume * n.volume;
      }
    }
  }
  // Overlapping notes and layers add up, so the sum can leave the range.
  for (float& s : clip.samples)
    s = std::clamp(s, -1.f, 1.f);
  clip.name = std::move(name);
  return clip;
}

std::optional<double> NoteFrequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  // The length is tested first, so "A#" is refused before a character past its end is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
  int octave = name[i] - '0';
  // "C#5" gives 6 * 12 + 1 = 73, four semitones above A4's 69, about 554.4 Hz. "Cb4" gives 59, the
  // same as "B3".
  int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// With step 0.25 and start 0, "E4:3 - G4" puts E4 at 0 for 0.75 s and G4 at 1.0. Repeated spaces
// are skipped, and an empty sequence gives an empty list.
std::optional<std::vector<SynthNote>> ParseSequence(std::string_view seq, double step, double start,
                                                    std::string* error) {
  std::vector<SynthNote> notes;
  double t = start;
  std::size_t i = 0;
  while (i < seq.size()) {
    if (seq[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = seq.find(' ', i);
    std::string_view token =
        seq.substr(i, end == std::string_view::npos ? seq.size() - i : end - i);
    i = end == std::string_view::npos ? seq.size() : end;
    int steps = 1;
    std::string_view pitch = token;
    if (std::size_t colon = token.find(':'); colon != std::string_view::npos) {
      pitch = token.substr(0, colon);
      std::string_view count = token.substr(colon + 1);
      steps = 0;
      for (char c : count) {
        // Testing the size before each digit is added keeps a long number from overflowing.
        if (c < '0' || c > '9' || steps > 64) {
          steps = 0;
          break;
        }
        steps = steps * 10 + (c - '0');
      }
      // Also catches "E4:" with nothing after the colon, and "E4:0".
      if (steps < 1) {
        if (error) *error = "bad length in \"" + std::string(token) + "\"";
        return std::nullopt;
      }
    }
    if (pitch != "-") {
      auto f = NoteFrequency(pitch);
      if (!f) {
        if (error) *error = "\"" + std::string(pitch) + "\" is not a note";
        return std::nullopt;
      }
      notes.push_back({t, step * steps, *f, 0, 1});
    }
    t += step * steps;
  }
  return notes;
}

}  // namespace engine
