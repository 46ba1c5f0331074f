#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

class PlayerDataFetcher;

// The page on which the player chooses its PvP name, once: letters and digits entered in its
// text field (tapped for the keyboard), saved with the button once there are at least four.
// Saving publishes the player's record.
class PvpNameCreator : public engine::Component {
 public:
  static constexpr std::size_t minCharacterCount = 4;
  static constexpr std::size_t maxCharacterCount = 16;

  engine::Handle<engine::Label> _title, _subtitle, _btntext, _rule;
  engine::Handle<engine::TextField> _entry;
  engine::Handle<engine::Button> _savebtn;
  engine::Handle<PlayerDataFetcher> _records;

  // The name's rules on the field: letters and digits only, up to the longest name.
  void SetUpField(engine::TextField& field);
  void saveName();
  void Close();

  void OnEnable() override;
  void Update() override;

 private:
  bool firstActivation_ = true;
};
