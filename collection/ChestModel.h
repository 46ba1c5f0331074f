#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The chest standing on a chest page: its animation states ("Base Layer.ChestClosed",
// "Base Layer.ChestOpen", "Base Layer.ConfirmChest") and the two pictures they show, the chest
// closed and the chest open.
class ChestModel : public engine::Component {
 public:
  static constexpr std::string_view kClosed = "Base Layer.ChestClosed";
  static constexpr std::string_view kOpen = "Base Layer.ChestOpen";
  static constexpr std::string_view kConfirm = "Base Layer.ConfirmChest";

  engine::Handle<engine::Animator> _anim;
  engine::Handle<engine::Image> _closed, _open;

  // The pictures of a kind of chest (sprite names).
  void SetPictures(const std::string& closed, const std::string& open);
  // Plays a state; every state but the closed one shows the chest open.
  void Play(std::string_view state);
};
