#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

// The thanks of the station page's bank purchase view: once the bank's purchase is granted it
// replaces the purchase view until the player puts it away.
class BankiciUi : public engine::Component {
 public:
  engine::Handle<engine::Label> _thanksforpurchasesubtitle;
  engine::Handle<engine::Object> _thanksforgo, _BankSatinAlSayfasi;

  // Puts the thanks away.
  void CloseThanks();

  void Start() override;
  void OnDisable() override;
  void Update() override;
};
