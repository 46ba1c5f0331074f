#include "scenes/Scenes.h"

void RegisterScenes(engine::SceneManager& scenes, std::shared_ptr<const GameContent> content) {
  scenes.Register(kLoadingScene, [](engine::World& w) { BuildLoadingScene(w); });
  scenes.Register(kMainScene, [content](engine::World& w) { BuildMainScene(w, *content); });
}
