#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// The single sound player, kept across scenes. Music follows the player's music switch.
class SoundManager : public engine::Component {
 public:
  static inline engine::Handle<SoundManager> instance{};
  static inline engine::Handle<engine::Object> soundEffectYer{};

  // Resource path of the background music clip.
  std::string _muzik = "Music/shop_theme";

  // The clips now looping as background music (empty while music is switched off).
  std::vector<std::string> playingMusic;

  void Awake() override;
  void BackgroundMusic(std::vector<std::string> clips);

  static void ResetStatics() {
    instance.reset();
    soundEffectYer.reset();
  }
};
