/*
 * Plays the mixer's output through an SDL audio device by queueing blocks ahead of the speaker.
 * StartDesktopAudio opens the device and hands it to a backend, which passes voice changes to its
 * Mixer and tops up the queue on each Update. Changes reach only blocks mixed afterwards, so they
 * are heard once the sound already queued has played.
 */
#include "engine/backend/sdl2/AudioSdl.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kOutputRate = 48000;
// How far ahead of the speaker the queue is kept: enough for a frame that runs late.
constexpr double kQueueAheadSeconds = 0.08;
constexpr int kBlockFrames = 512;

class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(SDL_AudioDeviceID device) : device_(device), mixer_(kOutputRate) {
    block_.resize(2 * kBlockFrames);
    // SDL opens devices paused, so nothing would be heard without this.
    SDL_PauseAudioDevice(device_, 0);
  }
  // The backend owns both the device and the audio subsystem start made in StartDesktopAudio.
  ~SdlAudioBackend() override {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(const VoiceStart& s) override { mixer_.Start(s); }
  void Stop(std::uint64_t voice, const std::string&) override { mixer_.Stop(voice); }
  void Change(std::uint64_t voice, float pitch, float volume, Vec3 position) override {
    mixer_.Change(voice, pitch, volume, position);
  }

  void Update(const Listener& listener) override {
    mixer_.SetListener(listener);
    const Uint32 bytesPerFrame = 2 * sizeof(float);
    // 0.08 * 48000 = 3840 frames of 8 bytes, or 30720 bytes: eight blocks of 4096 bytes when the
    // queue is empty.
    const auto target = static_cast<Uint32>(kQueueAheadSeconds * kOutputRate) * bytesPerFrame;
    while (SDL_GetQueuedAudioSize(device_) < target) {
      mixer_.Mix(block_.data(), kBlockFrames);
      if (SDL_QueueAudio(device_, block_.data(), kBlockFrames * bytesPerFrame) != 0) {
        Log::Warning(std::string("audio queue failed: ") + SDL_GetError());
        // Without leaving here, a failing queue would stay below the target and the loop would not
        // end.
        break;
      }
    }
  }

 private:
  SDL_AudioDeviceID device_;
  Mixer mixer_;
  std::vector<float> block_;
};

}  // namespace

void StartDesktopAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBlockFrames;
  want.callback = nullptr;  // queued from the main thread
  // With no changes allowed (the last 0), SDL converts to the device's own format, so the mixer's
  // rate and layout hold whatever the hardware uses.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Audio::SetBackend(std::make_unique<SdlAudioBackend>(device));
}

}  // namespace engine
