#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Label.h"

namespace engine {

// A single-line text field. A tap on its element (a Button on the same object) gives it the
// focus and opens the platform's screen keyboard; while it has the focus it takes the text typed
// on a keyboard and "backspace" removes the last character, and a text the screen keyboard
// delivers replaces its text. Only characters that `accepts` lets through are taken (all but
// control characters when it is empty), up to `characterLimit` characters (0: no limit);
// characters are counted as UTF-8 sequences. It loses the focus when it is switched off or
// `Blur` is called. Its label shows the text as plain text.
class TextField : public Component {
 public:
  std::string text;
  std::size_t characterLimit = 0;
  std::function<bool(std::string_view character)> accepts;
  Handle<Label> textLabel;

  bool focused() const { return focused_; }
  void Focus();
  void Blur();
  // Replaces the text by what the rules let through of `value`.
  void SetText(std::string_view value);
  std::size_t characterCount() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override { Blur(); }

 private:
  void Append(std::string_view value);
  void Show();
  bool focused_ = false;
};

}  // namespace engine
