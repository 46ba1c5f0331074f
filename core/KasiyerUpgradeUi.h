#pragma once

#include "engine/Engine.h"

class KasiyerCalistir;

namespace engine {
class Button;
class Label;
class ParticleSystem;
}  // namespace engine

// One row of the staff page's desk list: it trains its cash desk to serve faster. Row i, the
// row's sibling index, belongs to desk i, child i of the object tagged "Kasiyerler". The desk
// saves its level with the money 1 s after the last of a run of upgrades.
class KasiyerUpgradeUi : public engine::Component {
 public:
  engine::Handle<KasiyerCalistir> _bagliKasiyer;
  // The row has run its start step.
  bool started = false;
  engine::Handle<engine::Label> _title, _subititle, _suresecond, _upgradetext, _fiyat, _level;
  engine::Handle<engine::Button> _btn;
  engine::Handle<engine::ParticleSystem> _upgparticle;

  // The price of the desk's next level.
  double fiyat() const;
  // Writes the price, the service time and the level.
  void GetText();
  void Upgradeit();

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  bool CanUpgrade() const;
  void WriteTexts();
};
