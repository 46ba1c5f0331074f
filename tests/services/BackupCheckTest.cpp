/*
 * Tests the check a downloaded backup must pass before it may replace the save. CheckBackup takes
 * the file's bytes and the play counter the server announced, and returns an empty string for a
 * good file or else the reason for refusing it. The fixture makes a real save by running a first
 * start, and the tests damage copies of it. The last test ties the check to LoadingPage::GetData,
 * so the two must change together.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/LoadingPage.h"
#include "services/BackupCheck.h"
#include "tests/support/SaveBytes.h"
#include "tests/support/TestGame.h"

namespace {

// A complete save as the game writes it on a first start, with the play counter at 40.
class BackupCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Launch();
    // The save is complete only after the first start's load, so the bytes must not be copied
    // earlier.
    game.RunUntil([] { return GameManager::loadingfirst; }, 3, "the first start's load");
    game.save().Set("OynadigiTumZamanSaniyesi", "40");
    complete = game.save().ReadRaw();
  }
  TestGame game;
  // The save's bytes, which the tests hand to helpers that return edited copies.
  std::vector<std::uint8_t> complete;
};

TEST_F(BackupCheckTest, OnlyACompleteSaveWithTheAnnouncedCounterPasses) {
  using Edit = std::function<void(engine::SaveStore&)>;
  struct Case {
    const char* what;
    Edit edit;
    bool passes;
  };
  // The announced counter is 40: 40 and 41 pass, 3 does not. The type matters as well: the counter
  // and the money are stored as text, while crystals stored as text are refused.
  const Case cases[] = {
      {"the save as written", [](engine::SaveStore&) {}, true},
      {"a counter above the announced one",
       [](engine::SaveStore& s) { s.Set("OynadigiTumZamanSaniyesi", "41"); }, true},
      {"someone else's file with a lower counter",
       [](engine::SaveStore& s) { s.Set("OynadigiTumZamanSaniyesi", "3"); }, false},
      {"a counter that is not a number",
       [](engine::SaveStore& s) { s.Set("OynadigiTumZamanSaniyesi", "forty"); }, false},
      {"money that is not a number", [](engine::SaveStore& s) { s.Set("Para", "lots"); }, false},
      {"no crystals", [](engine::SaveStore& s) { s.Delete("CRYSTAL"); }, false},
      {"crystals as text", [](engine::SaveStore& s) { s.Set("CRYSTAL", "5"); }, false},
      {"no first-run mark", [](engine::SaveStore& s) { s.Delete("ilkgiris"); }, false},
      {"no play counter", [](engine::SaveStore& s) { s.Delete("OynadigiTumZamanSaniyesi"); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckBackup(EditedSave(complete, c.edit), 40).empty(), c.passes)
        << CheckBackup(EditedSave(complete, c.edit), 40);
  }
}

TEST_F(BackupCheckTest, BytesThatAreNoSaveFileAreRefused) {
  std::string html = "<!DOCTYPE html><html><body>Sign in to the hotel Wi-Fi</body></html>";
  // The first half keeps the database's header, so looking at the opening bytes alone would not
  // reveal the damage.
  std::vector<std::uint8_t> truncated(complete.begin(), complete.begin() + complete.size() / 2);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"an HTML page", {html.begin(), html.end()}},
      {"a truncated database", truncated},
      {"nothing", {}},
      {"another program's database", SqlOnSave(complete, "DROP TABLE kv; CREATE TABLE t(x);")},
      {"a save of a newer format", SqlOnSave(complete, "PRAGMA user_version=9;")},
      {"something far too large", std::vector<std::uint8_t>(kMaxBackupBytes + 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Announcing 0 keeps the counter comparison out of the way, so the refusal must come from the
    // bytes themselves.
    EXPECT_NE(CheckBackup(c.bytes, 0), "");
  }
  // Runs after all the refusals, so a scratch file left behind by any of them would show up here.
  for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
    EXPECT_EQ(entry.path().string().find(".download"), std::string::npos)
        << "the scratch copy is removed: " << entry.path();
  }
}

// The check asks for exactly the keys that the start-up load cannot do without: a save lacking
// one of them is refused exactly when the load would have to put a first-run value in its place.
TEST_F(BackupCheckTest, TheRequiredKeysAreThoseTheStartUpLoadReadsWithoutAFallback) {
  int warnings = 0;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
    warnings += level == engine::LogLevel::Warning;
  });
  // Taken before the loop starts to overwrite the store, so each round removes one key from the
  // full set.
  const auto contents = game.save().Snapshot();
  for (const auto& [key, value] : contents) {
    SCOPED_TRACE(key);
    // With 0 announced, a low counter cannot be the reason, only the missing key.
    const bool refused =
        !CheckBackup(EditedSave(complete, [&](engine::SaveStore& s) { s.Delete(key); }), 0).empty();
    auto without = contents;
    std::erase_if(without, [&](const auto& kv) { return kv.first == key; });
    game.save().ReplaceAll(without);
    // Cleared right before the load, so warnings from the check or from replacing the contents are
    // not counted.
    warnings = 0;
    LoadingPage::GetData();
    const bool loadNeedsIt = warnings > 0 || key == "ilkgiris";  // without it, the first run
    EXPECT_EQ(refused, loadNeedsIt);
  }
  // The sink holds a reference to the local `warnings`, so it must be removed before the function
  // returns.
  engine::Log::SetSink({});
}

}  // namespace
