#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

// Tells the player, once per run of the game, that the save file cannot be written and why
// (a read-only file or folder, a data folder that is a file): the game plays on from what it
// read, but nothing earned from now on is kept. It watches from an always-active object and
// shows its notice page when the save file reports the problem, at start-up or later.
class SaveNotice : public engine::Component {
 public:
  // A fixed English text, like the other system messages.
  static constexpr const char* kTitle = "Progress is not saved";

  engine::Handle<engine::Object> _page;
  engine::Handle<engine::Label> _title, _text;

  static inline bool said = false;
  static void ResetStatics() { said = false; }

  void Update() override;
  void Close();
};
