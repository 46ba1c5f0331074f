/*
 * Keeps a source's own playback clock and passes the backend only starts, stops and changes. Play
 * records the values it sent, and Update compares against them so that an unchanged source sends
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::Play() {
  if (!clip) {
    Stop();
    return;
  }
  if (voice_ == 0) voice_ = Audio::NewVoice();
  playing_ = true;
  time_ = 0;
  sentPitch_ = pitch;
  sentVolume_ = volume;
  sentPosition_ = transform().position();
  VoiceStart s;
  s.voice = voice_;
  s.source = gameObject() ? gameObject()->path() : std::string();
  s.clip = clip;
  s.pitch = pitch;
  s.volume = volume;
  s.loop = loop;
  s.positional = spatialBlend >= 0.5f;
  s.position = sentPosition_;
  s.minDistance = minDistance;
  s.maxDistance = maxDistance;
  Audio::backend().Start(s);
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0;
  // A source stopped before it ever played still gets a voice number, so the backend is not handed
  // 0.
  if (voice_ == 0) voice_ = Audio::NewVoice();
  Audio::backend().Stop(voice_, gameObject() ? gameObject()->path() : std::string());
}

void AudioSource::Update() {
  if (!playing_) return;
  // Unscaled time keeps sound independent of the game's time scale; at pitch 2 a 1 s clip ends
  // after 0.5 s.
  time_ += Time::unscaledDeltaTime() * pitch;
  const double length = clip ? clip->length() : 0;
  if (!loop && time_ >= length) {
    playing_ = false;  // the backend lets the clip run out by itself
    time_ = 0;
    return;
  }
  // A zero length would keep the loop below from ending.
  if (loop && length > 0) {
    while (time_ >= length)
      time_ -= length;
  }
  Vec3 p = transform().position();
  if (pitch != sentPitch_ || volume != sentVolume_ || !(p == sentPosition_)) {
    sentPitch_ = pitch;
    sentVolume_ = volume;
    sentPosition_ = p;
    Audio::backend().Change(voice_, pitch, volume, p);
  }
}

void AudioSource::OnDisable() {
  if (playing_) Stop();
}

}  // namespace engine
