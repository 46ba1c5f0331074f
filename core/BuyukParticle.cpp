/*
 * Ties the static burst handles to this object's children by position and plays them on request.
 * Start fills the handles, Playit takes one of them, and ResetStatics empties them again. Start
 * and ResetStatics both go through the table in Slots, so a burst entered there is covered by
 * both.
 */
#include "core/BuyukParticle.h"

#include "core/ParticleHareketKontrol.h"

const std::array<BuyukParticle::Slot, 26>& BuyukParticle::Slots() {
  // The row number is the child's index: child 0 is Para_Particle and child 25 is PoliceCoin. A
  // row put in the middle shifts all later ones, so the scene's children must change with it, and
  // so must the array size.
  static const std::array<Slot, 26> slots = {{
      {&Para_Particle, "Para_Particle"},
      {&Crystal_Particle, "Crystal_Particle"},
      {&Mcoin_Particle, "Mcoin_Particle"},
      {&Rozet_Particle, "Rozet_Particle"},
      {&Kazi_Particle, "Kazi_Particle"},
      {&Reklam_Particle, "Reklam_Particle"},
      {&Chest1_Particle, "Chest1_Particle"},
      {&Chest2_Particle, "Chest2_Particle"},
      {&Chest3_Particle, "Chest3_Particle"},
      {&Chest4_Particle, "Chest4_Particle"},
      {&Ekipman1_Particle, "Ekipman1_Particle"},
      {&Ekipman2_Particle, "Ekipman2_Particle"},
      {&_eventConquestParticle, "_eventConquestParticle"},
      {&_konfeti, "_konfeti"},
      {&_expsavas, "_expsavas"},
      {&_piggybank, "_piggybank"},
      {&_speed, "_speed"},
      {&_kazanc, "_kazanc"},
      {&Savas_Para, "Savas_Para"},
      {&Token2x, "Token2x"},
      {&Token5x, "Token5x"},
      {&Token30Per, "Token30Per"},
      {&TokenTopluPara, "TokenTopluPara"},
      {&MerdivenCoin, "MerdivenCoin"},
      {&OperasyonBilet, "OperasyonBilet"},
      {&PoliceCoin, "PoliceCoin"},
  }};
  return slots;
}

void BuyukParticle::Start() {
  const auto& slots = Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Too few children, or a child without a particle system, leaves that handle null and logs its
    // name; the other bursts are still bound.
    engine::Object* child = static_cast<int>(i) < gameObject()->childCount()
                                ? gameObject()->GetChild(static_cast<int>(i))
                                : nullptr;
    *slots[i].burst = child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!*slots[i].burst)
      engine::Log::Error(std::string("reward burst ") + slots[i].name + " is missing");
  }
}

void BuyukParticle::Playit(const Burst& particle) {
  engine::ParticleSystem* effect = particle.get();
  if (!effect) {
    engine::Log::Error("a reward burst that is not in the scene was played");
    return;
  }
  effect->gameObject()->SetActive(true);
  // The flight component is optional; where there is one, it is set to its start before the
  // particles play.
  if (auto* flight = effect->GetComponent<ParticleHareketKontrol>()) flight->StartPosition();
  effect->Play();
}

void BuyukParticle::ResetStatics() {
  // Only the handles are emptied. The table points at the static members themselves, so it stays
  // valid for the next Start to fill.
  for (const Slot& s : Slots())
    s.burst->reset();
}
