#pragma once

#include "engine/Engine.h"
#include "engine/math/Vec.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"

class FishingScene;

// One unit of a battle, on the third child of a unit model (a seated commander or an enemy): its
// health, attack and chances, and what it does on its turn: it shoots a random living opponent,
// and three percentage rolls decide a second shot (combo), a stun of the target and a heal of
// itself. It takes damage and heals within its maximum, keeping its side's health pool equal to
// the sum of its side's health, dies at 0, and steps a little forwards when it attacks and
// backwards when it is hit. Its health bar, labels and effects stand over it in the world.
class KomutanKontrol : public engine::Component {
 public:
  // The side: the player's commanders, or the enemy.
  bool komutan = false;
  float currentHp = 0;
  float maxHp = 0;
  float Attack = 0;
  // Percentages; 100 or more always triggers.
  float StunChance = 0;
  float ComboChance = 0;
  float RegenChance = 0;
  bool stunyedim = false;
  bool death = false;
  // Damage taken since this unit last took its turn.
  int totalDamage = 0;
  float movementSpeed = 2;
  bool isMovingBackwards = false;
  bool isMovingForwards = false;
  // The battle's depth axis in the world, along which the model steps (towards the enemy for the
  // player's units). An enemy's seat faces the player, so its model's local depth grows as it
  // steps towards the player.
  engine::Vec3 depthAxis{0, 0, 1};

  engine::Handle<KomutanKontrol> _ChoosenMyEnemy;
  engine::Handle<FishingScene> _savasSahnesi;
  // The model's animation controller, on the unit's parent.
  engine::Handle<engine::Animator> _myAnim;
  engine::Handle<engine::Slider> healthBarSlider;
  engine::Handle<engine::Label> _cankac;
  engine::Handle<engine::Object> _bottomColor;
  engine::Handle<engine::Object> _silah;
  engine::Handle<engine::Object> _kazma;
  engine::Handle<engine::ParticleSystem> _gunFlare;
  engine::Handle<engine::ParticleSystem> hpDecreaseEffect;
  engine::Handle<engine::Label> _hpDecreaseText;
  engine::Handle<engine::ParticleSystem> hpIncreaseEffect;
  engine::Handle<engine::Label> _hpIncreaseText;
  engine::Handle<engine::Object> _StunYedimObj;
  engine::Handle<engine::ParticleSystem> _ComboYaptimObj;
  engine::Handle<engine::ParticleSystem> _RegenYaptimObj;
  engine::Handle<engine::Label> _combotext;
  engine::Handle<engine::Label> _stuntext;

  // One turn: a shot at a random living opponent with its three rolls.
  void HitSomeOne();
  void TakeDamage(float damage);
  void Heal(float amount);
  void Die();
  // Ready for a battle: full health, alive, its maximum added to its side's pool and its attack
  // to its side's attack sum.
  void Resetit();
  // A random living unit of the other side; none when either side has no living unit.
  KomutanKontrol* BulunanDusman() const;
  void AnimBaslat(bool atak, bool gethit, bool stunned);
  void SetSpecialEffects(bool stunActive, bool comboActive, bool regenActive);
  void UpdateHealthBar();
  void StopMoving();
  void StartMovingForwards();
  void StartMovingBackwards();
  void MoveForwards();
  void MoveBackwards();
  // The length of one step, drawn anew for every step.
  float maxDistance() const;
  // Adds `veri` to this unit's side pool.
  void GenelHPEkleCikar(float veri);

  void OnEnable() override;
  void Update() override;

 private:
  engine::Transform* Model() const;
  void HealthLabel();
  bool firstActive_ = true;
};
