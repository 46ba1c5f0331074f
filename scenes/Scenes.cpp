#include "scenes/Scenes.h"

#include "engine/audio/Audio.h"

void RegisterScenes(engine::SceneManager& scenes, std::shared_ptr<const GameContent> content) {
  for (const auto& [path, recipe] : content->sounds.clips)
    engine::Audio::RegisterClip(path, recipe);
  scenes.Register(kLoadingScene, [content](engine::World& w) { BuildLoadingScene(w, *content); });
  scenes.Register(kMainScene, [content](engine::World& w) { BuildMainScene(w, *content); });
}
