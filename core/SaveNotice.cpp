/*
 * Checks every frame until a write problem turns up, then fills and opens the page; said stays
 * set, so closing the page does not bring it back.
 */
#include "core/SaveNotice.h"

void SaveNotice::Update() {
  if (said) return;
  const std::string& cause = engine::SaveFile().openReport().unwritable;
  if (cause.empty()) return;
  said = true;
  if (_title) _title->text = kTitle;
  // The cause comes from the system: shown as plain text.
  if (_text) {
    _text->richText = false;
    _text->text = "The game cannot write its save file: " + cause +
                  ". You can play on, but progress from now on is lost when the game closes.";
  }
  if (_page) _page->SetActive(true);
}

void SaveNotice::Close() {
  if (_page) _page->SetActive(false);
}
