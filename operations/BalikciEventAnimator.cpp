/*
 * Binds sixteen animation event names to methods at start, and each event then becomes a call on
 * the battle scene, the base or an animator. The moments of a fight are set by the animations:
 * FishingScene plays a state, and the events fired from it come back here to pose the units, deal
 * the damage and close the battle. SavasBaslat has to come first, because the scene's Update
 * stands still until it sets savasbasladi. Targets are looked up through handles at each event, so
 * an event whose target is gone skips that part.
 */
#include "operations/BalikciEventAnimator.h"

#include "core/SoundManager.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/KomutanKontrol.h"

void BalikciEventAnimator::Start() {
  // Without an animator nothing is bound and no event reaches the bridge.
  engine::Animator* anim = _animator.get();
  if (!anim) return;
  using B = BalikciEventAnimator;
  const std::pair<const char*, void (B::*)()> events[] = {
      {"SavasBaslat", &B::SavasBaslat},
      {"SaldirAnimCharBiz", &B::SaldirAnimCharBiz},
      {"SaldirAnimCharEnemy", &B::SaldirAnimCharEnemy},
      {"BizDamageAttikEkle", &B::BizDamageAttikEkle},
      {"EnemyDamageAtiyorEkle", &B::EnemyDamageAtiyorEkle},
      {"SavasBitirAnimCharBizveEnemy", &B::SavasBitirAnimCharBizveEnemy},
      {"SavasiKazandim", &B::SavasiKazandim},
      {"SavasiKaybettim", &B::SavasiKaybettim},
      {"OdullendirAnimle", &B::OdullendirAnimle},
      {"DiggingAnimStart", &B::DiggingAnimStart},
      {"AnchorTamamlandi", &B::AnchorTamamlandi},
      {"DiggingAnimStop", &B::DiggingAnimStop},
      {"idleAnimGec", &B::idleAnimGec},
      {"MainCharOtur", &B::MainCharOtur},
      {"MainCharWalking", &B::MainCharWalking},
      {"Coin2Play", &B::Coin2Play},
  };
  // This compares only the number of entries. A misspelt name or a different order still compiles,
  // so a new event needs matching text in both lists.
  static_assert(std::size(events) == kFunctions.size());
  // The callbacks hold a handle instead of the raw pointer, so an event arriving after the bridge
  // is destroyed finds null and does nothing.
  engine::Handle<B> self(this);
  for (const auto& [name, call] : events) {
    anim->On(name, [self, call] {
      if (B* bridge = self.get()) (bridge->*call)();
    });
  }
}

void BalikciEventAnimator::Smoke(bool playing) {
  if (BalikTut* base = _baliktut.get()) base->PlaySmoke(playing);
}

void BalikciEventAnimator::SavasBaslat() {
  if (FishingScene* battle = _fishing.get()) {
    // The flag releases FishingScene::Update, and SavasaBaslandi then sizes the health bars from
    // the pools as they stand at this moment.
    battle->savasbasladi = true;
    battle->SavasaBaslandi();
  }
  Smoke(false);
}

// Only starts the attack pose and the sound. The damage comes with a separate event,
// BizDamageAttikEkle or EnemyDamageAtiyorEkle.
void BalikciEventAnimator::Attack(bool komutan) {
  FishingScene* battle = _fishing.get();
  if (!battle) return;
  const FishingScene::Units units = battle->Living(komutan);
  for (const auto& unit : units) {
    if (unit) unit->AnimBaslat(true, false, false);
  }
  if (SoundManager* s = SoundManager::instance.get())
    s->AmbienceEffectSfx({SoundManager::_bensaldir});
}

void BalikciEventAnimator::SaldirAnimCharBiz() {
  Attack(true);
}

void BalikciEventAnimator::SaldirAnimCharEnemy() {
  Attack(false);
}

void BalikciEventAnimator::BizDamageAttikEkle() {
  if (FishingScene* battle = _fishing.get()) battle->BizDamageAtiyoruz();
}

void BalikciEventAnimator::EnemyDamageAtiyorEkle() {
  if (FishingScene* battle = _fishing.get()) battle->EnemyDamageAtiyor();
}

void BalikciEventAnimator::SavasBitirAnimCharBizveEnemy() {
  FishingScene* battle = _fishing.get();
  if (!battle) return;
  // Both sides leave the attack pose, but the bottom colour is switched off only for the
  // commanders' side.
  for (bool komutan : {true, false}) {
    const FishingScene::Units units = battle->Living(komutan);
    for (const auto& unit : units) {
      if (!unit) continue;
      unit->AnimBaslat(false, false, false);
      if (komutan && unit->_bottomColor) unit->_bottomColor->SetActive(false);
    }
  }
}

void BalikciEventAnimator::SavasiKazandim() {
  FishingScene* battle = _fishing.get();
  BalikTut* base = _baliktut.get();
  // The chest belongs to ordinary battles. The mode is tested before FishingDone, which runs the
  // player battle's clean-up when pvpmode is set.
  if (battle && !battle->pvpmode && base) base->OpenChestChoice();
  if (battle) battle->FishingDone();
  Smoke(true);
}

// Closes the battle as a win does, but without offering a chest.
void BalikciEventAnimator::SavasiKaybettim() {
  if (FishingScene* battle = _fishing.get()) battle->FishingDone();
  Smoke(true);
}

void BalikciEventAnimator::OdullendirAnimle() {
  if (BalikTut* base = _baliktut.get()) {
    base->ExpAlindi(1);
    base->GiveMoneyCrystalExp();
  }
}

void BalikciEventAnimator::DiggingAnimStart() {
  if (BalikTut* base = _baliktut.get()) base->DigAnimation(true);
}

void BalikciEventAnimator::AnchorTamamlandi() {
  if (BalikTut* base = _baliktut.get()) base->DigDone();
}

void BalikciEventAnimator::DiggingAnimStop() {
  if (BalikTut* base = _baliktut.get()) base->DigAnimation(false);
}

void BalikciEventAnimator::idleAnimGec() {
  if (engine::Animator* anim = _animator.get()) anim->SetBool("loot", false);
}

// Sets one pose and clears the other in the same call, so switching between sitting and walking
// does not leave both parameters on.
void BalikciEventAnimator::Leader(const char* on, const char* off) {
  BalikTut* base = _baliktut.get();
  if (engine::Animator* anim = base ? base->LeaderAnimator() : nullptr) {
    anim->SetBool(on, true);
    anim->SetBool(off, false);
  }
}

void BalikciEventAnimator::MainCharOtur() {
  Leader("sitting", "walking");
}

void BalikciEventAnimator::MainCharWalking() {
  Leader("walking", "sitting");
}

void BalikciEventAnimator::Coin2Play() {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({SoundManager::_coin2});
}
