/*
 * Plays one unit's part in a battle: its shots, wounds, healing, death and small steps. HitSomeOne
 * picks a target through the battle's list of living units and calls TakeDamage on it; TakeDamage
 * and Heal pass the health really lost or gained on to the side's pool, and Die takes the unit off
 * the list. Resetit has to run before a battle, once the side, the battle and the values are set.
 * Animation calls only set movement flags, which Update turns into steps of the parent model.
 */
#include "operations/KomutanKontrol.h"

#include <algorithm>
#include <cmath>

#include "core/FalseDestroyLater.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "operations/FishingScene.h"

namespace {

// How far a model steps from its seat, along its local depth.
constexpr float kStepLimit = 0.7f;

std::string Mini(double value) {
  return ShortScaleString::ParseMini_int(value, 2, 1000);
}

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// An effect shows its object while it plays (the object hides itself again after its time).
void Burst(const engine::Handle<engine::ParticleSystem>& effect) {
  // The object must be active before Play. Resetting its timer gives a burst that follows closely
  // on another its full time on screen.
  engine::ParticleSystem* e = effect.get();
  if (!e) return;
  engine::Object* o = e->gameObject();
  o->SetActive(true);
  if (auto* hide = o->GetComponent<FalseDestroyLater>()) hide->timer = 0;
  e->Play();
}

// A roll of the battle's chances: a float over [0, 100], both ends possible.
bool Rolls(float chance) {
  // A chance of 25 triggers on rolls from 0 to 25, and a negative chance never does.
  return engine::Random::Range(0.f, 100.f) <= chance;
}

}  // namespace

// The unit sits on a child of the model, so steps and resets move the parent and carry the whole
// figure along.
engine::Transform* KomutanKontrol::Model() const {
  engine::Object* parent = gameObject()->parent();
  return parent ? &parent->transform() : nullptr;
}

void KomutanKontrol::OnEnable() {
  if (firstActive_) {
    firstActive_ = false;
    if (engine::Object* parent = gameObject()->parent())
      _myAnim = parent->GetComponent<engine::Animator>();
    // A commander carries its weapon only into battle.
    if (komutan) Show(_silah, false);
    const Lang& lang = Lang::Get();
    if (_combotext) _combotext->text = lang.comboyapti() + "!";
    if (_stuntext) _stuntext->text = lang.stunned() + "!";
  }
  engine::Object* model = gameObject()->parent();
  if (komutan) {
    // The commander in the first seat sits at the wheel.
    if (_myAnim && model && model->parent() && model->parent()->GetSiblingIndex() == 0)
      _myAnim->SetBool("sitting", true);
  } else {
    // AnimBaslat clears the animation flags but may also set the unit walking, so StopMoving has
    // to follow it.
    AnimBaslat(false, false, false);
    StopMoving();
  }
}

void KomutanKontrol::Update() {
  if (isMovingForwards) MoveForwards();
  if (isMovingBackwards) MoveBackwards();
}

KomutanKontrol* KomutanKontrol::BulunanDusman() const {
  FishingScene* battle = _savasSahnesi.get();
  if (!battle || battle->aktifKomutanListesi.empty() || battle->aktifDusmanListesi.empty())
    return nullptr;
  FishingScene::Units& them = battle->Living(!komutan);
  // With 3 living units the index must be 0, 1 or 2, so this relies on Range leaving out its upper
  // end for whole numbers.
  const int i = engine::Random::Range(0, static_cast<int>(them.size()));
  return them[static_cast<std::size_t>(i)].get();
}

void KomutanKontrol::HitSomeOne() {
  KomutanKontrol* target = BulunanDusman();
  _ChoosenMyEnemy = target;
  if (!target || death) return;
  // A stun costs exactly one turn: the flag is cleared here and the unit neither shoots nor rolls.
  if (stunyedim) {
    stunyedim = false;
  } else {
    SetSpecialEffects(false, false, false);
    target->TakeDamage(Attack);
    Burst(_gunFlare);
    // The second shot deals the full Attack again, so Attack 50 takes up to 100 in one turn. If
    // the first shot killed the target, TakeDamage returns at once.
    if (Rolls(ComboChance)) {
      target->TakeDamage(Attack);
      SetSpecialEffects(false, true, false);
      Burst(_gunFlare);
    }
    if (Rolls(StunChance)) {
      target->stunyedim = true;
      target->SetSpecialEffects(true, false, false);
      // Cancels the backward step that TakeDamage has just started, so a stunned target stands
      // still.
      target->StopMoving();
    }
    if (Rolls(RegenChance)) {
      Heal(0.8f * maxHp);
      SetSpecialEffects(false, false, true);
    }
  }
  totalDamage = 0;
}

void KomutanKontrol::TakeDamage(float damage) {
  if (death) return;
  // The pool loses only the health that was there: with 30 left and 50 damage it drops by 30.
  // Subtracting 50 would push the pool below the sum of its units' health.
  const float before = currentHp;
  currentHp -= damage;
  if (currentHp <= 0) {
    GenelHPEkleCikar(-before);
    currentHp = 0;
  } else {
    GenelHPEkleCikar(-damage);
  }
  // Must precede StartMovingBackwards, because it can start a forward step, and the later call
  // wins.
  AnimBaslat(false, true, false);
  HealthLabel();
  UpdateHealthBar();
  const double whole = std::trunc(static_cast<double>(damage));
  // The sum is limited in double before the cast, since converting a value beyond the int range is
  // undefined.
  totalDamage = static_cast<int>(std::clamp(totalDamage + whole, 0.0, 2147483647.0));
  if (_hpDecreaseText) _hpDecreaseText->text = "-" + Mini(totalDamage);
  Burst(hpDecreaseEffect);
  StartMovingBackwards();
  // Die comes last because AnimBaslat ignores a dead unit; its StopMoving also ends the step back.
  if (currentHp <= 0 && !death) Die();
}

void KomutanKontrol::Heal(float amount) {
  currentHp += amount;
  if (currentHp > maxHp) {
    // Cuts the amount to what fitted: at 100 of 200 health a heal of 160 becomes 100, and the pool
    // and the label get that number.
    amount -= currentHp - maxHp;
    currentHp = maxHp;
  }
  HealthLabel();
  if (amount > 0) GenelHPEkleCikar(amount);
  if (_hpIncreaseText) _hpIncreaseText->text = "+" + Mini(std::trunc(amount));
  UpdateHealthBar();
  Burst(hpIncreaseEffect);
}

void KomutanKontrol::Die() {
  if (_myAnim) _myAnim->SetBool("death", true);
  death = true;
  if (FishingScene* battle = _savasSahnesi.get()) {
    FishingScene::Units& side = battle->Living(komutan);
    // Erasing invalidates iterators into this side's list, so no loop may hold one while its units
    // take damage.
    std::erase_if(side,
                  [this](const engine::Handle<KomutanKontrol>& u) { return u.get() == this; });
  }
  if (healthBarSlider) healthBarSlider->gameObject()->SetActive(false);
  Show(_bottomColor, false);
  StopMoving();
}

// Adds to the pools rather than setting them, so it must run once per unit and battle; a second
// call would count maxHp and Attack twice. The caller puts the unit on the living list.
void KomutanKontrol::Resetit() {
  if (healthBarSlider) healthBarSlider->gameObject()->SetActive(true);
  currentHp = maxHp;
  if (healthBarSlider) {
    // The maximum goes first, so that full health fits the bar's range.
    healthBarSlider->set_maxValue(maxHp);
    healthBarSlider->set_value(currentHp);
  }
  stunyedim = false;
  death = false;
  Show(_silah, true);
  Show(_bottomColor, true);
  if (FishingScene* battle = _savasSahnesi.get()) {
    battle->Pool(komutan) += maxHp;
    battle->AttackSum(komutan) += Attack;
  }
  if (engine::Transform* model = Model()) model->set_localPosition({});
  HealthLabel();
  StopMoving();
  SetSpecialEffects(false, false, false);
}

void KomutanKontrol::AnimBaslat(bool atak, bool gethit, bool stunned) {
  if (death) return;
  engine::Animator* anim = _myAnim.get();
  if (!stunned) {
    const engine::Transform* model = Model();
    // Below the step limit the unit walks while attacking, and from 0.7 on it stands and shoots:
    // at depth 0.5 `atak` sets gunwalkfront, at 0.7 it sets shoot. A stun skips this and leaves
    // the movement as it is.
    if (model && model->localPosition().z < kStepLimit) {
      StartMovingForwards();
      if (anim) {
        anim->SetBool("gunwalkfront", atak);
        anim->SetBool("shoot", false);
      }
    } else {
      StopMoving();
      if (anim) {
        anim->SetBool("shoot", atak);
        anim->SetBool("gunwalkfront", false);
      }
    }
    if (anim) anim->SetBool("hit", gethit);
  }
  if (anim) anim->SetBool("stun", stunned);
}

void KomutanKontrol::SetSpecialEffects(bool stunActive, bool comboActive, bool regenActive) {
  // False hides the stun sign, but for the two bursts below it merely means not starting them.
  Show(_StunYedimObj, stunActive);
  if (comboActive) Burst(_ComboYaptimObj);
  if (regenActive) Burst(_RegenYaptimObj);
}

void KomutanKontrol::UpdateHealthBar() {
  if (healthBarSlider) healthBarSlider->set_value(currentHp);
}

void KomutanKontrol::StopMoving() {
  isMovingForwards = false;
  isMovingBackwards = false;
}

void KomutanKontrol::StartMovingForwards() {
  isMovingForwards = true;
  isMovingBackwards = false;
}

void KomutanKontrol::StartMovingBackwards() {
  isMovingBackwards = true;
  isMovingForwards = false;
}

float KomutanKontrol::maxDistance() const {
  // The enemy's length is negative, so the same world axis carries it the opposite way.
  return komutan ? engine::Random::Range(0.1f, 0.5f) : engine::Random::Range(-0.5f, -0.1f);
}

void KomutanKontrol::MoveForwards() {
  engine::Transform* model = Model();
  if (!model || model->localPosition().z >= kStepLimit) return;
  // At 0.02 s per frame and speed 2 the fraction is 0.04, so a drawn length of 0.3 moves the model
  // 0.012. The clamp keeps a very long frame within one drawn length.
  const float step =
      maxDistance() * std::clamp(engine::Time::deltaTime() * movementSpeed, 0.f, 1.f);
  model->set_position(model->position() + depthAxis * step);
}

void KomutanKontrol::MoveBackwards() {
  engine::Transform* model = Model();
  if (!model || model->localPosition().z <= -kStepLimit) return;
  const float step =
      maxDistance() * std::clamp(engine::Time::deltaTime() * movementSpeed, 0.f, 1.f);
  model->set_position(model->position() - depthAxis * step);
}

void KomutanKontrol::GenelHPEkleCikar(float veri) {
  if (FishingScene* battle = _savasSahnesi.get()) battle->Pool(komutan) += veri;
}

void KomutanKontrol::HealthLabel() {
  if (_cankac) _cankac->text = Mini(std::trunc(currentHp));
}
