/*
 * Keeps a chest's closed and open pictures opposite: each played state turns one on and the other
 * off, while SetPictures changes only their sprites.
 */
#include "collection/ChestModel.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

void ChestModel::SetPictures(const std::string& closed, const std::string& open) {
  if (_closed) _closed->sprite = closed;
  if (_open) _open->sprite = open;
}

void ChestModel::Play(std::string_view state) {
  if (_anim) _anim->Play(state);
  const bool open = state != kClosed;
  if (_closed) _closed->gameObject()->SetActive(!open);
  if (_open) _open->gameObject()->SetActive(open);
}
