#pragma once

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"

class BalikTut;
class FishingScene;

// The bridge through which the operation area's animations call the game: the events of the
// dig's animation (its start and the dug item), of the battle's animations (its start, each
// side's attack and shots, the end of the win and the loss), the reward event and the leader's
// poses, each by its function name on the area's animation controller.
class BalikciEventAnimator : public engine::Component {
 public:
  // The event functions the bridge answers, in the order of the battle's road.
  static constexpr std::array<std::string_view, 16> kFunctions = {
      "SavasBaslat",        "SaldirAnimCharBiz",     "SaldirAnimCharEnemy",
      "BizDamageAttikEkle", "EnemyDamageAtiyorEkle", "SavasBitirAnimCharBizveEnemy",
      "SavasiKazandim",     "SavasiKaybettim",       "OdullendirAnimle",
      "DiggingAnimStart",   "AnchorTamamlandi",      "DiggingAnimStop",
      "idleAnimGec",        "MainCharOtur",          "MainCharWalking",
      "Coin2Play"};

  engine::Handle<BalikTut> _baliktut;
  engine::Handle<FishingScene> _fishing;
  engine::Handle<engine::Animator> _animator;

  void SavasBaslat();
  void SaldirAnimCharBiz();
  void SaldirAnimCharEnemy();
  void BizDamageAttikEkle();
  void EnemyDamageAtiyorEkle();
  void SavasBitirAnimCharBizveEnemy();
  void SavasiKazandim();
  void SavasiKaybettim();
  void OdullendirAnimle();
  void DiggingAnimStart();
  void AnchorTamamlandi();
  void DiggingAnimStop();
  void idleAnimGec();
  void MainCharOtur();
  void MainCharWalking();
  void Coin2Play();

  void Start() override;

 private:
  void Attack(bool komutan);
  void Smoke(bool playing);
  void Leader(const char* on, const char* off);
};
