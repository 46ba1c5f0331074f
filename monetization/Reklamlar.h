#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class PowerUpTimers;
class RateEnabler;
class ReklamGosterge;
class Reklaminsanlar;
class RewardAdsManager;
class TopluParaReklami;

// The advert offers panel: it shows one of five offers (cash, x2 earnings, x2 speed, crystals,
// a bus of customers) with its amount, plays the offer's advert, and pays the cash, crystal and
// bus offers. Its amounts are computed each time it opens. The remove-adverts area sells the VIP
// pack, which removes adverts.
class Reklamlar : public engine::Component {
 public:
  // The reward kind of each offer.
  static constexpr std::array<int, 5> kOfferKinds = {8, 2, 9, 1, 10};

  std::array<engine::Handle<engine::Object>, 5> reklamlarsirayla;
  int reklamkac = 0;
  int kim = 0;
  // Value line (0) and description (1) of each card.
  std::array<engine::Handle<engine::Label>, 2> kazanc2xtexts, speed2xtexts, crystaltexts,
      musteritexts, topluparatexts;
  std::array<engine::Handle<engine::Label>, 2> no_yes;     // decline, watch
  std::array<engine::Handle<engine::Label>, 2> noadsarea;  // its text and its button's
  engine::Handle<engine::Object> _noadsobj;
  engine::Handle<engine::Button> _noadsbtn;
  engine::Handle<engine::Object> _topluparaobj;
  engine::Handle<PowerUpTimers> _powerup;
  engine::Handle<Reklaminsanlar> _insanlarreklam;
  engine::Handle<TopluParaReklami> _toplupara;
  engine::Handle<RewardAdsManager> _rewards;
  engine::Handle<ReklamGosterge> _gosterge;
  engine::Handle<RateEnabler> _rateEnabler;
  float closetimer = 0;
  int kristalsayisi = 0;
  double paratoplu = 0;
  int izlenenreklamforRate = 0;

  // Opens the panel at offer i.
  void Reklamminicontiklandi(int i);
  void Reklamizle();
  void ReklamKapat();
  // The remove-adverts area's button.
  void NoAdsAl();
  // The amounts, from the current estimates and multipliers.
  void getvaluedata();

  // The grants of kinds 1, 8, 9 and 10 (kind 2, the earnings booster, is the boost page's).
  void Kristalizlendi();
  void TopluParaReklamiizlendi();
  void SpeedUpReklamiizlendi();
  void reklaminsanlarizlendi();

  static void Crystaltoplandi(int i);

  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void Close();
};
