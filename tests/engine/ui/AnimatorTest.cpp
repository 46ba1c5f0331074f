#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"
#include "tests/engine/ui/UiScene.h"

namespace {

TEST(AnimatorTest, PlaysNamedStatesAndFiresTheirEventsAsTimePasses) {
  UiScene ui;
  engine::Object* o = ui.world().CreateObject("Crystal");
  auto* anim = o->AddComponent<engine::Animator>();
  anim->AddState({"Base Layer.idle", 1, true, {}});
  anim->AddState(
      {"Base Layer.topiconanim", 0.5f, false, {{0, "Begin"}, {0.25f, "Half"}, {0.5f, "End"}}});
  std::vector<std::string> fired;
  for (const char* f : {"Begin", "Half", "End"})
    anim->On(f, [&fired, f] { fired.push_back(f); });
  EXPECT_EQ(anim->currentState(), "Base Layer.idle");  // the default state on activation

  anim->Play("Base Layer.topiconanim");
  ui.Frame();
  EXPECT_EQ(fired, std::vector<std::string>{"Begin"});
  for (int i = 0; i < 15; ++i)
    ui.Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"Begin", "Half"}));
  for (int i = 0; i < 30; ++i)
    ui.Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"Begin", "Half", "End"}));
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 1);  // an ended state holds its last frame

  engine::Log::ResetCounts();
  anim->Play("Base Layer.nosuchstate");
  EXPECT_EQ(anim->currentState(), "Base Layer.topiconanim");
  EXPECT_EQ(engine::Log::WarningCount(), 1);
}

TEST(AnimatorTest, LoopingStateFiresItsEventOnEveryLoop) {
  UiScene ui;
  engine::Object* o = ui.world().CreateObject("Battle");
  auto* anim = o->AddComponent<engine::Animator>();
  anim->AddState({"Base Layer.BizSaldiriyoruz", 0.7f, true, {{0.35f, "BizDamageAtiyoruz"}}});
  int hits = 0;
  anim->On("BizDamageAtiyoruz", [&] { ++hits; });
  for (int i = 0; i < 126; ++i)  // 2.1 s: three loops
    ui.Frame();
  EXPECT_EQ(hits, 3);
}

TEST(AnimatorTest, ParametersReadBackAsSet) {
  engine::Animator anim;
  anim.SetBool("down", true);
  anim.SetInteger("islem", 2);
  EXPECT_TRUE(anim.GetBool("down"));
  EXPECT_FALSE(anim.GetBool("basladi"));
  EXPECT_EQ(anim.GetInteger("islem"), 2);
  EXPECT_EQ(anim.GetInteger("missing"), 0);
}

TEST(ParticleSystemTest, BurstLivesItsLifetimeThenReportsItsEnd) {
  UiScene ui;
  engine::Object* o = ui.world().CreateObject("Coins");
  o->transform().set_position({1, 2, 3});
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->burstCount = 5;
  ps->maxParticles = 3;
  ps->startLifetime = 0.5f;
  ps->duration = 0.1f;
  int ended = 0;
  ps->onStopped = [&] { ++ended; };
  ps->Play();
  ASSERT_EQ(ps->particleCount(), 3);  // the limit caps the burst
  EXPECT_EQ(ps->particles()[0].position, (engine::Vec3{1, 2, 3}));

  std::vector<engine::Particle> copy;
  ASSERT_EQ(ps->GetParticles(copy), 3);
  copy[1].position = {9, 9, 9};
  ps->SetParticles(copy, 3);
  EXPECT_EQ(ps->particles()[1].position, (engine::Vec3{9, 9, 9}));

  for (int i = 0; i < 20; ++i)
    ui.Frame();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ended, 0);
  for (int i = 0; i < 20; ++i)
    ui.Frame();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(ended, 1);
}

}  // namespace
