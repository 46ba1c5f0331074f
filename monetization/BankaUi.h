#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// The crystal bank inside the station page: a bar of what the bank holds against its capacity
// under the upgrades, which offers the bank once it is full, and the purchase view that takes the
// upgrades' place until the player goes back.
class BankaUi : public engine::Component {
 public:
  // Purchase views opened since the process started (the headless summary reports them).
  static inline int opened = 0;
  static void ResetStatics() { opened = 0; }

  // The label of the open button; the button is its parent.
  engine::Handle<engine::Label> _open;
  engine::Handle<engine::Label> _bankisfull, _upgradetitle, _banktitle, _crystalsayisi,
      _bankaiciCrystalSayisi, _fiyat;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Button> _buybtn;
  engine::Handle<engine::Object> _BankSatinAlSayfasi, _UpgradeSayfasi;

  void Open();
  void CloseBanka();
  void buybank();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The bank holds its capacity: the bar stands at its end.
  bool Full() const;
};
