#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Label.h"

class PageReferences;

// The VIP-bundle pop-up, opened after the offline earnings are collected while adverts are not
// removed, and from its home button; its button buys the bundle in the market.
class VipPackOffer : public engine::Component {
 public:
  // Offers opened after an offline collect in this run (the headless summary counts them).
  static inline int openedAfterCollect = 0;

  engine::Handle<engine::Object> _homeBtnOffer;
  engine::Handle<engine::Object> _offer;  // the pop-up's panel
  engine::Handle<engine::Label> _fiyat, _vippakettitle, _noadssubtitle, _vipbonus1, _vipbonus2,
      _vipkalici, _onetimepayment;
  std::array<engine::Handle<engine::Label>, 10> _vipOdulsTexts;
  engine::Handle<engine::Object> _loading;
  engine::Handle<PageReferences> _pageRef;

  // The home button: refused while another page is open.
  void OpenOffer();
  // After the offline collect: opens whatever else is showing, and shows the home button.
  void OpenOfferStart();
  void CloseOffer();
  // The buy button: the loading indicator while the market's purchase flow has the focus.
  void SatinAl();

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  static void ResetStatics() { openedAfterCollect = 0; }

 private:
  void Show();
  engine::Routine PricesLater();
  engine::Routine FocusLater();
  bool panelWasShown_ = false;
  bool waiting_ = false;  // for the market's answer to a purchase
};
