#pragma once

#include "engine/Engine.h"

// The privacy notice over the shop on a first start: its panel (the first child) links the
// maker's privacy policy and terms and stays until the player accepts. The acceptance is saved
// only when the player accepts; once saved, the notice is not shown again.
class PrivacyPoliycStart : public engine::Component {
 public:
  // The buttons of the policy and the terms, hidden without an address.
  engine::Handle<engine::Object> _privacyBtn, _termsBtn;

  void Start() override;

  void Accept();
  void Privacy();
  void Terms();
};
