#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "progression/AgeGecis.h"
#include "scenes/GameStatics.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

void OldAge(engine::SaveStore& s) {
  s.Set("EklentiKuruldu0", true);
  s.Set("GuideDone", true);
  s.Set("Para", "77777");
  s.Set("CRYSTAL", 10);
}

// The game in `dir` from the old age's save, moving to the next age, stopped with SIGKILL once
// the transition's routine is at its wait number `wait`.
[[noreturn]] void MoveAndDieAt(const std::filesystem::path& dir, int wait) {
  TestGame::Setup setup;
  setup.dataDir = dir;
  TestGame game(setup);
  game.LaunchToShopWith(OldAge);
  game.Advance(1);
  GM::YapilanToplamSatis = GM::MaxSatisSayisi;
  game.Tap("TopButtons/AgeButton");
  game.Advance(0.5);
  game.Tap("Gecis/Panel/MoveButton");
  game.RunUntil([wait] { return AgeGecis::adim == wait; }, 5, "the transition's wait");
  std::raise(SIGKILL);
  std::abort();
}

// The process killed at each of the move's waits: the save file on disk, and the game started
// again from it, hold the whole old age or the whole new one, never a mix and never a first run.
TEST(AgeMoveKillTest, AKillAtAnyWaitLeavesOneWholeAge) {
  GTEST_FLAG_SET(death_test_style, "fast");
  struct Case {
    int wait;
    bool moved;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE("killed at wait " + std::to_string(c.wait));
    TempDir dir;
    EXPECT_EXIT(MoveAndDieAt(dir.path(), c.wait), ::testing::KilledBySignal(SIGKILL), "");

    std::string problem;
    auto contents =
        engine::SaveStore::ReadFile(dir.path() / engine::Runtime::kSaveFileName, &problem);
    ASSERT_TRUE(contents) << problem;
    std::map<std::string, engine::SaveValue> file(contents->begin(), contents->end());
    const int age = std::get<int>(file.at("BulundugumBolum"));
    EXPECT_EQ(age, c.moved ? 2 : 1);
    EXPECT_EQ(file.contains("EklentiKuruldu0"), !c.moved);
    EXPECT_EQ(std::get<std::string>(file.at("Para")), c.moved ? "1000" : "77777");
    EXPECT_EQ(std::get<int>(file.at("CRYSTAL")), c.moved ? 60 : 10);

    ResetGameStatics();  // a new process
    TestGame::Setup setup;
    setup.dataDir = dir.path();
    TestGame again(setup);
    again.LaunchToShop();
    EXPECT_EQ(GM::BulunduguBolum, c.moved ? 2 : 1);
    EXPECT_EQ(GM::Para, c.moved ? 1000 : 77777);
    EXPECT_EQ(GM::Crystal, c.moved ? 60 : 10);
  }
}

}  // namespace
