#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/content/ContentReader.h"

// How one source of the sound player is set up.
struct SoundSourceSettings {
  float volume = 1;
  bool loop = false;
  bool positional = false;
  float minDistance = 10;
  float maxDistance = 60;
};

// content/sounds.json: the sound player's sources and the recipe of every clip the game loads
// by resource path. Each clip is a list of layers:
//   {"wave": "sine"|"square"|"triangle"|"saw"|"noise", "volume", "attack", "release",
//    "notes": [[start, duration, pitch], [start, duration, pitchFrom, pitchTo], ...]}
// with pitches in Hz or as note names ("E5"), or, for melodies,
//   {"wave", "volume", ..., "step": seconds, "start": seconds, "sequence": "E4 - G4:2 C5"}.
// For noise the pitch is a low-pass cutoff. A clip may set "length" to loop cleanly.
struct SoundContent {
  std::map<std::string, SoundSourceSettings> sources;
  std::map<std::string, engine::SynthRecipe> clips;
};

// Reads and checks sounds.json, including that every clip the sound player loads and every
// source it uses is there; nullopt on any error.
std::optional<SoundContent> LoadSoundContent(const std::filesystem::path& contentDir,
                                             engine::ContentErrors& errors);
