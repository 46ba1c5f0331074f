/*
 * Keeps one receiver for the whole process: opening replaces it, closing empties it.
 */
#include "engine/platform/ScreenKeyboard.h"

#include "engine/core/Log.h"

namespace engine {

ScreenKeyboard::Receiver ScreenKeyboard::receiver_;

void ScreenKeyboard::Open(std::string_view current, Receiver receiver) {
  receiver_ = std::move(receiver);
  Log::Info(
      "screen keyboard (stand-in): no on-screen keyboard on this device; the field takes "
      "keyboard typing, now \"" +
      std::string(current) + "\"");
}

void ScreenKeyboard::Close() {
  receiver_ = {};
}

void ScreenKeyboard::Deliver(std::string text) {
  if (!receiver_) return;
  // Called through a copy, because the receiver may itself call Close or Open, which overwrites
  // receiver_.
  Receiver receiver = receiver_;
  receiver(std::move(text));
}

}  // namespace engine
