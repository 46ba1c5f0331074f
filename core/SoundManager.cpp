#include "core/SoundManager.h"

#include "services/MenuGeneralSettings.h"

void SoundManager::Awake() {
  // A reload of the loading scene builds a second player; the first one stays.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::BackgroundMusic(std::vector<std::string> clips) {
  playingMusic.clear();
  if (MenuGeneralSettings::MuzikOnOf) return;
  playingMusic = std::move(clips);
}
