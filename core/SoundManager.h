#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// The single sound and haptics player, kept across scenes. Effect sounds play at a slightly
// random pitch while sound effects are switched on; five interface clips also give a heavy
// vibration pulse unless vibration is switched off; music follows the music switch. The
// switches are read on every call.
class SoundManager : public engine::Component {
 public:
  static inline engine::Handle<SoundManager> instance{};
  static inline engine::Handle<engine::Object> soundEffectYer{};

  static inline engine::ClipRef _click, _coin, _yemek, _su, _selam, _bell, _buble, _close, _muzik,
      _bass, _crystal, _upgrade, _upgrade2, _gecis, _clap, _kasiyer, _coin2, _finded, _splash,
      _balikarka, _oltaat, _bensaldir, _anchor, _balikgone, _catch, _fuze, _bomb, _onehitgun,
      _winwin, _collecting;

  // Each clip static with the resource path it is loaded from.
  struct ClipSlot {
    engine::ClipRef* clip;
    const char* path;
  };
  static const std::array<ClipSlot, 30>& ClipSlots();
  // The names of the six sources, as the sound content sets them up.
  static constexpr std::array<const char*, 6> kSourceNames = {
      "efxSource",      "musicSource",       "CashSource",
      "AmbianceSource", "AmbianceSourceEfx", "SahneSoundsSource"};

  engine::Handle<engine::AudioSource> efxSource;
  engine::Handle<engine::AudioSource> musicSource;
  engine::Handle<engine::AudioSource> CashSource;
  engine::Handle<engine::AudioSource> AmbianceSource;
  engine::Handle<engine::AudioSource> AmbianceSourceEfx;
  engine::Handle<engine::AudioSource> SahneSoundsSource;
  float lowPitchRange = 0.98f;
  float highPitchRange = 1.02f;

  void Awake() override;

  // Interface effects.
  void RandomizeSfx(const std::vector<engine::ClipRef>& clips);
  // Page openings and rewards.
  void CashSound(const std::vector<engine::ClipRef>& clips);
  // The operation base's ambience effects.
  void AmbienceEffectSfx(const std::vector<engine::ClipRef>& clips);
  // A sound of the shop floor heard from `pos`; it gives no pulse.
  void SahneSounds(engine::Vec3 pos, const std::vector<engine::ClipRef>& clips);
  void BackgroundMusic(const std::vector<engine::ClipRef>& clips);
  // On the effect and cash sources at their pitch, whatever the switches.
  void PlaySingle(const engine::ClipRef& clip);

  static bool IsHapticClip(const engine::ClipRef& clip);
  // One interface effect through the persistent player, when it exists (RandomizeSfx).
  static void Sfx(const engine::ClipRef& clip);

  static void ResetStatics();

 private:
  void Effect(const engine::Handle<engine::AudioSource>& source,
              const std::vector<engine::ClipRef>& clips, bool haptic, const engine::Vec3* pos);
};
