/*
 * Runs one battle from set-up to clean-up on two shared health pools, one a side. FishingBaslat
 * clears the old state, seats the units and plays the opening; Update stays idle until the
 * opening's event sets savasbasladi. From then on each turn only plays an attack animation, whose
 * events call back to fire the shots. When a pool falls below 1, Outcome books the result and
 * plays the ending, and the ending's event calls FishingDone to restore the area.
 * Player-against-player battles follow the same road but use their own set-up, enemies, result and
 * clean-up.
 */
#include "operations/FishingScene.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "collection/kart.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "events/ConquestEvent.h"
#include "operations/BalikTut.h"
#include "operations/KomutanKontrol.h"
#include "operations/OperasyonCharacters.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

// A turn begins in the first frame after more than this much time since the last.
constexpr float kTurnSeconds = 0.7f;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// The unit component sits on the model's third child, so a model with fewer children has no unit
// and callers skip it.
KomutanKontrol* UnitOf(engine::Object* model) {
  if (!model || model->childCount() < 3) return nullptr;
  return model->GetChild(2)->GetComponent<KomutanKontrol>();
}

engine::Object* ModelOn(const engine::Handle<engine::Object>& seat) {
  return seat && seat->childCount() > 0 ? seat->GetChild(0) : nullptr;
}

void Ambience(const engine::ClipRef& clip) {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({clip});
}

std::string Mini(float value) {
  return ShortScaleString::ParseMini_int(std::trunc(value), 2, 1000);
}

// The whole part with group separators.
std::string Grouped(float value) {
  return ShortScaleString::parseDouble(std::trunc(value), 0, DBL_MAX, false);
}

void SetSlider(const engine::Handle<engine::Slider>& s, float value) {
  if (s) s->set_value(value);
}

}  // namespace

void FishingScene::Start() {
  const Lang& lang = Lang::Get();
  if (_player) _player->text = lang.you();
  if (_enemy) _enemy->text = lang.enemy();
  if (_kazandik) _kazandik->text = lang.youwon();
}

void FishingScene::PlayArea(const char* state) {
  BalikTut* base = _balikTut.get();
  if (base && base->_sahneOperateAnimator) base->_sahneOperateAnimator->Play(state);
}

// Prepares a battle without starting the fight. The order matters: state is cleared first, then
// the seats are filled, and the turn clock waits for the opening animation's event.
void FishingScene::FishingBaslat() {
  BalikTut* base = _balikTut.get();
  const int wins = GM::KazanilanOperasyonSayisi;
  // The set-up functions append to these lists, so units of the last battle would stay in them
  // without the clearing.
  aktifKomutanListesi.clear();
  aktifDusmanListesi.clear();
  Show(_pausebtn, wins > 0);
  gameObject()->SetActive(true);
  if (base && base->_yerAnim) base->_yerAnim->speed = 0;
  sirabizde = true;
  savastimer = 0;
  savasbasladi = false;
  if (base) base->isSavasClicked = true;
  PageReferences* pages = base ? base->_pageref.get() : nullptr;
  if (pages && pages->_bottomanim) pages->_bottomanim->SetBool("down", true);
  PageReferences::OperasyonBolgesindeSavastayim = true;

  // The wait between battles applies from the sixth win on; with five wins no countdown is started
  // here.
  if (wins > 5 && base) {
    base->Fishing_isCountingDown = true;
    Show(base->_fishingStartveNormal[0], false);
    Show(base->_fishingStartveNormal[1], true);
  }

  if (pvpmode) {
    PvpSetUp();
  } else {
    PlayArea("Base Layer.SavasPozisyonu");
    if (base) {
      // The stamp is saved as the battle begins, not when it ends, so closing the game mid-battle
      // does not lose it. A player-against-player battle leaves it untouched.
      base->Fishing_startTime = engine::UtcNow();
      SaveFile().Set("OperasyonFishingCountdownStartTime", base->Fishing_startTime.ticks);
    }
    for (const auto& o : PvpObjects)
      Show(o, false);
    Show(_OperationArea, true);
  }

  for (const auto& o : _SavastaykenKapat)
    Show(o, false);
  if (base) Show(base->_iconKaraktersParent, false);
  // Zeroed ahead of the two set-up calls so that nothing from the last battle carries over into
  // the new pools and damage totals.
  aktifCanPlayerGENEL = aktifCanEnemyGENEL = 0;
  playerToplamDamage = enemyToplamDamage = 0;

  PlayerCharlariniAta();
  EnemyCharlariniAta();
  Show(_LootArea, false);
  Show(_EnemyCharsRoot, true);
  OpenOperationAreas();
  Ambience(SoundManager::_oltaat);
}

void FishingScene::OpenOperationAreas() {
  engine::Object* backdrops = _OperationArea.get();
  if (!backdrops || backdrops->childCount() == 0) return;
  // Truncating division: with no operation won yet (-1) no backdrop stands.
  const int shown = (GM::KazanilanOperasyonSayisi - 1) % backdrops->childCount();
  // With five backdrops and seven wins, 6 % 5 leaves index 1 standing and hides the others.
  for (int i = 0; i < backdrops->childCount(); ++i)
    backdrops->GetChild(i)->SetActive(i == shown);
}

void FishingScene::PlayerCharlariniAta() {
  const BalikTut* base = _balikTut.get();
  if (!base) return;
  // The item totals are indexed in the order of dig_formulas::Values, so 3 is regeneration, 4
  // combo and 5 stun. Health and power raise the card's numbers through RaisedBy, while the three
  // chances are simply added.
  const auto& t = base->SahipOldugumitemlerToplami;
  for (std::size_t i = 0; i < _PlayerCharsParent.size(); ++i) {
    KomutanKontrol* unit = UnitOf(ModelOn(_PlayerCharsParent[i]));
    const kart* card = OperasyonCharacters::kartchoosen[i].get();
    // A seat without a model or without a chosen card is skipped, so a team may be smaller than
    // the number of seats.
    if (!unit || !card) continue;
    unit->maxHp = operation_formulas::RaisedBy(t[1], static_cast<float>(card->Hp()));
    unit->Attack = operation_formulas::RaisedBy(t[0], static_cast<float>(card->Str()));
    unit->ComboChance = t[4] + card->Combo();
    unit->RegenChance = t[3] + card->Regen();
    unit->StunChance = t[5] + card->Stun();
    if (unit->_silah) unit->_silah->SetActive(true);
    // Called only after the stats are written, so that the reset works with this battle's values
    // and not the previous ones.
    unit->Resetit();
    aktifKomutanListesi.emplace_back(unit);
    unit->set_enabled(true);
  }
}

void FishingScene::EnemyCharlariniAta() {
  if (pvpmode) {
    PvpEnemies();
    return;
  }
  const BalikTut* base = _balikTut.get();
  if (!base) return;
  // The order here differs from the player's item totals: 3 is stun and 4 is regeneration. Copying
  // indices from one function to the other would swap them.
  const auto& e = base->EnemyData;
  for (std::size_t k = 0; k < EnemyTypes.size(); ++k) {
    engine::Object* model = EnemyTypes[k].get();
    engine::Object* seat = _EnemyCharsParent[k].get();
    KomutanKontrol* unit = UnitOf(model);
    if (!model || !seat || !unit) continue;
    // The model is moved from wherever it last stood, and its local position and angles are zeroed
    // so that it stands exactly on the seat. FishingDone hands it back to EnemyPool.
    model->SetParent(seat, false);
    model->transform().set_localPosition({});
    model->transform().set_localEulerAngles({});
    // Five independent factors, one per value, in this order.
    unit->Attack = e[0] * engine::Random::Range(0.7f, 1.3f);
    // An enemy health of 1000 in the data becomes something from 700 to 1300, independently for
    // each enemy type.
    unit->maxHp = e[1] * engine::Random::Range(0.7f, 1.3f);
    unit->ComboChance = e[2] * engine::Random::Range(0.7f, 1.3f);
    unit->StunChance = e[3] * engine::Random::Range(0.7f, 1.3f);
    unit->RegenChance = e[4] * engine::Random::Range(0.7f, 1.3f);
    unit->Resetit();
    aktifDusmanListesi.emplace_back(unit);
    unit->set_enabled(true);
  }
}

// The maximums go in before the values: a slider that bounds its value by its maximum would
// otherwise cut a pool larger than the last battle's. The pools must be complete by now, since
// this is where the bars get their full length.
void FishingScene::SavasaBaslandi() {
  for (const auto& s : {_playerSlider, _playerSliderFollower}) {
    if (s) s->set_maxValue(aktifCanPlayerGENEL);
  }
  for (const auto& s : {_enemySlider, _enemySliderFollower}) {
    if (s) s->set_maxValue(aktifCanEnemyGENEL);
  }
  SetSlider(_playerSlider, aktifCanPlayerGENEL);
  SetSlider(_enemySlider, aktifCanEnemyGENEL);
  SetSlider(_playerSliderFollower, aktifCanPlayerGENEL);
  SetSlider(_enemySliderFollower, aktifCanEnemyGENEL);
  if (_damageNedirPlayer) _damageNedirPlayer->text = Mini(playerToplamDamage);
  if (_damageNedirEnemy) _damageNedirEnemy->text = Mini(enemyToplamDamage);
  if (_hpkacplayer) _hpkacplayer->text = Grouped(aktifCanPlayerGENEL);
  if (_hpkacenemy) _hpkacenemy->text = Grouped(aktifCanEnemyGENEL);
}

void FishingScene::Update() {
  if (!savasbasladi) return;
  const float dt = engine::Time::deltaTime();
  savastimer += dt;
  // Anything under 1 counts as empty, so a pool of 0.6, which the label would show as 0, ends the
  // battle.
  if (aktifCanEnemyGENEL < 1 || aktifCanPlayerGENEL < 1) {
    // The turn clock stops with the outcome; the main sliders and labels show the last blow.
    Outcome();
    // Clearing the flag makes Outcome run once; without it every later frame would count another
    // win or loss.
    savasbasladi = false;
    UpdatePlayerHealthSliders();
    UpdateEnemyHealthSliders();
    return;
  }
  // The clock restarts from zero and the excess is dropped, so slow frames lengthen turns: at 0.25
  // s a frame, the turn comes after 0.75 s.
  if (savastimer > kTurnSeconds) {
    // Only the animation starts here. The damage follows when its event reaches BizDamageAtiyoruz
    // or EnemyDamageAtiyor.
    PlayArea(sirabizde ? "Base Layer.BizSaldiriyoruz" : "Base Layer.OnlarSaldiriyor");
    savastimer = 0;
    sirabizde = !sirabizde;
  }
  // The follower bar closes a share of its gap each frame: at 0.02 s the share is 0.014, so a gap
  // of 500 shrinks by 7. The clamp stops a very long frame from overshooting the pool.
  const float follow = std::clamp(dt * 0.7f, 0.f, 1.f);
  for (const auto& [slider, pool] : {std::pair{_playerSliderFollower, aktifCanPlayerGENEL},
                                     std::pair{_enemySliderFollower, aktifCanEnemyGENEL}}) {
    if (slider) slider->set_value(slider->value() + (pool - slider->value()) * follow);
  }
  UpdatePlayerHealthSliders();
  UpdateEnemyHealthSliders();
}

// A pool below zero (the forfeit's) shows as none left.
void FishingScene::UpdatePlayerHealthSliders() {
  SetSlider(_playerSlider, aktifCanPlayerGENEL);
  if (_hpkacplayer) _hpkacplayer->text = Grouped(std::max(aktifCanPlayerGENEL, 0.f));
}

void FishingScene::UpdateEnemyHealthSliders() {
  SetSlider(_enemySlider, aktifCanEnemyGENEL);
  if (_hpkacenemy) _hpkacenemy->text = Grouped(std::max(aktifCanEnemyGENEL, 0.f));
}

// Both pools below 1 in the same frame is a loss: the player's pool is looked at first, and one
// outcome is applied.
void FishingScene::Outcome() {
  BalikTut* base = _balikTut.get();
  const bool won = aktifCanPlayerGENEL >= 1;
  if (!won) {
    ++battlesLost;
    if (pvpmode) {
      PvpResult(false);
    } else {
      if (base) Show(base->_balikkactiinfo, true);
      PlayArea("Base Layer.EnemyKazandi");
    }
    Ambience(SoundManager::_balikgone);
    return;
  }
  ++battlesWon;
  if (pvpmode) {
    PvpResult(true);
  } else {
    // The track is paid while KazanilanOperasyonSayisi still holds the count before this win;
    // moving the increment up would change the count seen during the payment.
    if (base) base->PayRewardTrack();
    GM::KazanilanOperasyonSayisi += 1;
    PlayArea("Base Layer.BizKazandik");
  }
  ConquestEvent::ConquestKazanilanSavas += 1;
  // This counter has no member of its own, so it is read from the save, raised and written back in
  // the batch.
  const int counted = SaveFile().Load("BalikTutulduSayisiGorev", 0) + 1;
  SaveFile().Batch([&] {
    // Only ordinary battles raise the operation count, so only they save it; the other two
    // counters grow in both modes.
    if (!pvpmode) SaveFile().Set("SimdiyeKadarTutulanBalik", GM::KazanilanOperasyonSayisi);
    SaveFile().Set("BalikTutulduSayisiGorev", counted);
    SaveFile().Set("ConquestKazanilanSavas", ConquestEvent::ConquestKazanilanSavas);
  });
  Ambience(SoundManager::_catch);
}

void FishingScene::Shoot(bool komutan) {
  // The list loses the units that die; the shooters are those alive when the shots begin.
  const Units shooters = Living(komutan);
  for (const auto& unit : shooters) {
    if (unit) unit->HitSomeOne();
  }
}

void FishingScene::BizDamageAtiyoruz() {
  Shoot(true);
}

void FishingScene::EnemyDamageAtiyor() {
  Shoot(false);
}

// Forfeits by pushing the pool far below 1 and does nothing else. The next running Update finds
// it, takes the loss path and plays the normal ending, so the clean-up is shared with an ordinary
// defeat.
void FishingScene::SavasiDurdur() {
  aktifCanPlayerGENEL = -100000;
}

// Called from the win and loss events once the ending animation reaches them, not from Outcome
// itself, so the units stay in place while the ending plays.
void FishingScene::FishingDone() {
  BalikTut* base = _balikTut.get();
  if (pvpmode) {
    PvpCleanUp();
  } else {
    for (const auto& model : EnemyTypes) {
      // Enemy models are reused: parked here, they are seated again by the next ordinary battle.
      if (model && EnemyPool) model->SetParent(EnemyPool.get(), false);
    }
  }
  Show(_pausebtn, false);
  for (const auto& o : _SavastaykenKapat)
    Show(o, true);
  if (base) {
    // Refreshes the enemy numbers that EnemyCharlariniAta reads when the next battle is set up.
    base->GetEnemyData();
    if (base->_yerAnim) base->_yerAnim->speed = 1;
    base->isSavasClicked = false;
  }
  PlayArea("Base Layer.idleOperation");
  PageReferences* pages = base ? base->_pageref.get() : nullptr;
  if (pages && pages->_bottomanim) pages->_bottomanim->SetBool("down", false);
  PageReferences::OperasyonBolgesindeSavastayim = false;
  Show(_LootArea, true);
  Show(_OperationArea, false);
  Show(_EnemyCharsRoot, false);
  if (base) base->GetFishingTimingData();
  SavasSonrasiReset();
  // The last steps are delayed, and this object stays active until later switches it off.
  StartCoroutine(later());
}

void FishingScene::SavasSonrasiReset() {
  // Walks the seats instead of aktifKomutanListesi, because units that died have left that list
  // and need the reset most.
  for (const auto& seat : _PlayerCharsParent) {
    KomutanKontrol* unit = UnitOf(ModelOn(seat));
    if (!unit) continue;
    unit->stunyedim = false;
    unit->death = false;
    unit->AnimBaslat(false, false, false);
    if (unit->_myAnim) unit->_myAnim->SetBool("death", false);
    unit->SetSpecialEffects(false, false, false);
    if (unit->healthBarSlider) unit->healthBarSlider->gameObject()->SetActive(false);
    if (unit->_bottomColor) unit->_bottomColor->SetActive(false);
    // Movement is stopped before the model is put back at its seat's origin, so that a move still
    // under way does not carry it off again.
    unit->StopMoving();
    if (unit->_silah) unit->_silah->SetActive(false);
    if (engine::Object* model = unit->gameObject()->parent())
      model->transform().set_localPosition({});
  }
}

engine::Routine FishingScene::later() {
  co_await engine::WaitSeconds(1);
  // The base is looked up after the pause, since it may have gone during that second; the object
  // is switched off either way.
  BalikTut* base = _balikTut.get();
  if (base) {
    Show(base->_iconKaraktersParent, true);
    base->ShowRewardTrack();
  }
  gameObject()->SetActive(false);
}
