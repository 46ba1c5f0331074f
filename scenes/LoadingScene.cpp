#include "core/LoadingPage.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "services/TavkCloud.h"

void BuildLoadingScene(engine::World& world, const GameContent& content) {
  // The sound player persists; on a reload of this scene the second one removes itself.
  scene_parts::BuildSoundPlayer(world, content.sounds);
  // So does the cloud-backup check.
  world.CreateObject("TavkCloud")->AddComponent<TavkCloud>();

  engine::Object* page = world.CreateObject("LoadingPage");
  auto* loading = page->AddComponent<LoadingPage>();
  engine::Object* word = world.CreateObject("LoadingText", page);
  loading->_text = word->AddComponent<engine::Label>();
  engine::Object* version = world.CreateObject("VersionText", page);
  loading->_version = version->AddComponent<engine::Label>();
}
