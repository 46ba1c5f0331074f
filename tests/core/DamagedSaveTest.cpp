/*
 * Starts the whole game on saves that are damaged, incomplete or locked, and checks which values
 * the shop opens with and what happens to the file. The hooks passed to TestGame prepare the save
 * or its raw bytes first; LaunchToShop then runs the start-up, and the results are read from the
 * statics of GameManager, the data directory and the notice on screen. A silent log sink covers
 * the launch, because warnings are expected there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameManager.h"
#include "engine/ui/Label.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  // Binary mode keeps line ends as they are, which a comparison byte for byte depends on.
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
  // Building the string from a literal drops its closing zero, but the SQLite header text includes
  // it as its 16th byte. With the 84 bytes added below, the file is 100 bytes long, just the size
  // of a database header with no content after it.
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
    // Money is stored as text, so it is loaded as a string and not as a number.
    EXPECT_EQ(game.save().Load<std::string>("Para"), "1000");
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(game.dataDir())) {
      if (entry.path().filename().string().find(".unreadable-") == std::string::npos) continue;
      ++kept;
      EXPECT_EQ(Read(entry.path()), c.bytes);
    }
    // An empty file is an empty database: the fresh save is written into it, nothing is kept.
    EXPECT_EQ(kept, c.bytes.empty() ? 0 : 1);
  }
}

// A save that reads but cannot be written is played from, never set aside or changed, and the
// player is told once why progress is not kept.
TEST(DamagedSave, AReadableSaveThatCannotBeWrittenIsPlayedFromAndTheNoticeSaysWhy) {
  // Declared before the game and therefore destroyed after it, so the file stays locked for as
  // long as the game can write.
  std::unique_ptr<ReadOnlyPath> readOnly;
  std::string original;
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  TestGame game({.prepareSave =
                     [](engine::SaveStore& s) {
                       s.Set("ilkgiris", 1);
                       s.Set("Para", "5000");
                       s.Set("CalisanManagerSayisi", 2);
                     },
                 .prepareFile =
                     [&](const fs::path& p) {
                       // The bytes are taken just before the file is locked, as the reference for
                       // the comparison at the end.
                       original = Read(p);
                       readOnly = std::make_unique<ReadOnlyPath>(p);
                     }});
  // An account with full rights may write in spite of the file's permissions, and the checks below
  // would then prove nothing.
  if (!readOnly->holds()) GTEST_SKIP() << "this machine cannot make a file read-only";
  game.LaunchToShop();
  // The comparison of the file thus covers 65 s of play as well as the start-up. The shop may earn
  // money meanwhile, so the amount is only checked to be at least 5000.
  game.Advance(65);
  engine::Log::SetSink({});
  EXPECT_EQ(GameManager::CalisanManagerSayisi, 2);
  EXPECT_GE(GameManager::Para, 5000);
  EXPECT_EQ(Read(game.save().path()), original);
  for (const auto& entry : fs::directory_iterator(game.dataDir()))
    EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos);
  auto text = [](const char* id) {
    engine::Object* o = engine::Find(std::string("PopupCanvas/SaveNotice/Panel/") + id);
    // A missing object gives a text that fails the comparison readably instead of a null access.
    return o ? o->GetComponent<engine::Label>()->text : std::string("<none>");
  };
  engine::Object* notice = engine::Find("PopupCanvas/SaveNotice");
  ASSERT_TRUE(notice && notice->activeInHierarchy());
  EXPECT_EQ(text("Title"), "Progress is not saved");
  EXPECT_THAT(text("Subtitle"), ::testing::HasSubstr("read-only"));
  ASSERT_TRUE(game.Tap("SaveNotice/Panel/CloseButton"));
  game.Advance(1);
  EXPECT_FALSE(notice->activeInHierarchy()) << "said once";
}

TEST(DamagedSave, KeysOfTheWrongTypeOrMissingDoNotStopTheStartUp) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  TestGame game({.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);  // a save written once, most of it lost
    s.Set("Para", "2500");
    // Text where a number belongs: the age falls back to 1, while the sound keys beside it keep
    // their values. The number of cash desks is missing altogether and falls back to 1 too.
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
  // Ages count from 1, so the number of zones is also the age of the last one, and 99 is lowered
  // to it.
  EXPECT_EQ(GameManager::BulunduguBolum, static_cast<int>(game.content().zones.zones.size()));
}

}  // namespace
