#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "operations/DigFormulas.h"

class BalikTut;

// The post-battle chest's area: the chosen chest (normal or rare) waits for a tap, then one roll
// decides which of its five rewards come out (money, crystals, badge coins, a common or a rare
// equipment scrap). Everything the roll reveals is paid at once, in one save; the rewards then
// come out one by one, and the close button gives the commander experience.
class BalikChestOpen : public engine::Component {
 public:
  // Chests opened since the process started (the headless summary reports them).
  static inline int chestsOpened = 0;

  dig_formulas::ChestTable table{};
  float diceRoll = 0;
  // The reward objects: 0 money, 1 crystals, 2 badge coins, 3 common scrap, 4 rare scrap.
  std::array<engine::Handle<engine::Object>, dig_formulas::kRarities> _oduller{};
  // Its children are where the revealed rewards line up.
  engine::Handle<engine::Object> _odullerPos;
  int sira = 0;
  // [0] the normal chest, [1] the rare one.
  std::array<engine::Handle<engine::Object>, 2> _chests{};
  engine::Handle<engine::Animator> _animNormal, _animNormal2;
  engine::Handle<engine::Object> _parcalaEffectNormal, _parcalaEffectNormal2;
  engine::Handle<engine::ParticleSystem> _particlepatla;
  engine::Handle<engine::Object> _closebtn;
  bool clicked = false;
  double _paraodul = 0;
  engine::Handle<engine::Label> _paraodultext;
  engine::Handle<BalikTut> _baliktut;

  void OpenChest();
  void CloseChestArea();
  void OdullerKapat();

  void OnEnable() override;

  static void ResetStatics() { chestsOpened = 0; }

 private:
  void Pay(const std::array<bool, dig_formulas::kRarities>& shown);
  engine::Routine Finditems(std::array<bool, dig_formulas::kRarities> shown);
};
