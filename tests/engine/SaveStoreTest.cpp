/*
 * Takes a key-value save file, kept in SQLite, through writing, reopening, replacement, damage and
 * read-only storage, inside a temporary folder. Many tests write through one store and read
 * through a second on the same path, so that the file is checked and not just memory. Others alter
 * the file with raw bytes or SQL before opening it, then look at the open report, the values and
 * the logged errors. The log sink is shared state: the fixture silences it before a test and
 * clears it afterwards, while error counts go on rising.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Engine.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SaveStore;

// Reads the whole file unchanged; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& b) {
  // Truncating matters when the new contents are shorter, since no tail of the old file may
  // remain.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

void WriteText(const fs::path& p, const std::string& s) {
  WriteBytes(p, {s.begin(), s.end()});
}

// Runs SQL on a file behind the store's back, to lay down damaged or foreign contents.
void Sql(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  // The ASSERT macros return from this helper alone, which is why it returns void; the calling
  // test carries on.
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  }
  void TearDown() override { engine::Log::SetSink({}); }
  // Only forms the path; the file appears when a store first saves.
  fs::path File() const { return dir.path() / "tavkpac.vornik"; }
  TempDir dir;
};

TEST_F(SaveStoreTest, EveryValueTypeSurvivesAReopen) {
  // The second record is empty on purpose: it must come back as a record with no fields and not be
  // dropped.
  engine::Records records{
      {{"name", std::string("Ada")}, {"level", std::int64_t{7}}, {"rate", 0.5}, {"banned", false}},
      {}};
  {
    SaveStore s(File());
    EXPECT_FALSE(s.FileExists()) << "nothing is written before the first save";
    s.Set("i", -42);
    s.Set("f", 0.1f);
    s.Set("b", true);
    // Larger than 2^53, about 9.0e15, so its last digits would be lost if it passed through a
    // double.
    s.Set("l", std::int64_t{638712345678901234});
    s.Set("t", "<sprite=0> 5%");
    s.Set("ba", engine::BoolArray{true, false, true});
    s.Set("il", engine::IntList{3, -1, 2147483647});
    s.Set("r", records);
    EXPECT_TRUE(s.FileExists());
  }
  // The first store has been closed by the end of its block, so these values can come only from
  // the file.
  SaveStore s(File());
  EXPECT_TRUE(s.openReport().problem.empty());
  EXPECT_EQ(s.Load<int>("i"), -42);
  EXPECT_EQ(s.Load<float>("f"), 0.1f);
  EXPECT_EQ(s.Load<bool>("b"), true);
  EXPECT_EQ(s.Load<std::int64_t>("l"), 638712345678901234);
  EXPECT_EQ(s.Load<std::string>("t"), "<sprite=0> 5%");
  EXPECT_EQ(s.Load<engine::BoolArray>("ba"), (engine::BoolArray{true, false, true}));
  EXPECT_EQ(s.Load<engine::IntList>("il"), (engine::IntList{3, -1, 2147483647}));
  EXPECT_EQ(s.Load<engine::Records>("r"), records);
  // One key for each of the eight values set above.
  EXPECT_EQ(s.Keys().size(), 8u);
}

TEST_F(SaveStoreTest, LoadsWithAndWithoutAFallback) {
  SaveStore s(File());
  s.Set("Mcoin", 25);
  EXPECT_EQ(s.Load("Mcoin", 0), 25);
  EXPECT_EQ(s.Load("Rozetcoin", 7), 7) << "missing: the fallback";
  EXPECT_THROW(s.Load<int>("Rozetcoin"), engine::SaveError) << "missing without a fallback";
  EXPECT_THROW(s.Load<std::string>("Mcoin"), engine::SaveError) << "another type";
  // The counter is cleared here so that only the mismatch on the next line is counted.
  engine::Log::ResetCounts();
  EXPECT_EQ(s.Load<float>("Mcoin", 1.f), 1.f) << "another type with a fallback";
  EXPECT_EQ(engine::Log::ErrorCount(), 1) << "and that is reported";
  // TryLoad answers a type mismatch with an empty result, where Load without a fallback throws.
  EXPECT_FALSE(s.TryLoad<bool>("Mcoin"));
  s.Delete("Mcoin");
  EXPECT_FALSE(s.Exists("Mcoin"));
  // Opened while `s` is still alive, so the deletion must already have reached the file.
  EXPECT_FALSE(SaveStore(File()).Exists("Mcoin"));
}

TEST_F(SaveStoreTest, ABatchIsAllOrNothing) {
  SaveStore s(File());
  s.Set("Para", "1000");
  // Batch undoes its writes and lets the exception through to the caller.
  EXPECT_THROW(s.Batch([&] {
    s.Set("Para", "5");
    s.Set("CRYSTAL", 9);
    throw std::runtime_error("interrupted");
  }),
               std::runtime_error);
  // Asked of the same store, so the values held in memory must be rolled back as well as the file.
  EXPECT_EQ(s.Load<std::string>("Para"), "1000");
  EXPECT_FALSE(s.Exists("CRYSTAL"));
  s.Batch([&] {
    s.Set("Para", "5");
    // A batch inside a batch is allowed, and both writes are in the file once the outer one ends.
    s.Batch([&] { s.Set("CRYSTAL", 9); });
  });
  SaveStore again(File());
  EXPECT_EQ(again.Load<std::string>("Para"), "5");
  EXPECT_EQ(again.Load<int>("CRYSTAL"), 9);
}

TEST_F(SaveStoreTest, ReplaceAllLeavesExactlyTheNewContents) {
  SaveStore s(File());
  s.Set("old", 1);
  s.Set("kept", 1);
  ASSERT_TRUE(s.ReplaceAll({{"kept", 2}, {"new", std::string("x")}}));
  EXPECT_FALSE(s.Exists("old"));
  SaveStore again(File());
  EXPECT_FALSE(again.Exists("old"));
  EXPECT_EQ(again.Load<int>("kept"), 2);
  EXPECT_EQ(again.Load<std::string>("new"), "x");
}

TEST_F(SaveStoreTest, RawBytesMoveAWholeSaveFile) {
  std::vector<std::uint8_t> raw;
  {
    SaveStore s(dir.path() / "other.vornik");
    s.Set("Para", "77");
    // Taken while the store is open, so the bytes must already hold the value just set.
    raw = s.ReadRaw();
  }
  ASSERT_FALSE(raw.empty());
  SaveStore s(File());
  s.Set("Para", "1");
  ASSERT_TRUE(s.WriteRaw(raw));
  // The open store must show the new contents at once, without being reopened.
  EXPECT_EQ(s.Load<std::string>("Para"), "77");
  EXPECT_EQ(SaveStore(File()).Load<std::string>("Para"), "77");
  EXPECT_TRUE(s.Timestamp().has_value());
}

TEST_F(SaveStoreTest, BytesThatAreNotASaveFileNeverReplaceIt) {
  SaveStore s(File());
  s.Set("Para", "1");
  // Stands for a web page received in place of a save: not empty, but no database.
  const std::string html = "<html><body>Sign in to the network</body></html>";
  EXPECT_FALSE(s.WriteRaw(std::vector<std::uint8_t>(html.begin(), html.end())));
  EXPECT_FALSE(s.WriteRaw({}));
  EXPECT_EQ(s.Load<std::string>("Para"), "1");
  // A second store shows that the refused bytes did not reach the file either.
  EXPECT_EQ(SaveStore(File()).Load<std::string>("Para"), "1");
}

TEST_F(SaveStoreTest, DeletingTheFileEmptiesTheStore) {
  SaveStore s(File());
  s.Set("a", 1);
  s.DeleteFile();
  EXPECT_FALSE(s.FileExists());
  EXPECT_FALSE(s.Exists("a"));
  // The store remains usable after its file is deleted, and the next save creates a new one.
  s.Set("b", 2);
  EXPECT_EQ(SaveStore(File()).Load<int>("b"), 2);
}

// A file the store cannot use is moved aside with its bytes intact, never overwritten, and the
// store starts empty and writable.
TEST_F(SaveStoreTest, UnusableFilesAreKeptAsideAndAFreshFileStarts) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  std::vector<Case> cases = {
      {"not a database", [](const fs::path& p) { WriteText(p, "this is not a save file\n"); }},
      {"truncated",
       [](const fs::path& p) {
         {
           SaveStore s(p);
           // 400 values of 100 characters make at least 40 KB, so cutting the file in half removes
           // real contents and not just padding.
           for (int i = 0; i < 400; ++i)
             s.Set("key" + std::to_string(i), std::string(100, 'x'));
           s.ReadRaw();
         }
         auto b = Bytes(p);
         b.resize(b.size() / 2);
         WriteBytes(p, b);
       }},
      {"another program's database",
       [](const fs::path& p) {
         // A valid SQLite file, but with tables the store did not make, so opening without an
         // error is not enough to accept it.
         Sql(p, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('x');");
       }},
      {"a newer format",
       [](const fs::path& p) {
         { SaveStore(p).Set("Para", "5"); }
         Sql(p, "PRAGMA user_version=99;");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case in an empty folder, so a file set aside by the previous case cannot be
    // taken for this one's.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    c.make(File());
    // SQLite may keep recent changes in these side files. With them gone, the main file alone
    // decides what the store finds, and its bytes can be compared.
    for (const char* s : {"-wal", "-shm"})
      fs::remove(File().string() + s);
    // Read before the store opens the file, as the reference for the copy set aside.
    auto original = Bytes(File());

    SaveStore s(File());
    EXPECT_FALSE(s.openReport().problem.empty());
    ASSERT_FALSE(s.openReport().setAsidePath.empty());
    EXPECT_EQ(Bytes(s.openReport().setAsidePath), original);
    EXPECT_TRUE(s.Keys().empty());
    s.Set("Para", "1000");
    EXPECT_EQ(SaveStore(File()).Load<std::string>("Para"), "1000");
  }
}

TEST_F(SaveStoreTest, AnUnreadableValueReadsAsAbsentWhileTheRestLoads) {
  { SaveStore(File()).Set("good", 1); }
  // The rows go in directly, past the checks in Set. SQLite reads 9e999 as infinity, because it is
  // beyond the range of a double.
  Sql(File(),
      "INSERT INTO kv VALUES('badlist', 7, 'not json'); INSERT INTO kv VALUES('badint', 1, 'x');"
      " INSERT INTO kv VALUES('alien', 42, 1); INSERT INTO kv VALUES('endless', 2, 9e999);");
  SaveStore s(File());
  EXPECT_TRUE(s.openReport().problem.empty());
  EXPECT_EQ(s.Load<int>("good"), 1);
  EXPECT_FALSE(s.TryLoad<engine::IntList>("badlist"));
  // A fallback covers a value that cannot be read just as it covers a missing key; the next line
  // shows that without one Load throws.
  EXPECT_EQ(s.Load("badint", 5), 5);
  EXPECT_THROW(s.Load<int>("badint"), engine::SaveError);
  EXPECT_FALSE(s.Exists("alien"));
  EXPECT_EQ(s.Load("endless", 2.f), 2.f) << "an endless float reads as unreadable";
}

TEST_F(SaveStoreTest, NumbersThatAreNotFiniteAreNeverWritten) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  {
    SaveStore s(File());
    s.Set("f", 1.5f);
    s.SetDecimal("Para", 1000);
    s.Set("r", engine::Records{{{"x", 2.0}}});
    // The counter is not reset here, so the test compares the rise from this point: the six
    // refused calls below.
    const int errors = engine::Log::ErrorCount();
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    s.Set("f", static_cast<float>(kInf));
    s.Set("f", std::numeric_limits<float>::quiet_NaN());
    s.SetDecimal("Para", kInf);
    s.SetDecimal("Para", -kInf);
    s.SetDecimal("Para", std::nan(""));
    // One infinite field refuses the whole list of records, so the earlier list with 2.0 stays.
    s.Set("r", engine::Records{{{"x", kInf}}});
    engine::Log::SetSink({});
    EXPECT_EQ(engine::Log::ErrorCount() - errors, 6) << "each refusal is logged";
    EXPECT_EQ(s.Load<float>("f"), 1.5f);
    // SetDecimal stores text, so 1000 is read back as the string "1000".
    EXPECT_EQ(s.Load<std::string>("Para"), "1000");
  }
  SaveStore s(File());
  EXPECT_EQ(s.Load<float>("f"), 1.5f);
  EXPECT_EQ(s.Load<std::string>("Para"), "1000");
  EXPECT_EQ(std::get<double>(s.Load<engine::Records>("r").at(0).at("x")), 2.0);
  // The largest finite double is accepted: the limit is finiteness, not size, and its text must
  // read back to the same number.
  s.SetDecimal("Para", std::numeric_limits<double>::max());
  EXPECT_EQ(engine::ParseDouble(s.Load<std::string>("Para")), std::numeric_limits<double>::max());
}

// A save that reads but cannot be written is played from: it is neither moved aside nor
// changed, the cause is said once, and every later write is kept in memory without a word.
TEST_F(SaveStoreTest, AReadableFileThatCannotBeWrittenIsPlayedFromAndKept) {
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a read-only folder" : "a read-only file");
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    {
      SaveStore s(File());
      s.Set("Para", "5000");
      s.Set("Mcoin", 12);
    }
    // Recorded after the first store has closed, so later differences could come only from the
    // store under test.
    const auto original = Bytes(File());
    ReadOnlyPath readOnly(folder ? dir.path() : File());
    // Some accounts can write in spite of the permissions, and then the test would prove nothing.
    if (!readOnly.holds()) GTEST_SKIP() << "this machine cannot make a path read-only";
    std::vector<std::string> errors;
    // Keeps the error lines alone. The sink holds a reference to `errors`, so it is cleared below
    // before that list goes out of scope.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    {
      SaveStore s(File());
      EXPECT_TRUE(s.openReport().problem.empty()) << s.openReport().problem;
      EXPECT_TRUE(s.openReport().setAsidePath.empty());
      EXPECT_FALSE(s.openReport().unwritable.empty());
      EXPECT_EQ(s.Load<std::string>("Para"), "5000");
      EXPECT_EQ(s.Load<int>("Mcoin"), 12);
      // The last round has i = 19, which gives 6000 + 19 = 6019 and 13 + 19 = 32. Plain and
      // batched writes both take part, so neither may report the problem again.
      for (int i = 0; i < 20; ++i) {
        s.Set("Mcoin", 13 + i);
        s.Batch([&] { s.Set("Para", std::to_string(6000 + i)); });
      }
      EXPECT_EQ(s.Load<std::string>("Para"), "6019") << "writes stay in memory";
      EXPECT_EQ(s.Load<int>("Mcoin"), 32);
    }
    engine::Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u) << "said once";
    EXPECT_THAT(errors[0], ::testing::HasSubstr("cannot be written"));
    EXPECT_EQ(Bytes(File()), original);
    // One entry means the save itself: no copy set aside and no SQLite side files.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "nothing else is written beside it";
  }
}

TEST_F(SaveStoreTest, ADataFolderThatIsAFileIsSaidOnceThenQuiet) {
  // A plain file already has the name of the folder the store needs, so its path cannot be
  // created.
  WriteText(dir.path() / "data", "a file where the data folder should be");
  int errors = 0;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
    errors += level == engine::LogLevel::Error;
  });
  {
    SaveStore s(dir.path() / "data" / "tavkpac.vornik");
    for (int i = 0; i < 50; ++i)
      s.Set("Para", std::to_string(i));
    EXPECT_EQ(s.Load<std::string>("Para"), "49");
    EXPECT_FALSE(s.openReport().unwritable.empty());
  }
  engine::Log::SetSink({});
  // Opening and fifty failed saves together give one error line.
  EXPECT_EQ(errors, 1);
}

TEST_F(SaveStoreTest, ReadFileChecksBytesWithoutChangingThem) {
  { SaveStore(File()).Set("Para", "3"); }
  std::string problem;
  // ReadFile is static and works on a path without opening a store; the one key saved gives a size
  // of 1.
  auto contents = SaveStore::ReadFile(File(), &problem);
  ASSERT_TRUE(contents) << problem;
  EXPECT_EQ(contents->size(), 1u);
  WriteText(dir.path() / "junk", "junk");
  EXPECT_FALSE(SaveStore::ReadFile(dir.path() / "junk", &problem));
  EXPECT_FALSE(problem.empty());
}

}  // namespace
