/*
 * Checks that asking for a scene only queues it, and that the next runtime frame destroys the old
 * scene's objects, builds the new one and keeps the persistent ones. The fixture registers two
 * small scenes as functions that fill a world.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/TempDir.h"

namespace {

class Counter : public engine::Component {
 public:
  // Static, so the count outlives the objects it counts.
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    engine::RuntimeConfig config;
    config.dataDir = dir.path();
    config.systemInfo = std::make_unique<engine::FakeSystemInfo>();
    runtime = std::make_unique<engine::Runtime>(std::move(config));
    runtime->scenes().Register("One", [](engine::World& w) {
      w.CreateObject("InOne")->AddComponent<Counter>();
      w.DontDestroyOnLoad(w.CreateObject("Keeper"));
    });
    runtime->scenes().Register("Two", [](engine::World& w) { w.CreateObject("InTwo"); });
  }
  // Declared before the runtime and so destroyed after it: the data folder exists for as long as
  // the runtime does.
  TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(SceneManagerTest, ALoadTakesEffectOnTheNextFrameAndReplacesTheScene) {
  runtime->scenes().LoadScene("One");
  EXPECT_EQ(engine::Find("InOne"), nullptr);
  runtime->Frame(1.0 / 60);
  // A handle turns false once its object is destroyed, so it can be tested after the load where a
  // raw pointer could not.
  engine::Handle<engine::Object> one = engine::Find("InOne");
  ASSERT_TRUE(one);
  auto op = runtime->scenes().LoadSceneAsync("Two");
  EXPECT_FALSE(op->isDone);
  runtime->Frame(1.0 / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(one);
  EXPECT_EQ(Counter::destroyed, 1);
  EXPECT_NE(engine::Find("InTwo"), nullptr);
  EXPECT_NE(engine::Find("Keeper"), nullptr) << "persistent objects survive a load";
  EXPECT_EQ(runtime->scenes().activeScene(), "Two");
}

TEST_F(SceneManagerTest, AnUnknownSceneIsRefused) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  runtime->scenes().LoadScene("Nowhere");
  engine::Log::SetSink({});
  EXPECT_FALSE(runtime->scenes().loadPending());
}

}  // namespace
