/*
 * Steers the particles of an effect by hand. StartPosition moves the live ones to the start,
 * zeroes their waiting times and sets hareketEtmeli; Update then writes new positions each frame
 * until the effect reports its end, which clears the flag and hides the object.
 */
#include "core/ParticleHareketKontrol.h"

#include "engine/ui/UiPosition.h"

void ParticleHareketKontrol::OnEnable() {
  if (!baslangicPozisyon) baslangicPozisyon = gameObject();
}

void ParticleHareketKontrol::Start() {
  if (auto* effect = GetComponent<engine::ParticleSystem>()) {
    // The callback holds a handle, so it does nothing once this component is gone.
    engine::Handle<ParticleHareketKontrol> self(this);
    effect->onStopped = [self] {
      if (self) self->OnParticleSystemStopped();
    };
  }
}

void ParticleHareketKontrol::StartPosition() {
  if (!hedefPozisyon) return;
  auto* effect = GetComponent<engine::ParticleSystem>();
  if (!effect) return;
  // Both buffers cover the most particles the effect may have, so one index serves a particle and
  // its waiting time.
  const auto limit = static_cast<std::size_t>(effect->maxParticles);
  particles.assign(limit, engine::Particle{});
  particleGecenSure.assign(limit, 0.f);
  const int live = effect->GetParticles(particles);
  const engine::Object& from = baslangicPozisyon ? *baslangicPozisyon : *gameObject();
  const engine::Vec3 start = engine::PositionOf(from);
  for (int i = 0; i < live; ++i)
    particles[static_cast<std::size_t>(i)].position = start;
  effect->SetParticles(particles, live);
  hareketEtmeli = true;
}

void ParticleHareketKontrol::Update() {
  if (!hareketEtmeli || !hedefPozisyon) return;
  auto* effect = GetComponent<engine::ParticleSystem>();
  if (!effect) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vec3 target = engine::PositionOf(*hedefPozisyon);
  const int live =
      std::min(effect->GetParticles(particles), static_cast<int>(particleGecenSure.size()));
  for (int i = 0; i < live; ++i) {
    const auto k = static_cast<std::size_t>(i);
    particleGecenSure[k] += dt;
    // Particle 5 waits 0.3 + 0.35 = 0.65 s; until then its position and velocity are left alone.
    if (particleGecenSure[k] < FlightDelay(i)) continue;
    // A flying particle goes straight for the target, no longer carried by its own velocity.
    particles[k].velocity = {};
    particles[k].position =
        engine::Vec3::MoveTowards(particles[k].position, target, hareketHizi * dt);
  }
  effect->SetParticles(particles, live);
}

void ParticleHareketKontrol::OnParticleSystemStopped() {
  hareketEtmeli = false;
  gameObject()->SetActive(false);
}
