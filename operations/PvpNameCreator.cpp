/*
 * Takes the nickname from the text field, stores it in GameManager and the save file, and then has
 * the player's record updated.
 */
#include "operations/PvpNameCreator.h"

#include <cctype>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "operations/PlayerDataFetcher.h"

using GM = GameManager;

void PvpNameCreator::OnEnable() {
  if (!firstActivation_) return;
  firstActivation_ = false;
  const Lang& lang = Lang::Get();
  if (_title) _title->text = "PvP";
  if (_subtitle) _subtitle->text = lang.isimbelirle();
  if (_btntext) _btntext->text = lang.tamamdir();
  if (_rule) _rule->text = lang.nicknamekural();
}

void PvpNameCreator::SetUpField(engine::TextField& field) {
  field.characterLimit = maxCharacterCount;
  // Letters that take several bytes in UTF-8, such as ş, are refused. The cast matters because
  // isalnum is undefined for negative char values.
  field.accepts = [](std::string_view c) {
    return c.size() == 1 && std::isalnum(static_cast<unsigned char>(c[0]));
  };
  _entry = &field;
}

void PvpNameCreator::Update() {
  if (_savebtn) _savebtn->interactable = _entry && _entry->characterCount() >= minCharacterCount;
}

void PvpNameCreator::saveName() {
  if (!_entry || _entry->characterCount() < minCharacterCount) return;
  // Set before UpdatePlayerId is called, so that the new name is already in place by then.
  GM::Playername = _entry->text;
  engine::SaveFile().Set("Playername", GM::Playername);
  if (PlayerDataFetcher* records = _records.get()) records->UpdatePlayerId();
  Close();
}

void PvpNameCreator::Close() {
  gameObject()->SetActive(false);
}
