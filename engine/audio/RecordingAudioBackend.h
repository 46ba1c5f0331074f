#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Test stand-in that keeps every start and stop, in order, and makes no sound.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Event {
    enum class Kind { Start, Stop };
    Kind kind = Kind::Start;
    std::string source;
    std::string clip;  // empty for a stop
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    Vec3 position;
  };

  std::vector<Event> events;

  // The starts alone.
  std::vector<Event> starts() const {
    std::vector<Event> out;
    for (const auto& e : events) {
      if (e.kind == Event::Kind::Start) out.push_back(e);
    }
    return out;
  }

  void Start(const VoiceStart& s) override {
    events.push_back({Event::Kind::Start, s.source, s.clip ? s.clip->name : "", s.pitch, s.volume,
                      s.loop, s.position});
  }
  void Stop(std::uint64_t, const std::string& source) override {
    events.push_back({Event::Kind::Stop, source, {}, 1, 1, false, {}});
  }
  void Change(std::uint64_t, float, float, Vec3) override {}
};

}  // namespace engine
