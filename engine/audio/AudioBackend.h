#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec.h"

namespace engine {

// A sound source starting a clip. Each source plays on one voice at a time; starting it again
// replaces what its voice played.
struct VoiceStart {
  std::uint64_t voice = 0;
  std::string source;  // the source's object path, for logs and tests
  ClipRef clip;
  float pitch = 1;
  float volume = 1;
  bool loop = false;
  bool positional = false;
  Vec3 position;
  float minDistance = 10;
  float maxDistance = 60;
};

// Where the player hears from: the point of the floor the camera looks at, and the camera's
// right-hand direction for panning.
struct Listener {
  Vec3 position;
  Vec3 right{1, 0, 0};
};

// What turns the sources' playing into sound. The sources keep their own state (what plays, for
// how long); a backend only makes it heard.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Start(const VoiceStart& start) = 0;
  virtual void Stop(std::uint64_t voice, const std::string& source) = 0;
  // A playing voice's pitch, volume or position changed.
  virtual void Change(std::uint64_t voice, float pitch, float volume, Vec3 position) = 0;
  // Once per frame, after the frame's updates.
  virtual void Update(const Listener& listener) {}
};

// Headless: nothing is heard.
class NullAudioBackend final : public AudioBackend {
 public:
  void Start(const VoiceStart&) override {}
  void Stop(std::uint64_t, const std::string&) override {}
  void Change(std::uint64_t, float, float, Vec3) override {}
};

}  // namespace engine
