#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sounds are made, not recorded: each clip is a few layers of simple waves and noise
// played as notes with an envelope. A recipe is authored data; Synthesize renders it.
enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct SynthNote {
  double start = 0;     // seconds from the clip's start
  double duration = 0;  // seconds
  double freq = 440;    // Hz at the start; for noise, a low-pass cutoff (0: none)
  double freqEnd = 0;   // Hz at the end (0: freq, no sweep)
  float volume = 1;
};

struct SynthLayer {
  Wave wave = Wave::Sine;
  float volume = 0.5f;
  double attack = 0.005;  // seconds to rise at each note's start
  double release = 0.05;  // seconds to fall before each note's end
  std::vector<SynthNote> notes;
};

struct SynthRecipe {
  std::vector<SynthLayer> layers;
  double length = 0;  // seconds; 0: up to the end of the last note
};

AudioClip Synthesize(std::string name, const SynthRecipe& recipe, int sampleRate);

// "A4" is 440 Hz; "C#5", "Eb3" and the like, octaves 0 to 8.
std::optional<double> NoteFrequency(std::string_view name);

// A melody written as steps of `step` seconds from `start`: note names separated by spaces, "-"
// for a rest, "E4:3" for a note held three steps. nullopt (with the reason) for a bad token.
std::optional<std::vector<SynthNote>> ParseSequence(std::string_view sequence, double step,
                                                    double start, std::string* error);

}  // namespace engine
