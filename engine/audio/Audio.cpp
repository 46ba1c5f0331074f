#include "engine/audio/Audio.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"

namespace engine {
namespace {

// The four-iterator form of std::equal also compares the lengths. Values must match exactly, so
// the slightest change to a note renders the clip anew.
bool SameNotes(const std::vector<SynthNote>& a, const std::vector<SynthNote>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.start == y.start && x.duration == y.duration && x.freq == y.freq &&
           x.freqEnd == y.freqEnd && x.volume == y.volume;
  });
}

bool SameRecipe(const SynthRecipe& a, const SynthRecipe& b) {
  return a.length == b.length &&
         std::equal(a.layers.begin(), a.layers.end(), b.layers.begin(), b.layers.end(),
                    [](const auto& x, const auto& y) {
                      return x.wave == y.wave && x.volume == y.volume && x.attack == y.attack &&
                             x.release == y.release && SameNotes(x.notes, y.notes);
                    });
}

// Rendering a clip is the same work on every game start: the samples of each path and recipe
// are made once per process and shared (a clip is never changed once made).
ClipRef MadeClip(const std::string& path, const SynthRecipe& recipe, int sampleRate) {
  // The recipe is kept beside its clip so that a path registered again with other notes is
  // noticed.
  struct Made {
    SynthRecipe recipe;
    ClipRef clip;
  };
  static std::map<std::string, Made, std::less<>> made;
  auto it = made.find(path);
  if (it != made.end() && it->second.clip->sampleRate == sampleRate &&
      SameRecipe(it->second.recipe, recipe))
    return it->second.clip;
  auto clip = std::make_shared<const AudioClip>(Synthesize(path, recipe, sampleRate));
  // Replaces an outdated entry; holders of the old clip keep it through their shared pointer.
  made.insert_or_assign(path, Made{recipe, clip});
  return clip;
}

}  // namespace

Audio::State Audio::s_{};

void Audio::RegisterClip(std::string path, SynthRecipe recipe) {
  // Drops the clip of the old recipe so the next load uses the new one; this must come before path
  // is moved from.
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
  auto clip = MadeClip(r->first, r->second, kSampleRate);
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
    // A camera at height 10 with fwd.y = -0.5 moves 20 units along its view to reach the floor. A
    // level or upward view never gets there, so the camera's own position is used.
    Vec3 pos = t.position(), fwd = t.forward();
    listener.right = t.right();
    // The point of the floor (y = 0) at the middle of the view.
    listener.position = fwd.y < -1e-4f ? pos + fwd * (-pos.y / fwd.y) : pos;
  }
  backend().Update(listener);
}

// Also drops the recipes, backend and haptics, which must be installed again, and restarts the
// voice numbers.
void Audio::Reset() {
  s_ = State{};
}

}  // namespace engine
