#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

class PageReferences;

// The crystal bank's page: what the bank holds against its capacity, and the purchase that moves
// all of it into the wallet, usable from 200 crystals on.
class PiggyBank : public engine::Component {
 public:
  // The least the bank must hold to be bought.
  static constexpr int kLeastToBuy = 200;

  engine::Handle<engine::Label> _title, _subtitle, _bottomsubtitle, _crystalsayisi, _maxcrystal,
      _fiyat;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Button> _btn;
  // The marker of 200 on the slider, placed where the slider's fill ends at 200.
  engine::Handle<engine::RectTransform> _200crystalobj, _200crystalobjtarget;
  engine::Handle<engine::Object> _loading;
  engine::Handle<PageReferences> _pageRef;

  // Opens the page when no page is open and the click guard lets a tap through.
  void OpenPiggyBank();
  void Close();
  void Satinal();

  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void Gettext();
  engine::Routine Prices();
  engine::RoutineHandle prices_;
  // The price request last seen, so that a new one restarts the price routine once.
  bool asked_ = false;
  bool waiting_ = false;  // for the market's answer to a purchase
};
