#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// One live particle. Positions are in the space of PositionOf(the effect's object): canvas units
// for an effect inside a canvas, world units otherwise.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float remainingLifetime = 0;
  float startLifetime = 0;
  float size = 0;
  Color color;
};

// A particle effect: Play emits a burst (and, with rateOverTime, a stream while `duration`
// runs; `loop` repeats it), every particle lives startLifetime seconds moving with its velocity,
// and the game may read and rewrite the live particles (GetParticles / SetParticles, in emission
// order). When the effect has stopped emitting and its last particle is gone it stops playing and
// calls onStopped once. Spread directions come from the effect's own generator, not from the
// game's random draws.
class ParticleSystem : public Component {
 public:
  int maxParticles = 20;
  int burstCount = 10;
  float rateOverTime = 0;
  float duration = 1;
  bool loop = false;
  float startLifetime = 1.5f;
  float startSpeed = 0;
  float startSize = 40;
  Color startColor = Color::White();
  std::string sprite;
  bool playOnAwake = false;
  std::function<void()> onStopped;

  void Play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Copies the live particles into `out` (resized to fit) and returns their count.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with the first `count` of `in`; a particle with no lifetime
  // left is dropped.
  void SetParticles(const std::vector<Particle>& in, int count);

  void Awake() override;
  void Update() override;

 private:
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::minstd_rand rng_{12345u};
};

}  // namespace engine
