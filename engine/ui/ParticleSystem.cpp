/*
 * Runs a particle effect on the CPU. Play resets the state and emits a burst; Update then moves
 * and ages the particles, emits more and detects the end. Emission and playback end separately:
 * once emitting_ is off, playing_ stays on until the last particle has died, and then onStopped is
 * called.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPosition.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  particles_.clear();
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

// Leaves playing_ set, so even with `clear` it is the next Update that ends the effect and calls
// onStopped.
void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

// `out` grows but does not shrink, so entries past the returned count are leftovers.
int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  if (out.size() < particles_.size()) out.resize(particles_.size());
  std::copy(particles_.begin(), particles_.end(), out.begin());
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
  count = std::clamp(count, 0, static_cast<int>(in.size()));
  particles_.clear();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    if (in[static_cast<std::size_t>(i)].remainingLifetime > 0)
      particles_.push_back(in[static_cast<std::size_t>(i)]);
  }
}

void ParticleSystem::Emit(int count) {
  Vec3 origin = PositionOf(*gameObject());
  std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    float a = angle(rng_);
    Particle p;
    p.position = origin;
    p.velocity = Vec3{std::cos(a), std::sin(a), 0} * startSpeed;
    p.remainingLifetime = p.startLifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  if (!playing_) return;
  const float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.position += p.velocity * dt;
    p.remainingLifetime -= dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (emitting_) {
    time_ += dt;
    if (rateOverTime > 0) {
      // Carries the fraction between frames: 10 per second at 0.04 s adds 0.4, so the third frame
      // reaches 1.2, emits one and keeps 0.2.
      emitDebt_ += rateOverTime * dt;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    if (time_ >= duration) {
      if (loop) {
        // Subtracting rather than zeroing keeps the overshoot, so rounds do not drift with the
        // frame rate.
        time_ -= duration;
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) {
    // Cleared before the callback so that onStopped may call Play() and have the restart stick.
    playing_ = false;
    if (onStopped) {
      try {
        onStopped();
      } catch (const std::exception& ex) {
        Log::Error("particle end callback on " + DebugName() + " failed: " + ex.what());
      }
    }
  }
}

}  // namespace engine
