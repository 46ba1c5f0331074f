/*
 * Exercises the sound player's clip loading, its separate audio sources, the menu switches and the
 * haptic pulses that go with certain clips. The fixture builds the player in a game that has not
 * been launched and scripts the random draws, so the chosen clip and pitch are known. A call's
 * effects are then read from its audio source, a marker object, the recorded pulses and the audio
 * device's list of starts. The last test launches a whole game instead, to check that a single
 * player survives scene reloads.
 */
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "engine/random/Random.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "services/MenuGeneralSettings.h"
#include "tests/support/TestGame.h"

namespace {

using engine::ClipRef;

// The shipped sound player on its own, in a game that has not started.
class SoundManagerTest : public ::testing::Test {
 protected:
  // The build scope closes with the inner block, before the player is looked up. The marker is
  // handed over through a static, and its active state tells the tests whether an effect was
  // played.
  void SetUp() override {
    {
      engine::World::BuildScope scope(game.runtime().world());
      scene_parts::BuildSoundPlayer(game.runtime().world(), game.content().sounds);
    }
    sm = SoundManager::instance.get();
    ASSERT_NE(sm, nullptr);
    marker = game.runtime().world().CreateObject("SoundEffects");
    SoundManager::soundEffectYer = marker;
    engine::Random::SetSource(&random);
  }
  // The engine holds a plain pointer to the scripted source, a member of this fixture, so it has
  // to be cleared before the fixture is destroyed.
  void TearDown() override { engine::Random::SetSource(nullptr); }

  TestGame game;
  SoundManager* sm = nullptr;
  engine::Object* marker = nullptr;
  engine::ScriptedRandom random;
};

TEST_F(SoundManagerTest, WakingLoadsEveryClipFromItsPath) {
  // Each slot ties a static clip reference to its resource path, so a slot that was added but
  // never loaded fails here.
  for (const auto& slot : SoundManager::ClipSlots()) {
    ASSERT_TRUE(*slot.clip) << slot.path;
    EXPECT_EQ((*slot.clip)->name, slot.path);
    EXPECT_GT((*slot.clip)->length(), 0) << slot.path;
  }
  EXPECT_EQ(SoundManager::_splash, SoundManager::_oltaat);  // both "Music/bell"
  EXPECT_NE(SoundManager::_bass, SoundManager::_finded);    // "Music/chest" and "Music/bass"
}

TEST_F(SoundManagerTest, HapticsFollowTheVibrationSwitchAndTheClipOnly) {
  enum class Call { Sfx, Cash, Ambience, Scene };
  struct Case {
    Call call;
    bool effectsOff, vibrationOff;
    ClipRef* clip;
    bool pulse;
  };
  // The pulse depends on the clip as well as the switch: the click pulses with effects off, while
  // the coin does not pulse with everything on.
  const Case cases[] = {
      {Call::Sfx, false, false, &SoundManager::_click, true},
      {Call::Sfx, true, false, &SoundManager::_click, true},  // effects off still pulse
      {Call::Sfx, false, true, &SoundManager::_click, false},
      {Call::Sfx, true, true, &SoundManager::_close, false},
      {Call::Sfx, false, false, &SoundManager::_coin, false},
      {Call::Cash, false, false, &SoundManager::_upgrade, true},
      {Call::Cash, false, false, &SoundManager::_upgrade2, true},
      {Call::Ambience, false, false, &SoundManager::_bass, true},
      {Call::Ambience, false, false, &SoundManager::_finded, false},
      {Call::Scene, false, false, &SoundManager::_click, false},  // scene sounds never pulse
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "call " << static_cast<int>(c.call) << " effects off " << c.effectsOff
                 << " vibration off " << c.vibrationOff << " clip " << (*c.clip)->name);
    // Both settings mean "off" when true, whatever their names suggest.
    MenuGeneralSettings::EfektOnOf = c.effectsOff;
    MenuGeneralSettings::TitresimOnOf = c.vibrationOff;
    game.haptics().pulses.clear();
    // The clip is drawn even when effects are off, but the pitch is drawn only for a sound that
    // plays. The check for remaining draws below holds the player to exactly this number.
    random.PushInt(0);
    if (!c.effectsOff) random.PushFloat(1.01f);
    const std::vector<ClipRef> clips{*c.clip};
    engine::AudioSource* source = nullptr;
    switch (c.call) {
      case Call::Sfx:
        sm->RandomizeSfx(clips);
        source = sm->efxSource.get();
        break;
      case Call::Cash:
        sm->CashSound(clips);
        source = sm->CashSource.get();
        break;
      case Call::Ambience:
        sm->AmbienceEffectSfx(clips);
        source = sm->AmbianceSourceEfx.get();
        break;
      case Call::Scene:
        sm->SahneSounds({4, 0, -2}, clips);
        source = sm->SahneSoundsSource.get();
        break;
    }
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(source->clip, *c.clip);
    // Sources and marker keep their state between cases. The second case follows one that played
    // on the same source, so it also shows that a muted call stops the sound and switches the
    // marker off.
    EXPECT_EQ(source->isPlaying(), !c.effectsOff);
    if (!c.effectsOff) {
      EXPECT_FLOAT_EQ(source->pitch, 1.01f);
    }
    EXPECT_EQ(marker->activeSelf(), !c.effectsOff);
    EXPECT_EQ(game.haptics().pulses.size(), c.pulse ? 1u : 0u);
    if (c.pulse) {
      EXPECT_EQ(game.haptics().pulses[0], engine::HapticPulse::Heavy);
    }
  }
}

TEST_F(SoundManagerTest, AListPulsesOnlyWhenTheHapticClipIsPicked) {
  // The scripted integer is the index into this list: 0 picks the silent-handed coin, 1 the click
  // that pulses.
  const std::vector<ClipRef> clips{SoundManager::_coin, SoundManager::_click};
  random.PushInt(0);
  random.PushFloat(1.0f);
  sm->RandomizeSfx(clips);
  EXPECT_TRUE(game.haptics().pulses.empty());
  random.PushInt(1);
  random.PushFloat(0.98f);
  sm->RandomizeSfx(clips);
  EXPECT_EQ(game.haptics().pulses.size(), 1u);
  // Both calls are recorded in order, so entry 1 is the click with the second scripted pitch.
  auto starts = game.audio().starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].clip, "Music/click2");
  EXPECT_EQ(starts[1].source, "SoundManager/efxSource");
  EXPECT_FLOAT_EQ(starts[1].pitch, 0.98f);
}

TEST_F(SoundManagerTest, SceneSoundsPlayWhereTheyHappen) {
  random.PushInt(0);
  random.PushFloat(1.0f);
  sm->SahneSounds({4, 0, -2}, {SoundManager::_kasiyer});
  auto starts = game.audio().starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].position, (engine::Vec3{4, 0, -2}));
}

TEST_F(SoundManagerTest, MusicFollowsTheMusicSwitch) {
  // Music draws a clip but no pitch, so just one integer is scripted and the pitch stays at 1.
  random.PushInt(0);
  sm->BackgroundMusic({SoundManager::_muzik});
  engine::AudioSource* music = sm->musicSource.get();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->pitch, 1);
  EXPECT_EQ(music->clip, SoundManager::_muzik);

  // True switches the music off. The call still assigns the clip, but the source falls silent.
  MenuGeneralSettings::MuzikOnOf = true;
  random.PushInt(0);
  sm->BackgroundMusic({SoundManager::_muzik});
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->clip, SoundManager::_muzik);
}

TEST_F(SoundManagerTest, PlaySingleIgnoresTheSwitches) {
  MenuGeneralSettings::EfektOnOf = true;
  MenuGeneralSettings::TitresimOnOf = false;
  // No draw is scripted because none is needed. The clip goes to both sources, and even the click
  // gives no pulse with vibration on.
  sm->PlaySingle(SoundManager::_click);
  EXPECT_TRUE(sm->efxSource->isPlaying());
  EXPECT_TRUE(sm->CashSource->isPlaying());
  EXPECT_TRUE(game.haptics().pulses.empty());
}

TEST(SoundPlayerLifetimeTest, OnePlayerOutlivesReloadsOfTheLoadingScene) {
  TestGame game;
  game.Launch();
  game.Advance(0.1);
  SoundManager* first = SoundManager::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->sceneId(), engine::World::kPersistentScene);
  // Loading the scene again must not leave a second player beside the persistent one. The frames
  // that follow give the reload time to settle before players are counted.
  game.runtime().scenes().LoadScene(kLoadingScene);
  game.Advance(0.1);
  EXPECT_EQ(SoundManager::instance.get(), first);
  EXPECT_EQ(game.runtime().world().FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_TRUE(SoundManager::_click);
}

}  // namespace
