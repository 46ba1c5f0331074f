#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/Synth.h"

namespace engine {

class World;

// The sound of the running game: the clips the game can load by resource path, the backend that
// makes the sources heard (nothing headless, SDL on the desktop, a recorder in tests) and the
// vibration motor. The runtime resets it; the host installs its backend and haptics.
class Audio {
 public:
  static constexpr int kSampleRate = 22050;

  // A clip the game may load; made from its recipe on the first load.
  static void RegisterClip(std::string path, SynthRecipe recipe);
  static bool HasClip(std::string_view path);
  // The clip of a resource path, the same object on every load; nullptr (and a logged error)
  // for a path nothing registered.
  static ClipRef LoadClip(std::string_view path);

  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& backend();
  static void SetHaptics(std::unique_ptr<Haptics> haptics);
  static Haptics& haptics();
  static void Vibrate(HapticPulse pulse) { haptics().Pulse(pulse); }

  // A new voice number for a source.
  static std::uint64_t NewVoice() { return ++s_.nextVoice; }
  // Once per frame: hands the listener (from the main camera) to the backend.
  static void EndFrame(World& world);
  static void Reset();

 private:
  struct State {
    std::map<std::string, SynthRecipe, std::less<>> recipes;
    std::map<std::string, ClipRef, std::less<>> clips;
    std::unique_ptr<AudioBackend> backend;
    std::unique_ptr<Haptics> haptics;
    std::uint64_t nextVoice = 0;
  };
  static State s_;
};

}  // namespace engine
