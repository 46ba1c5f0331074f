#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/ParticleSystem.h"

// The flight of one reward burst: its particles start where the burst starts and, one after the
// other (particle i after 0.3 + 0.07·i seconds), fly straight to the head-up display target.
// When the particle effect reports its end, the flight stops and the burst hides itself.
class ParticleHareketKontrol : public engine::Component {
 public:
  engine::Handle<engine::Object> hedefPozisyon;
  // The start; its own object when none is set.
  engine::Handle<engine::Object> baslangicPozisyon;
  // Units per second, in the space of the burst (canvas units for a burst on a canvas).
  float hareketHizi = 5;
  std::vector<engine::Particle> particles;
  std::vector<float> particleGecenSure;
  bool hareketEtmeli = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  // Restarts the flight from the start position.
  void StartPosition();

  // Seconds a particle waits before it flies: 0.3 + 0.07 × its index.
  static float FlightDelay(int index) { return 0.3f + 0.07f * static_cast<float>(index); }

 private:
  void OnParticleSystemStopped();
};
