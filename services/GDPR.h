#pragma once

#include <array>

#include "engine/Engine.h"

// The settings menu's privacy panel: the advertising networks' and the maker's privacy policies,
// the advert service's own consent pop-up, and the agreement.
class GDPR : public engine::Component {
 public:
  engine::Handle<engine::Object> _this;   // the panel
  engine::Handle<engine::Object> _langs;  // the menu's language list
  // The buttons of the maker's policy and of the networks' policies, hidden without an address.
  engine::Handle<engine::Object> _ourprivacyBtn;
  std::array<engine::Handle<engine::Object>, 3> _networkBtns;

  void Start() override;

  // The advert service's built-in consent pop-up; nothing follows its closing.
  void Personilizedata();
  void ourprivacy();
  // The privacy policy of advertising network 0, 1 or 2.
  void AdvertNetworkPrivacy(int network);
  // Saves the acceptance, hides the panel and shows the language list.
  void Agree();
};
