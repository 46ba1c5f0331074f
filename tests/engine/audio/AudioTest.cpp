/*
 * Checks sound from note names up to mixed samples. Recipes built by Tone are synthesized directly
 * or registered with Audio and loaded back as clips. A playing AudioSource is then followed frame
 * by frame through a recording backend, and a Mixer is fed hand-made clips whose output can be
 * worked out on paper. The tests that use Audio first set up a UiScene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Audio;
using engine::SynthRecipe;

SynthRecipe Tone(double seconds, double freq = 440) {
  SynthRecipe r;
  r.layers.push_back({engine::Wave::Sine, 0.5f, 0.001, 0.01, {{0, seconds, freq, 0, 1}}});
  return r;
}

TEST(SynthTest, NotesAndSequencesBecomeFrequenciesAndTimes) {
  struct Case {
    const char* note;
    double hz;
  };
  for (Case c : {Case{"A4", 440}, Case{"C4", 261.626}, Case{"A#4", 466.164}, Case{"Eb3", 155.563},
                 Case{"C0", 16.352}}) {
    SCOPED_TRACE(c.note);
    auto f = engine::NoteFrequency(c.note);
    ASSERT_TRUE(f);
    EXPECT_NEAR(*f, c.hz, 0.01);
  }
  for (const char* bad : {"H4", "A9", "a4", "A", "A#", "C##4"})
    EXPECT_FALSE(engine::NoteFrequency(bad)) << bad;

  std::string error;
  // With a step of 0.25 s from 1.0 s, E4 starts at 1.0, the rest fills 1.25 to 1.5, G4 lasts two
  // steps to 2.0, and C5 follows. The rest takes time but yields no note, hence three.
  auto notes = engine::ParseSequence("E4 - G4:2 C5", 0.25, 1.0, &error);
  ASSERT_TRUE(notes) << error;
  ASSERT_EQ(notes->size(), 3u);
  EXPECT_DOUBLE_EQ((*notes)[1].start, 1.5);
  EXPECT_DOUBLE_EQ((*notes)[1].duration, 0.5);
  EXPECT_DOUBLE_EQ((*notes)[2].start, 2.0);
  EXPECT_FALSE(engine::ParseSequence("E4 Q7", 0.25, 0, &error));
  EXPECT_NE(error.find("Q7"), std::string::npos);

  engine::AudioClip clip = engine::Synthesize("t", Tone(0.5), 22050);
  EXPECT_EQ(clip.samples.size(), 11025u);
  float peak = 0;
  for (float s : clip.samples)
    peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.5f, 0.01f);
}

TEST(AudioTest, ClipsLoadByPathOnceAndUnknownPathsAreErrors) {
  UiScene scene;
  Audio::RegisterClip("Music/click2", Tone(0.05));
  engine::ClipRef a = Audio::LoadClip("Music/click2");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "Music/click2");
  EXPECT_EQ(Audio::LoadClip("Music/click2"), a);
  // Clears earlier counts so that the single error below can only come from the failed load.
  engine::Log::ResetCounts();
  EXPECT_FALSE(Audio::LoadClip("Music/none"));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST(AudioTest, SourceKeepsTimeByItsPitchAndTheRecorderHearsIt) {
  UiScene scene;
  auto recorder = std::make_unique<engine::RecordingAudioBackend>();
  // Ownership moves to Audio on the next line, so this plain pointer is how the test still reads
  // the events; it must not outlive the backend.
  auto* rec = recorder.get();
  Audio::SetBackend(std::move(recorder));
  Audio::RegisterClip("Music/coin", Tone(0.5));
  engine::Object* o = scene.world().CreateObject("Cash");
  auto* src = o->AddComponent<engine::AudioSource>();
  src->clip = Audio::LoadClip("Music/coin");
  src->pitch = 2;
  src->Play();
  ASSERT_EQ(rec->events.size(), 1u);
  EXPECT_EQ(rec->events[0].source, "Cash");
  EXPECT_EQ(rec->events[0].clip, "Music/coin");
  EXPECT_FLOAT_EQ(rec->events[0].pitch, 2);

  for (int i = 0; i < 12; ++i)  // 0.2 s at pitch 2: 0.4 s of the clip
    scene.Frame();
  EXPECT_TRUE(src->isPlaying());
  // Six more frames make 0.3 s, or 0.6 s of a 0.5 s clip, so the source has run out.
  for (int i = 0; i < 6; ++i)
    scene.Frame();
  EXPECT_FALSE(src->isPlaying());

  src->loop = true;
  src->Play();
  for (int i = 0; i < 60; ++i)
    scene.Frame();
  EXPECT_TRUE(src->isPlaying());
  o->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(rec->events.back().kind, engine::RecordingAudioBackend::Event::Kind::Stop);
}

TEST(MixerTest, PitchVolumeAndDistanceShapeTheMix) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->sampleRate = 100;
  clip->samples.assign(100, 0.5f);  // one second of a flat signal
  engine::Mixer mixer(100);
  std::vector<float> out(2 * 100);

  engine::VoiceStart fast;
  fast.voice = 1;
  fast.clip = clip;
  fast.pitch = 2;
  mixer.Start(fast);
  mixer.Mix(out.data(), 100);
  // Output is interleaved stereo, so frame n has its left sample at 2 * n. At pitch 2 the 100
  // samples last 50 frames.
  EXPECT_FLOAT_EQ(out[2 * 49], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 51], 0);  // the clip ran out after half a second
  EXPECT_EQ(mixer.activeVoices(), 0);

  engine::VoiceStart far = fast;
  far.voice = 2;
  far.pitch = 1;
  far.positional = true;
  far.minDistance = 10;
  far.maxDistance = 60;
  mixer.SetListener({{0, 0, 0}, {1, 0, 0}});
  struct Case {
    engine::Vec3 at;
    float left, right;
  };
  // Volume falls linearly between the two distances: at 35 it is (60 - 35) / 50 = 0.5 of the
  // clip's 0.5. At 30 to the right it is 0.6, giving 0.3 on the right and half that on the left.
  for (Case c : {Case{{0, 0, 5}, 0.5f, 0.5f}, Case{{0, 0, 35}, 0.25f, 0.25f},
                 Case{{0, 0, 70}, 0, 0}, Case{{30, 0, 0}, 0.15f, 0.3f}}) {
    far.position = c.at;
    // The previous start has samples left, so the expected levels hold only if restarting voice 2
    // replaces it instead of adding to it.
    mixer.Start(far);
    mixer.Mix(out.data(), 1);
    EXPECT_NEAR(out[0], c.left, 0.01f) << c.at.x << "," << c.at.z;
    EXPECT_NEAR(out[1], c.right, 0.01f) << c.at.x << "," << c.at.z;
  }
}

}  // namespace
