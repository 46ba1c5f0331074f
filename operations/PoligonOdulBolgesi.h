#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "operations/RangeFormulas.h"

class PowerUpTimers;
class RewardAdsManager;

namespace engine {
class Animator;
class Button;
class Label;
class ParticleSystem;
class RectTransform;
}  // namespace engine

// The shooting range: a bonus game on a page of the main scene, opened from its head-up display
// button once the range's wait has passed (opening it starts the next wait). Ten stages of four
// targets, each hiding a reward or a bomb; one shot per stage puts the reward in the bag and moves
// on. A bomb ends the run unless the player revives with an advert; after a successful shot the
// player may leave with the bag, and after the tenth stage the run ends: the bag is paid once,
// plainly or twice with an advert, and is empty afterwards. Closing without collecting loses it.
class PoligonOdulBolgesi : public engine::Component {
 public:
  using TuruNedir = range_formulas::TuruNedir;
  using OdulKur = range_formulas::OdulKur;
  static constexpr int kRewardX2Kind = 17;
  static constexpr int kReviveKind = 18;

  // Rounds opened, bags collected and revives in this run (the headless summary reports them).
  static inline int plays = 0, collects = 0, revives = 0;

  // The ten reward sets, in stage order (content).
  std::vector<OdulKur> OdullerSetList;
  // The bag.
  double Cantada_para = 0;
  int Cantada_crystal = 0, Cantada_Rozet = 0, Cantada_PvpBilet = 0, Cantada_Chest0 = 0,
      Cantada_Chest2 = 0;
  int poligonsirasi = 0;
  int sontiklanan = -1;
  bool ready = false;
  bool yazdirildi = false;
  float duration = 1;

  // The ten stage rows in stage order, each with its targets "0" to "3".
  engine::Handle<engine::Object> PoligonListesi;
  // The strip that holds the rows and moves sideways.
  engine::Handle<engine::RectTransform> uiPoligonMove;
  // The progress marks' lit parts, by stage.
  std::array<engine::Handle<engine::Object>, range_formulas::kStages> TopSlider;
  engine::Handle<engine::Button> _mevcutlarialbtn;
  // The effects flown from the shot target to the bag, by kind.
  std::array<engine::Handle<engine::ParticleSystem>, range_formulas::kKinds> effects;
  // The bag labels of the bag panel and of the congratulations panel, in bag order; each entry is
  // its label's grandparent.
  std::array<engine::Handle<engine::Label>, range_formulas::kBagEntries> cantadakiler,
      cantadakiler2;
  engine::Handle<engine::Object> _tebrikler, _youlose;
  engine::Handle<engine::Label> _titlepoligon, _cantadakioduller, _mevcutodullerial, _tebriklertext,
      _dilersen2kati, _al, _x2eldeet, _losetitle, _dilersenkaldigin, _canlandir, _kapat,
      _kapatirsan;
  engine::Handle<engine::Animator> _animgecis, _animbtntimer;
  engine::Handle<PowerUpTimers> _powerUpTimers;
  engine::Handle<RewardAdsManager> _ads;

  // The range button.
  void OpenPoligon();
  // A target's button; `pressed` is the button pressed.
  void PoligonaVur(engine::Object* pressed);
  void MevcutlarlaAyril();
  // Pays the bag x times and closes; false when nothing is on offer (paid already, or a late
  // advert).
  bool Collectit(int x);
  void Reklamizle2x();
  void ReklamizleCanlan();
  // The revive advert's reward; false unless the lose panel is up.
  bool Canlandir();
  void CikisYap();

  // The amount of target j of stage s with the income and age of the moment.
  double Amount(int s, int j) const;
  // The bag is on offer on the congratulations panel.
  bool offered() const { return offered_; }

  void OnEnable() override;

  static void ResetStatics() {
    plays = 0;
    collects = 0;
    revives = 0;
  }

 private:
  void WriteTargets();
  void Shuffle();
  void WriteBag();
  void ShowMarks();
  void SetLeaveUsable(bool usable);
  void ShowCongratulations();
  engine::Routine Reward(engine::Object* target, double value, TuruNedir kind);
  engine::Routine MoveStrip();

  bool offered_ = false;
  bool lost_ = false;
};
