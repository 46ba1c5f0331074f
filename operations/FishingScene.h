#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

class BalikTut;
class KomutanKontrol;
class OperationPvp;
class PlayerDataFetcher;
class kart;

// The battle of the operation area: four seated commanders against four enemies, automatic and
// in turns. It places both sides, alternates their turns every 0.7 s by playing the attack
// animations (whose events make the units shoot, through BalikciEventAnimator), follows both
// health pools on its sliders and ends the battle when a pool falls below 1: a win counts the
// operation won, a loss shows the base's notice. It is started only by BalikTut::FishingBaslat
// and cleaned up by the end of the win or loss animation. The object it sits on, the battle's
// display, is active from the set-up until a second after the clean-up.
class FishingScene : public engine::Component {
 public:
  using Units = std::vector<engine::Handle<KomutanKontrol>>;
  // Battles won and lost since the process started (the headless summary reports them).
  static inline int battlesWon = 0;
  static inline int battlesLost = 0;

  Units aktifKomutanListesi;
  Units aktifDusmanListesi;
  float aktifCanPlayerGENEL = 0;
  float aktifCanEnemyGENEL = 0;
  float playerToplamDamage = 0;
  float enemyToplamDamage = 0;
  float savastimer = 0;
  bool sirabizde = true;
  bool savasbasladi = false;
  bool pvpmode = false;

  engine::Handle<BalikTut> _balikTut;
  // The player's seats (a seated commander's model is a seat's first child) and the enemy's,
  // with the object that holds the enemy's seats.
  std::array<engine::Handle<engine::Object>, 4> _PlayerCharsParent{};
  std::array<engine::Handle<engine::Object>, 4> _EnemyCharsParent{};
  engine::Handle<engine::Object> _EnemyCharsRoot;
  // The PvE enemies' models and where they wait between battles.
  std::array<engine::Handle<engine::Object>, 4> EnemyTypes{};
  engine::Handle<engine::Object> EnemyPool;
  // The backdrops (one child shows per battle) and the dig area, hidden while a battle runs.
  engine::Handle<engine::Object> _OperationArea;
  engine::Handle<engine::Object> _LootArea;
  // What the base puts away while a battle runs.
  std::array<engine::Handle<engine::Object>, 2> _SavastaykenKapat{};
  engine::Handle<engine::Object> _pausebtn;
  engine::Handle<engine::Slider> _playerSlider, _playerSliderFollower, _enemySlider,
      _enemySliderFollower;
  engine::Handle<engine::Label> _hpkacplayer, _hpkacenemy, _damageNedirPlayer, _damageNedirEnemy,
      _player, _enemy;
  // The notice of a won battle, shown while the win animation plays.
  engine::Handle<engine::Label> _kazandik;

  // PvP: the page the opponent was chosen on, the record client, the win wheel, the opponent's
  // copied models (made by `_pvpModelYap` in an enemy seat), the intro and the result view with
  // their names, reputations and the reputation change.
  engine::Handle<OperationPvp> _operationPvp;
  engine::Handle<PlayerDataFetcher> _playerData;
  engine::Handle<engine::Object> _pvpOdulu, _entrencePvp, _pvpSonSahneShow;
  std::function<engine::Object*(engine::Object* place, const kart& card)> _pvpModelYap;
  std::array<engine::Handle<engine::Object>, 4> _pvpCopies{};
  engine::Handle<engine::Label> _playernameust, _enemynameust, _playerreputationust,
      _enemyreputationust, _finaleklenencikanreputation, _finalKazandinKaybettin, _finalrevangetext;
  // PvP: the bars shown only in a PvP battle, the names at the bottom, in the intro and in the
  // result view, the result view's reputations, its marker (moved to the loser's name) and the
  // squad icons of both sides.
  std::array<engine::Handle<engine::Object>, 2> PvpObjects{};
  engine::Handle<engine::Label> _playernamealt, _enemynamealt, _girisplayername, _girisenemyname,
      _finalplayername, _finalenemyname, _finalplayerreputation, _finalenemyreputation;
  engine::Handle<engine::Object> _carpiPvpSonrasi;
  std::vector<engine::Handle<engine::Image>> _playericonsPvp, _enemyiconsPvp;
  // The layer of the opponent's copied models, which the operation camera draws too.
  static constexpr int kOpponentLayer = 7;

  // Sets up and starts a battle in the mode held in `pvpmode`.
  void FishingBaslat();
  // The battle-start animation's event: the sliders and labels take the pools.
  void SavasaBaslandi();
  // The damage events of the two attack animations: every living unit of the side shoots.
  void BizDamageAtiyoruz();
  void EnemyDamageAtiyor();
  // The clean-up, at the end of the win or loss animation.
  void FishingDone();
  // The stop button: the battle is given up, lost on the next frame.
  void SavasiDurdur();

  void OpenOperationAreas();
  void PlayerCharlariniAta();
  void EnemyCharlariniAta();
  void SavasSonrasiReset();
  void UpdatePlayerHealthSliders();
  void UpdateEnemyHealthSliders();

  // The side pools a unit of that side changes.
  float& Pool(bool komutan) { return komutan ? aktifCanPlayerGENEL : aktifCanEnemyGENEL; }
  float& AttackSum(bool komutan) { return komutan ? playerToplamDamage : enemyToplamDamage; }
  Units& Living(bool komutan) { return komutan ? aktifKomutanListesi : aktifDusmanListesi; }

  void Start() override;
  void Update() override;

  static void ResetStatics() {
    battlesWon = 0;
    battlesLost = 0;
  }

 private:
  void Outcome();
  void Shoot(bool komutan);
  void PlayArea(const char* state);
  engine::Routine later();

  // The PvP road: the opponent's names and reputations with the intro; its copied units from the
  // chosen record, with its values exactly as published; the reputation, the row marks and the
  // record's publication after the result; the copies' clean-up.
  void PvpSetUp();
  void PvpEnemies();
  void PvpResult(bool won);
  void PvpCleanUp();
  engine::Routine FishingBaslatPVPDelay();
  engine::Routine PvpSonrasiDelay(bool won);
};
