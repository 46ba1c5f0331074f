/*
 * Plays effects and music through shared audio sources, with one player object surviving scene
 * changes. Awake loads the clip statics and settles which player stays, and until it has run Sfx
 * does nothing. The interface, cash, ambience and shop-floor calls differ only in source, pulse
 * and position, and they share Effect for the rest. In MenuGeneralSettings a switch that is true
 * means off, for effects, music and vibration alike.
 */
#include "core/SoundManager.h"

#include "engine/audio/Audio.h"
#include "services/MenuGeneralSettings.h"

// Awake and ResetStatics walk this table, so a new clip static needs a row here and a larger array
// size. A size raised without its row leaves a null clip pointer, which both of them would
// dereference.
const std::array<SoundManager::ClipSlot, 30>& SoundManager::ClipSlots() {
  static const std::array<ClipSlot, 30> slots = {{
      {&_click, "Music/click2"},       {&_coin, "Music/coin"},
      {&_yemek, "Music/yemekye"},      {&_su, "Music/sudancik"},
      {&_selam, "Music/selam"},        {&_bell, "Music/impact"},
      {&_buble, "Music/buble"},        {&_close, "Music/close"},
      {&_muzik, "Music/music"},        {&_bass, "Music/chest"},
      {&_crystal, "Music/crystalwin"}, {&_upgrade, "Music/upgrade2"},
      {&_upgrade2, "Music/arrow"},     {&_gecis, "Music/agegecis"},
      {&_clap, "Music/clap"},          {&_kasiyer, "Music/kasiyer"},
      {&_coin2, "Music/coin2"},        {&_finded, "Music/bass"},
      {&_splash, "Music/bell"},        {&_balikarka, "Music/bell"},
      {&_oltaat, "Music/bell"},        {&_bensaldir, "Music/savas"},
      {&_anchor, "Music/kazi"},        {&_balikgone, "Music/fuze"},
      {&_catch, "Music/clap"},         {&_fuze, "Music/fuze"},
      {&_bomb, "Music/bomb"},          {&_onehitgun, "Music/onegunhit"},
      {&_winwin, "Music/winwin"},      {&_collecting, "Music/collectunlock"},
  }};
  return slots;
}

void SoundManager::Awake() {
  for (const ClipSlot& slot : ClipSlots())
    *slot.clip = engine::Audio::LoadClip(slot.path);
  // Detached from its parent first, so that the object kept across scenes does not hang on one
  // that goes with its scene.
  gameObject()->SetParent(nullptr);
  // A reload of the loading scene builds a second player; the first one stays.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

bool SoundManager::IsHapticClip(const engine::ClipRef& clip) {
  // A null clip would equal a haptic static that is itself null, as after ResetStatics, and
  // wrongly count as one of the five.
  if (!clip) return false;
  for (const engine::ClipRef* c : {&_click, &_close, &_bass, &_upgrade, &_upgrade2}) {
    if (*c == clip) return true;
  }
  return false;
}

void SoundManager::Effect(const engine::Handle<engine::AudioSource>& handle,
                          const std::vector<engine::ClipRef>& clips, bool haptic,
                          const engine::Vec3* pos) {
  // Without a clip there is no index to pick, and clips[pick] below would read past the end.
  if (clips.empty()) {
    engine::Log::Error("a sound effect was asked for with no clips");
    return;
  }
  engine::AudioSource* source = handle.get();
  if (!source) {
    engine::Log::Error("the sound player has no source for " + DebugName());
    return;
  }
  const auto pick =
      static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())));
  if (!MenuGeneralSettings::EfektOnOf) {
    source->pitch = engine::Random::Range(lowPitchRange, highPitchRange);
    source->clip = clips[pick];
    if (pos) source->transform().set_position(*pos);
    source->Play();
    if (soundEffectYer) soundEffectYer->SetActive(true);
  } else {
    // The clip is set even though nothing is heard, because the vibration test below reads
    // source->clip. Stop also cuts off an effect still playing from before the switch was turned.
    source->clip = clips[pick];
    source->Stop();
    if (soundEffectYer) soundEffectYer->SetActive(false);
  }
  // The pulse follows the vibration switch alone, not the effects switch.
  if (haptic && !MenuGeneralSettings::TitresimOnOf && IsHapticClip(source->clip))
    engine::Audio::Vibrate(engine::HapticPulse::Heavy);
}

void SoundManager::RandomizeSfx(const std::vector<engine::ClipRef>& clips) {
  Effect(efxSource, clips, true, nullptr);
}

void SoundManager::CashSound(const std::vector<engine::ClipRef>& clips) {
  Effect(CashSource, clips, true, nullptr);
}

void SoundManager::AmbienceEffectSfx(const std::vector<engine::ClipRef>& clips) {
  Effect(AmbianceSourceEfx, clips, true, nullptr);
}

void SoundManager::SahneSounds(engine::Vec3 pos, const std::vector<engine::ClipRef>& clips) {
  Effect(SahneSoundsSource, clips, false, &pos);
}

void SoundManager::BackgroundMusic(const std::vector<engine::ClipRef>& clips) {
  if (clips.empty()) {
    engine::Log::Error("background music was asked for with no clips");
    return;
  }
  engine::AudioSource* source = musicSource.get();
  if (!source) return;
  const auto pick =
      static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())));
  // The choice is stored on the source before the switch is looked at, so with music off the
  // source still holds the new clip, only stopped.
  source->clip = clips[pick];
  if (MenuGeneralSettings::MuzikOnOf) {
    source->Stop();
    return;
  }
  source->pitch = 1;
  source->Play();
}

void SoundManager::PlaySingle(const engine::ClipRef& clip) {
  for (const auto* h : {&efxSource, &CashSource}) {
    if (engine::AudioSource* s = h->get()) {
      s->clip = clip;
      s->Play();
    }
  }
}

// Drops the player and the loaded clips; another Awake has to fill them again before effects can
// sound.
void SoundManager::ResetStatics() {
  instance.reset();
  soundEffectYer.reset();
  for (const ClipSlot& slot : ClipSlots())
    slot.clip->reset();
}

void SoundManager::Sfx(const engine::ClipRef& clip) {
  if (instance) instance->RandomizeSfx({clip});
}
