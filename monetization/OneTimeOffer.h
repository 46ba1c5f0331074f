#pragma once

#include "engine/Engine.h"

// The starter-offer pop-up, opened once per application run by the 30-second tick and from its
// home button.
class OneTimeOffer : public engine::Component {
 public:
  static inline bool BuGunStarterAcildi = false;

  engine::Handle<engine::Object> _homeBtnOffer;
  engine::Handle<engine::Object> _onetimeoffer;  // the pop-up's panel

  void OpenOffer();

  static void ResetStatics() { BuGunStarterAcildi = false; }
};
