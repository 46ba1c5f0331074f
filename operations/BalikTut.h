#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Vec.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "operations/OperationFormulas.h"

class FishingScene;
class OperationPvp;
class PageReferences;
class RewardAdsManager;

// The operation base, the home screen of the operation area, on the area's page: the commander's
// level and experience, the squad's totals from the four dig slots (raised by the office's
// bonuses) and the seated commanders, the next PvE enemy and its pre-battle page, the PvE
// cooldown with its advert skip, the single entry that starts every battle, and the rules that
// lock the base's buttons while a dig or a battle runs or the first seat is empty. It is active
// while the player is in the area; its countdown is recomputed from the saved start each time.
// The buttons in the scene: [0] dig, [1] shovels, [2] PvE battle, [3] leave, [4] PvP; [0], [1]
// and [3] need a commander in the first seat, [2] and [4] all four dig slots filled too.
class BalikTut : public engine::Component {
 public:
  // The squad's totals published in the player's online record: attack, health, regeneration,
  // combo, stun.
  static inline std::array<float, 5> Bulut_Toplamdatalarim{};

  int KarakterLevel = 1;
  int KarakterExp = 0;
  // The equipment totals T: power, health, chance, regeneration, combo, stun.
  std::array<float, operation_formulas::kTotals> SahipOldugumitemlerToplami{};
  // The next PvE enemy, per unit: attack, health, combo, stun, regeneration.
  operation_formulas::EnemyValues EnemyData{};
  // The first enemies by the number of operations won (x attack, y health).
  std::vector<engine::Vec2> ayarliSavas;

  engine::DateTime Fishing_startTime{};
  engine::TimeSpan Fishing_countdownDuration = engine::TimeSpan::FromMinutes(1);
  bool Fishing_isCountingDown = false;
  engine::Handle<engine::Label> Fishing_countdownText;
  // [0] the PvE start button, [1] the countdown face with its skip-advert button.
  std::array<engine::Handle<engine::Object>, 2> _fishingStartveNormal{};

  bool isLooting = false;
  bool isSavasClicked = false;
  bool started = false;

  std::array<engine::Handle<engine::Button>, 5> _allbtns{};
  engine::Handle<engine::Animator> _sahneOperateAnimator;
  engine::Handle<engine::Animator> _yerAnim;
  engine::Handle<engine::ParticleSystem> _arabaDuman;
  engine::Handle<FishingScene> _fishingScene;
  engine::Handle<OperationPvp> _operationPvp;
  engine::Handle<RewardAdsManager> _ads;
  engine::Handle<PageReferences> _pageref;
  engine::Handle<engine::Object> OperationsOBJ;
  engine::Handle<engine::Object> _iconKaraktersParent;
  engine::Handle<engine::Object> _showEnemy;
  std::array<engine::Handle<engine::Label>, 5> _enemystats{};
  engine::Handle<engine::Label> _enemyCrystalReward;
  std::array<engine::Handle<engine::Label>, 7> _sahipolduklarim{};
  engine::Handle<engine::Label> _Karakterlevel;
  engine::Handle<engine::Slider> _sliderLevelKarakter;
  engine::Handle<engine::Object> _levelupshow;
  engine::Handle<engine::Label> _levelupshowtext;
  engine::Handle<engine::ParticleSystem> _levelupparticle;
  engine::Handle<engine::Label> _anchorHakki;
  engine::Handle<engine::Object> _balikkactiinfo;
  // The leader's pickaxe, shown while it digs (set by the seats).
  engine::Handle<engine::Object> _mainCharKazma;
  // The labels of the three advert buttons: the cooldown skip, the rare chest, the shovel wait.
  engine::Handle<engine::Label> _fishingreklamizle, _rewardbtnRare, _levelreklamtext;
  engine::Handle<engine::Label> _fishingOduller, _fishingStart, _fishingTitle, _balikkactititle,
      _balikkactisubtitle, _fishingtext, _loottext;

  int MaxExp() const { return operation_formulas::MaxExp(KarakterLevel); }
  // Adds experience; a call raises the level at most once and drops the surplus.
  void ExpAlindi(int carpan);
  // The money and the chance of a crystal paid with a dig and a PvE win.
  void GiveMoneyCrystalExp();
  void Crystaltoplandi(int i);
  // Recomputes the equipment totals, the squad's totals and their labels.
  void GetMyData();
  float GetKartData_STR(float anadata) const;
  float GetKartData_HP(float anadata) const;
  float GetKartData_REGEN() const;
  float GetKartData_COMBO() const;
  float GetKartData_STUN() const;
  // The next PvE enemy and its labels.
  void GetEnemyData();
  float enemysilkdataayarla(float giris) const;
  // Opens (true) or closes the PvE pre-battle page.
  void FishingFirstPage(bool nedir);
  // Starts a battle: PvP at once; PvE unless the cooldown runs, when the skip advert is asked
  // for instead.
  void FishingBaslat(bool pvpmode);
  void GetFishingTimingData();
  // The reward of the cooldown-skip advert: ten minutes off the cooldown, which ends it.
  void FishingReklamiizlendi();
  void UpdateFishingCountdownText();
  void FishingBtnCheckerVoid();
  void btntext();
  void GorevOperasyon(int i);
  // Leaves the area.
  void ClosePage(bool direkt);
  void LootHakkiBittiGit();

  // The vehicle's smoke.
  void PlaySmoke(bool playing);

  // All four dig slots hold an item.
  static bool DigSlotsFilled();
  // The first seat holds a commander.
  static bool LeaderSeated();

  // What comes with the dig, the shovels, the post-battle chest and the PvP page: the shovel
  // level's load and texts and its two timers, the reward track's display and payment, the chest
  // choice after a win, and closing the PvP page. Until those are built they do nothing.
  void LoadShovels() {}
  void ResumeShovelTimers() {}
  void TickShovelTimers() {}
  void ShowRewardTrack() {}
  void PayRewardTrack() {}
  void OpenChestChoice() {}
  void ClosePvpPage();

  void OnEnable() override;
  void Update() override;

  static void ResetStatics() { Bulut_Toplamdatalarim = {}; }

 private:
  void FirstLoad();
  void LevelTexts();
  void ButtonRules();
  engine::Routine FishingButonChecker();
  engine::Routine openedlate();
  engine::Routine Kapaniyor(bool direkt);
  void Leave();
  bool firstActivation_ = true;
};
