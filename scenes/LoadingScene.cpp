#include "core/LoadingPage.h"
#include "core/SoundManager.h"
#include "scenes/Scenes.h"

void BuildLoadingScene(engine::World& world) {
  // The sound player persists; on a reload of this scene the second one removes itself.
  engine::Object* sound = world.CreateObject("SoundManager");
  sound->AddComponent<SoundManager>();

  engine::Object* page = world.CreateObject("LoadingPage");
  auto* loading = page->AddComponent<LoadingPage>();
  engine::Object* word = world.CreateObject("LoadingText", page);
  loading->_text = word->AddComponent<engine::Label>();
  engine::Object* version = world.CreateObject("VersionText", page);
  loading->_version = version->AddComponent<engine::Label>();
}
