#include "operations/PvpNameCreator.h"

#include <cctype>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/input/Input.h"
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

void PvpNameCreator::Type(char c) {
  if (text.size() >= maxCharacterCount || !std::isalnum(static_cast<unsigned char>(c))) return;
  text += c;
}

void PvpNameCreator::Update() {
  for (char c = 'a'; c <= 'z'; ++c) {
    if (engine::Input::GetKeyDown(std::string(1, c))) Type(c);
  }
  for (char c = '0'; c <= '9'; ++c) {
    if (engine::Input::GetKeyDown(std::string(1, c))) Type(c);
  }
  if (engine::Input::GetKeyDown("backspace") && !text.empty()) text.pop_back();
  if (_entry) {
    _entry->richText = false;
    _entry->text = text;
  }
  if (_savebtn) _savebtn->interactable = text.size() >= minCharacterCount;
}

void PvpNameCreator::saveName() {
  if (text.size() < minCharacterCount) return;
  GM::Playername = text;
  engine::SaveFile().Set("Playername", GM::Playername);
  if (PlayerDataFetcher* records = _records.get()) records->UpdatePlayerId();
  Close();
}

void PvpNameCreator::Close() {
  gameObject()->SetActive(false);
}
