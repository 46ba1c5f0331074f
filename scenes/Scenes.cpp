/*
 * Publishes the content's sounds and icons at once, then registers a builder per scene name; the
 * lambdas share ownership of the content, so it stays alive for as long as a builder is kept.
 */
#include "scenes/Scenes.h"

#include "engine/audio/Audio.h"
#include "engine/render/Icons.h"

void RegisterScenes(engine::SceneManager& scenes, std::shared_ptr<const GameContent> content) {
  for (const auto& [path, recipe] : content->sounds.clips)
    engine::Audio::RegisterClip(path, recipe);
  for (const auto& [name, figures] : content->looks.icons)
    engine::Icons::Define(name, figures);
  scenes.Register(kLoadingScene, [content](engine::World& w) { BuildLoadingScene(w, *content); });
  scenes.Register(kMainScene, [content](engine::World& w) { BuildMainScene(w, *content); });
  scenes.Register(kGecisScene, [content](engine::World& w) { BuildGecisScene(w, *content); });
}
