#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Vec.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "operations/DigFormulas.h"
#include "operations/OperationFormulas.h"

class BalikChestOpen;
class BalikMalzemesi;
class BalikMalzemesiKucuk;
class FishingScene;
class OperasyonOdulilerlemesi;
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

  // The dig: the found item (values, rarity, slot, icon), its better-minus-worse count against
  // the slot's item, and the four slots' stat ranks.
  dig_formulas::Values BulunanItemData{};
  int bulunanRareType = 1;
  int bulunanitem = 0;
  int bulunaniconnum = 0;
  int bulunanitemdahaiyi = 0;
  std::array<dig_formulas::Ranks, operation_formulas::kDigSlots> ozellikInfo{};
  // Each slot's icons (sprite names); an icon number picks among them, round.
  std::array<std::vector<std::string>, operation_formulas::kDigSlots> iconlar{};
  std::string IconOf(int slot, int iconNum) const;
  std::array<engine::Handle<BalikMalzemesiKucuk>, operation_formulas::kDigSlots>
      _elimizdekilerData{};
  engine::Handle<BalikMalzemesi> _bulunanitemMalzeme, _elimdekiitemMalzeme;
  engine::Handle<engine::Object> _LootPage, _Bulunanitem_cerceve, _dahaiyibiritemsorusu,
      _lookhakkibitti;
  engine::Handle<engine::Button> _dropbtn;
  engine::Handle<engine::Label> _dahaiyibiritemsorusutext, _dusunecegim, _kullaniliyor, _Kullan,
      _Birak, _lookhakkibittisubtitle, _movetostore;
  // Digs made since the process started (the headless summary reports them).
  static inline int digsMade = 0;
  // The tutorial's dig lesson is done: an item was kept in the last slot while its relays were
  // live.
  static inline bool GuideicinLootTamam = false;

  // The shovels: the level with its table, the upgrade wait and the free shovels.
  int CapaLevel = 1;
  std::vector<dig_formulas::Shovel> yuzdeInfo;
  engine::DateTime startTime{};
  engine::TimeSpan countdownDuration = dig_formulas::kUpgradeWait;
  bool isCountingDown = false;
  engine::Handle<engine::Label> countdownText;
  // [0] the crystal upgrade button, [1] the waiting face with its skip-advert button.
  std::array<engine::Handle<engine::Object>, 2> crystalTiming{};
  engine::DateTime startTimeReward{};
  engine::TimeSpan countdownDurationReward = dig_formulas::kFreeShovelPeriod;
  bool isCountingDownReward = false;
  engine::Handle<engine::Label> countdownTextReward;
  engine::Handle<engine::Object> _rewardgetbtn;
  engine::Handle<engine::ParticleSystem> _reward10kurek;
  std::array<engine::Handle<engine::Label>, dig_formulas::kRarities> SuankiCikmaYuzdesi{},
      SonrakiCikmaYuzdesi{};
  engine::Handle<engine::Label> LevelAlma_title, LevelAlma_subtitle, LevelAlma_levelnow,
      LevelAlma_levelnext, _levelpricetext, _rewardgettext, _nextreward;
  std::array<engine::Handle<engine::Label>, 4> _capaLevelTexts{};
  engine::Handle<engine::Object> _levelanchorpage;

  // The post-battle chest's choice page and its chest area, and the reward track.
  engine::Handle<engine::Object> _rewardShow, _chestArea;
  engine::Handle<BalikChestOpen> _chestsc;
  engine::Handle<engine::Label> _rewardshow_title, _rewardshow_subtitle, _rewardbtnnormal;
  std::array<engine::Handle<engine::Label>, 4> _rewardNormal{};
  std::array<engine::Handle<engine::Label>, 5> _rewardRare{};
  engine::Handle<OperasyonOdulilerlemesi> _MiniOduls;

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

  // The dig (BalikTutDig.cpp).
  void StartLooting();
  void FindMeAnitem();
  void RarityFind();
  void itemiEldeEt();
  void Drop();
  void DusunecegimVoidKapat();
  void CloseKaynakYok();
  void GorevKazi(int i);
  // Plays the dig animation's steps on the leader and the area (called by the event bridge).
  void DigAnimation(bool digging);
  engine::Animator* LeaderAnimator() const;
  void DigDone();

  // The shovels (BalikTutShovels.cpp).
  void LevelUpButton();
  void LevelUp();
  void GetLevelTimingData();
  void GetRewardTimingData();
  // The reward of the shovel-wait advert (kind 13): ten minutes off the wait.
  void SubtractTime();
  void RewardRestartCountdown();
  void UpdateCountdownText();
  void RewardUpdateCountdownText();
  void LevelAnchorPage(bool nedir);
  int ShovelEntries() const { return static_cast<int>(yuzdeInfo.size()); }

  // The post-battle chest (BalikTutChest.cpp): the choice page after a PvE win, the chest it
  // opens (normal, or rare through the advert of kind 12), once per win.
  void RewardSeciyorum(bool normal);
  void RewardizleYumurta();
  bool ChestChoicePending() const { return chestPending_; }

  // What the area's first activation, each activation and each frame run for the shovels, the
  // reward track's display and payment, and the chest choice after a win.
  void LoadShovels();
  void ResumeShovelTimers();
  void TickShovelTimers();
  void ShowRewardTrack();
  void PayRewardTrack();
  void OpenChestChoice();
  // Closes the PvP page.
  void ClosePvpPage();

  void OnEnable() override;
  void Update() override;

  static void ResetStatics() {
    Bulut_Toplamdatalarim = {};
    digsMade = 0;
    GuideicinLootTamam = false;
  }

 private:
  void FirstLoad();
  void LevelTexts();
  void ButtonRules();
  engine::Routine FishingButonChecker();
  engine::Routine openedlate();
  engine::Routine Kapaniyor(bool direkt);
  void Leave();
  void ShovelTexts();
  void ChestTexts();
  void LevelWaitDone();
  bool firstActivation_ = true;
  bool chestPending_ = false;
};
