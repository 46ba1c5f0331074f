// The test program's entry: every case starts from the process-start state of the game and of
// the engine's process-wide services, whichever cases ran before it in the same process.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "scenes/GameStatics.h"

namespace {

class FreshStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ResetGameStatics();
    engine::Random::Reset();
    engine::Log::Reset();
  }
  // A case's log sink or random source may point at its locals: neither outlives the case.
  void OnTestEnd(const ::testing::TestInfo&) override {
    engine::Random::SetSource(nullptr);
    engine::Log::SetSink({});
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
  return RUN_ALL_TESTS();
}
