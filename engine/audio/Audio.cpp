#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"

namespace engine {

Audio::State Audio::s_{};

void Audio::RegisterClip(std::string path, SynthRecipe recipe) {
  s_.clips.erase(path);
  s_.recipes[std::move(path)] = std::move(recipe);
}

bool Audio::HasClip(std::string_view path) {
  return s_.recipes.find(path) != s_.recipes.end();
}

ClipRef Audio::LoadClip(std::string_view path) {
  if (auto it = s_.clips.find(path); it != s_.clips.end()) return it->second;
  auto r = s_.recipes.find(path);
  if (r == s_.recipes.end()) {
    Log::Error("no sound clip \"" + std::string(path) + "\"");
    return nullptr;
  }
  auto clip =
      std::make_shared<const AudioClip>(Synthesize(std::string(path), r->second, kSampleRate));
  s_.clips.emplace(std::string(path), clip);
  return clip;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  s_.backend = std::move(backend);
}

AudioBackend& Audio::backend() {
  if (!s_.backend) s_.backend = std::make_unique<NullAudioBackend>();
  return *s_.backend;
}

void Audio::SetHaptics(std::unique_ptr<Haptics> haptics) {
  s_.haptics = std::move(haptics);
}

Haptics& Audio::haptics() {
  if (!s_.haptics) s_.haptics = std::make_unique<NoHaptics>();
  return *s_.haptics;
}

void Audio::EndFrame(World& world) {
  Listener listener;
  if (const Camera* cam = Camera::main(world)) {
    const Transform& t = cam->transform();
    Vec3 pos = t.position(), fwd = t.forward();
    listener.right = t.right();
    // The point of the floor (y = 0) at the middle of the view.
    listener.position = fwd.y < -1e-4f ? pos + fwd * (-pos.y / fwd.y) : pos;
  }
  backend().Update(listener);
}

void Audio::Reset() {
  s_ = State{};
}

}  // namespace engine
