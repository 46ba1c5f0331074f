/*
 * Builds the SoundManager object with one child audio source per name in kSourceNames, each set up
 * from the loaded sound settings and stored in the manager's matching field.
 */
#include "core/SoundManager.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

void BuildSoundPlayer(engine::World& w, const SoundContent& sounds) {
  engine::Object* player = w.CreateObject("SoundManager");
  auto* sm = player->AddComponent<SoundManager>();
  // Must follow the order of kSourceNames, since index i pairs a field with a name; the assertion
  // below compares only the counts.
  engine::Handle<engine::AudioSource>* fields[] = {&sm->efxSource,         &sm->musicSource,
                                                   &sm->CashSource,        &sm->AmbianceSource,
                                                   &sm->AmbianceSourceEfx, &sm->SahneSoundsSource};
  static_assert(std::size(fields) == SoundManager::kSourceNames.size());
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const char* name = SoundManager::kSourceNames[i];
    engine::Object* o = w.CreateObject(name, player);
    auto* source = o->AddComponent<engine::AudioSource>();
    // A missing name would throw here; LoadSoundContent returns no content unless each name is set
    // up.
    const SoundSourceSettings& s = sounds.sources.at(name);
    source->volume = s.volume;
    source->loop = s.loop;
    source->spatialBlend = s.positional ? 1.f : 0.f;
    source->minDistance = s.minDistance;
    source->maxDistance = s.maxDistance;
    *fields[i] = source;
  }
}

}  // namespace scene_parts
