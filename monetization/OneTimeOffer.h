#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

class PageReferences;

// The starter-offer pop-up, opened once per application run by the 30-second tick and from its
// home button; its button buys the one-time starter pack in the market.
class OneTimeOffer : public engine::Component {
 public:
  static inline bool BuGunStarterAcildi = false;

  engine::Handle<engine::Object> _homeBtnOffer;
  engine::Handle<engine::Object> _onetimeoffer;  // the pop-up's panel
  engine::Handle<engine::Label> _title, _onetimeofferLabel, _subitle, _fiyat, _fiyatdouble;
  engine::Handle<engine::Object> _loading;
  engine::Handle<PageReferences> _pageRef;

  void OpenOffer();
  void CloseOffer();
  // The buy button: the loading indicator while the market's purchase flow has the focus.
  void SatinAl();

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  static void ResetStatics() { BuGunStarterAcildi = false; }

 private:
  void Prices();
  engine::Routine PricesLater();
  engine::Routine FocusLater();
  bool panelWasShown_ = false;
  bool waiting_ = false;  // for the market's answer to a purchase
};
