/*
 * Edits a UTF-8 string by whole characters and mirrors it in a label. Typed text and text from the
 * screen keyboard both pass through Append, which filters it and calls Show. Update acts only
 * between Focus and Blur.
 */
#include "engine/ui/TextField.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/ScreenKeyboard.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace engine {

namespace {

// The characters of UTF-8 text, each as its bytes: a lead byte with the continuation bytes
// (10xxxxxx) that follow it.
std::vector<std::string_view> Characters(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= s.size(); ++i) {
    // The end of the text closes the last character. For the bytes 61 C3 A9 this yields "a" and
    // then a two-byte character; empty text yields none.
    if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      out.push_back(s.substr(start, i - start));
      start = i;
    }
  }
  return out;
}

bool IsControl(std::string_view c) {
  return c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F);
}

}  // namespace

void TextField::Awake() {
  if (Button* button = gameObject()->GetComponent<Button>()) {
    Handle<TextField> self(this);
    // The handle is tested at each click, so the listener does nothing once the field is gone.
    button->onClick.AddListener([self] {
      if (self) self->Focus();
    });
  }
  Show();
}

void TextField::Focus() {
  focused_ = true;
  Handle<TextField> self(this);
  ScreenKeyboard::Open(text, [self](std::string delivered) {
    if (self) self->SetText(delivered);
  });
}

void TextField::Blur() {
  if (!focused_) return;
  focused_ = false;
  ScreenKeyboard::Close();
}

std::size_t TextField::characterCount() const {
  return Characters(text).size();
}

void TextField::SetText(std::string_view value) {
  // value must not point into text, which is emptied before value is read.
  text.clear();
  Append(value);
}

void TextField::Append(std::string_view value) {
  std::size_t count = characterCount();
  for (std::string_view c : Characters(value)) {
    // A limit of 0 means no limit; refused characters do not count towards it.
    if (characterLimit != 0 && count >= characterLimit) break;
    if (IsControl(c) || (accepts && !accepts(c))) continue;
    text += c;
    ++count;
  }
  Show();
}

void TextField::Update() {
  if (!focused_) return;
  if (!Input::textTyped().empty()) Append(Input::textTyped());
  if (Input::GetKeyDown("backspace") && !text.empty()) {
    text.erase(text.size() - Characters(text).back().size());
    Show();
  }
}

void TextField::Show() {
  if (!textLabel) return;
  // Typed tags must show as typed, not change the style.
  textLabel->richText = false;
  textLabel->text = text;
}

}  // namespace engine
