#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The platform's on-screen keyboard, which a touch device shows while a text field has the
// focus; it hands the field the whole text the player typed on it. This build carries no such
// keyboard: the stand-in notes every request in the log (where a desktop player types on the
// hardware keyboard instead) and hands on whatever text a platform or a test delivers.
class ScreenKeyboard {
 public:
  using Receiver = std::function<void(std::string text)>;

  // The field that opens it gets what is delivered, until it closes or another field opens it.
  static void Open(std::string_view current, Receiver receiver);
  static void Close();
  static bool open() { return static_cast<bool>(receiver_); }
  // The keyboard's text, to the field that has it open; nothing when none has.
  static void Deliver(std::string text);
  static void Reset() { receiver_ = {}; }

 private:
  static Receiver receiver_;
};

}  // namespace engine
