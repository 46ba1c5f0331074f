#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time. The source keeps time itself (by the frame's unscaled time and its
// pitch), so isPlaying() is the same headless as with sound; a clip that is not looping ends on
// its own. Disabling the source or its object stops it. A positional source (spatialBlend 1) is
// heard from its object's position: full volume within minDistance of the listener, fading to
// silence at maxDistance, panned left or right.
class AudioSource : public Component {
 public:
  ClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  float spatialBlend = 0;
  float minDistance = 10;
  float maxDistance = 60;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  double time() const { return time_; }

  void Update() override;
  void OnDisable() override;

 private:
  std::uint64_t voice_ = 0;
  bool playing_ = false;
  double time_ = 0;
  float sentPitch_ = 1, sentVolume_ = 1;
  Vec3 sentPosition_{};
};

}  // namespace engine
