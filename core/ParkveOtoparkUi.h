#pragma once

#include "engine/Engine.h"

class ParkyeriController;

namespace engine {
class Animator;
class Button;
class Label;
class ParticleSystem;
class Slider;
}  // namespace engine

// The parking and bus page, opened by a tap on the parking area: it sells parking places, one at
// a time up to the places the zone has, and bus upgrades that bring the bus 0.2 s sooner while
// its interval is above 10 s. Each purchase is saved with the money it cost.
class ParkveOtoparkUi : public engine::Component {
 public:
  engine::Handle<engine::Label> _title, _subtitle, _titlepark, _parksubtitle, _parkkac,
      _parkupgradetext, _parkfiyat, _titleotobus, _otobussubtitle, _otobuskac, _otobusupgradetext,
      _otobusfiyat;
  engine::Handle<engine::Slider> _parkslider, _otobusslider;
  engine::Handle<engine::Button> _otoparkbtn, _otobusbtn;
  engine::Handle<ParkyeriController> _parkcontroller;
  engine::Handle<engine::ParticleSystem> _parkingbtnparticle, _parkingsliderparticle,
      _otobusbtnparticle, _otobussliderparticle;
  int upgOtobus = 1;
  engine::Handle<engine::Animator> _anim;

  // The price of the next parking place and of the next bus upgrade.
  double otoparkfiyat() const;
  double otobusfiyat() const;
  // Writes the counts, sliders and prices.
  void GetData();
  void OtoparkUpgrade();
  void OtobusUpgrade();
  void CloseMe();
  // The tap beside the page closes it once the tutorial is done.
  void CloseMeBuyuk();
  engine::Routine Kapaniyor();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Parking places are sold up to this: the zone's places, at most 120.
  int ParkingLimit() const;
};
