#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/ParticleSystem.h"

// The registry of the reward bursts that fly currency icons to the head-up display: when it
// starts, the particle effect of its child i becomes the i-th burst below.
class BuyukParticle : public engine::Component {
 public:
  using Burst = engine::Handle<engine::ParticleSystem>;
  static inline Burst Para_Particle, Crystal_Particle, Mcoin_Particle, Rozet_Particle,
      Kazi_Particle, Reklam_Particle, Chest1_Particle, Chest2_Particle, Chest3_Particle,
      Chest4_Particle, Ekipman1_Particle, Ekipman2_Particle, _eventConquestParticle, _konfeti,
      _expsavas, _piggybank, _speed, _kazanc, Savas_Para, Token2x, Token5x, Token30Per,
      TokenTopluPara, MerdivenCoin, OperasyonBilet, PoliceCoin;

  struct Slot {
    Burst* burst;
    const char* name;
  };
  // The 26 bursts in child order, with their names.
  static const std::array<Slot, 26>& Slots();

  void Start() override;

  // Plays one burst: shows its object, restarts its flight and plays its particles.
  static void Playit(const Burst& particle);

  static void ResetStatics();
};
