/*
 * Checks how a burst of particles is played and flown to its target, first on a small hand-built
 * canvas stepped frame by frame, then in the full shop. Playit shows the hidden effect, the flight
 * component beside it moves each particle after that particle's own delay, and the object is
 * hidden again at the end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/BuyukParticle.h"
#include "core/ParticleHareketKontrol.h"
#include "engine/ui/UiPosition.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Vec3;

// A burst of `count` still particles in the middle of a canvas, flying to a target at its
// upper-left corner.
class RewardBurstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object* canvas = ui.NewCanvas("Canvas");
    target = ui.Element(canvas, "Target", {-400, 800}, {50, 50});
    engine::Object* o = ui.Element(canvas, "Burst", {0, 0}, {10, 10});
    effect = o->AddComponent<engine::ParticleSystem>();
    effect->burstCount = effect->maxParticles = 5;
    // A lifetime of 3 s keeps the particles alive well past the last set-off at 0.58 s.
    effect->startLifetime = 3;
    effect->duration = 0.1f;
    flight = o->AddComponent<ParticleHareketKontrol>();
    flight->hedefPozisyon = target;
    flight->hareketHizi = 100;
    o->SetActive(false);
    burst = effect;
  }
  Vec3 start() const { return {540, 960, 0}; }

  UiScene ui;
  engine::Object* target = nullptr;
  engine::ParticleSystem* effect = nullptr;
  ParticleHareketKontrol* flight = nullptr;
  BuyukParticle::Burst burst;
};

TEST_F(RewardBurstTest, ParticlesSetOffOneAfterTheOther) {
  BuyukParticle::Playit(burst);
  ASSERT_TRUE(effect->gameObject()->activeSelf());
  ASSERT_EQ(effect->particleCount(), 5);
  // Empty until the particle is first seen away from the start, so only its first move is
  // recorded.
  std::optional<double> setOff[5];
  for (int frame = 1; frame <= 60; ++frame) {
    ui.Frame();
    for (int i = 0; i < 5; ++i) {
      if (!setOff[i] && !(effect->particles()[static_cast<std::size_t>(i)].position == start()))
        setOff[i] = frame / 60.0;
    }
  }
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(setOff[i]) << i;
    // Each particle waits 0.07 s longer than the one before: 0.30, 0.37, 0.44, 0.51 and 0.58 s.
    // One frame of tolerance is needed because a move is seen only after a whole frame.
    EXPECT_NEAR(*setOff[i], 0.3 + 0.07 * i, 1.0 / 60) << i;
  }
  EXPECT_NEAR(*setOff[4], 0.58, 1.0 / 60) << "the last of five sets off 0.58 s after the start";
}

TEST_F(RewardBurstTest, ParticlesStopOnTheTargetAndTheBurstHidesWhenItEnds) {
  // Fifty times the fixture's speed, so that the last particle to set off also arrives within the
  // first 60 frames.
  flight->hareketHizi = 5000;
  BuyukParticle::Playit(burst);
  for (int i = 0; i < 60; ++i)
    ui.Frame();
  const Vec3 onTarget = engine::PositionOf(*target);
  for (const auto& p : effect->particles())
    EXPECT_EQ(p.position, onTarget);
  // These bring the run to 210 frames, or 3.5 s, past the 0.1 s duration and the 3 s lifetime
  // together.
  for (int i = 0; i < 150; ++i)
    ui.Frame();
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  EXPECT_FALSE(flight->hareketEtmeli);
}

TEST_F(RewardBurstTest, ABurstWithoutATargetPlaysWhereItIs) {
  flight->hedefPozisyon.reset();
  BuyukParticle::Playit(burst);
  for (int i = 0; i < 60; ++i)
    ui.Frame();
  EXPECT_FALSE(flight->hareketEtmeli);
  for (const auto& p : effect->particles())
    EXPECT_EQ(p.position, start());
}

TEST_F(RewardBurstTest, PlayingARunningBurstAgainRestartsItFromTheStart) {
  BuyukParticle::Playit(burst);
  // 40 frames are about 0.67 s, well after the first particle leaves at 0.3 s.
  for (int i = 0; i < 40; ++i)
    ui.Frame();
  ASSERT_FALSE(effect->particles()[0].position == start());
  BuyukParticle::Playit(burst);
  for (const auto& p : effect->particles())
    EXPECT_EQ(p.position, start());
  for (float t : flight->particleGecenSure)
    EXPECT_EQ(t, 0);
}

TEST(RewardBurstRegistryTest, TheShopHoldsItsTwentySixBurstsInOrder) {
  TestGame game;
  game.LaunchToShop();
  engine::Object* registry = engine::TheWorld().Find("BurstCanvas/Bursts");
  ASSERT_NE(registry, nullptr);
  const auto& slots = BuyukParticle::Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ASSERT_TRUE(*slots[i].burst) << slots[i].name;
    // Slot i has to be child i of the registry, so moving a slot or a child on its own breaks the
    // match.
    EXPECT_EQ((*slots[i].burst)->gameObject(), registry->GetChild(static_cast<int>(i)));
  }
  // Money flies to the wallet's money icon and the burst hides itself afterwards.
  BuyukParticle::Playit(BuyukParticle::Para_Particle);
  const Vec3 icon = engine::PositionOf(*engine::TheWorld().Find("TopCanvas/Wallet/Para/Icon"));
  bool arrived = false;
  game.RunUntil(
      [&] {
        // Exact equality can be asked for because a particle stops on the target instead of
        // passing it; `|=` keeps an arrival once seen.
        for (const auto& p : BuyukParticle::Para_Particle->particles())
          arrived |= p.position == icon;
        return arrived;
      },
      3, "a coin to reach the wallet");
  game.RunUntil([] { return !BuyukParticle::Para_Particle->gameObject()->activeSelf(); }, 5,
                "the money burst to end");
}

}  // namespace
