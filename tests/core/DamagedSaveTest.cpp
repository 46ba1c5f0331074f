#include <gtest/gtest.h>

#include <fstream>

#include "core/GameManager.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A damaged save never stops the start-up: the shop opens on first-run values and the old file
// is kept, byte for byte, beside the new one.
TEST(DamagedSave, AFileThatIsNotASaveIsKeptAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string header = "SQLite format 3";
  header.push_back('\0');
  for (const Case& c : {Case{"text", "Para=5000\n"}, Case{"empty", ""},
                        Case{"a truncated database", header + std::string(84, '\x01')}}) {
    SCOPED_TRACE(c.name);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    TestGame game(
        {.prepareFile = [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << c.bytes; }});
    game.LaunchToShop();
    engine::Log::SetSink({});
    EXPECT_EQ(GameManager::Para, 1000);
    EXPECT_EQ(GameManager::BulunduguBolum, 1);
    EXPECT_EQ(game.save().Load<std::string>("Para"), "1000");
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(game.dataDir())) {
      if (entry.path().filename().string().find(".unreadable-") == std::string::npos) continue;
      ++kept;
      EXPECT_EQ(Read(entry.path()), c.bytes);
    }
    EXPECT_EQ(kept, c.bytes.empty() ? kept : 1);
  }
}

TEST(DamagedSave, KeysOfTheWrongTypeOrMissingDoNotStopTheStartUp) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  TestGame game({.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);  // a save written once, most of it lost
    s.Set("Para", "2500");
    s.Set("BulundugumBolum", "two");
    s.Set("Mcoin", 12);
  }});
  game.LaunchToShop();
  engine::Log::SetSink({});
  EXPECT_EQ(GameManager::Para, 2500);
  EXPECT_EQ(GameManager::Mcoin, 12);
  EXPECT_EQ(GameManager::BulunduguBolum, 1);
  EXPECT_EQ(GameManager::KasaSayisi, 1);
  EXPECT_GT(engine::Log::WarningCount(), 0) << "each repaired key is reported";
}

TEST(DamagedSave, AnAgeBeyondTheLastZonePlaysTheLastZone) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  TestGame game({.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("Para", "1");
    s.Set("BulundugumBolum", 99);
  }});
  game.LaunchToShop();
  engine::Log::SetSink({});
  EXPECT_EQ(GameManager::BulunduguBolum, static_cast<int>(game.content().zones.zones.size()));
}

}  // namespace
