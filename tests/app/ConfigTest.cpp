/*
 * Checks how settings are put together from a JSON file and command-line flags, and which messages
 * refused input yields. The LoadSettings tests write their JSON into a fresh TempDir, turn flags
 * into Options through Parsed, and hand the options and the folder to LoadSettings. Accepted
 * values are read back by dotted path, such as cloud.host. Refusals leave their text in the error
 * string, which failed assertions also print.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Config.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it closes at the end of the statement and the text is on disk
// before the caller loads the file.
void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p) << text;
}

// A refusal is recorded without stopping the test, because ASSERT macros cannot be used in a
// function that returns a value. The default Options then let the caller carry on.
Options Parsed(std::vector<std::string> args) {
  std::string error;
  auto o = ParseOptions(args, &error);
  EXPECT_TRUE(o) << error;
  return o.value_or(Options{});
}

TEST(ConfigTest, TheFileInTheDataFolderGivesTheSettingsAndFlagsOverrideThem) {
  TempDir dir;
  Write(dir.path() / "config.json",
        R"({"cloud": {"host": "https://cloud.example", "apiKey": "c5e8a1b7d24"}})");
  std::string error;
  auto fromFile = LoadSettings(Parsed({}), dir.path(), &error);
  ASSERT_TRUE(fromFile) << error;
  EXPECT_EQ(fromFile->Get("cloud.host"), "https://cloud.example");
  EXPECT_EQ(fromFile->Get("cloud.apiKey"), "c5e8a1b7d24");

  // Both keys are still in the file, so the flags have to replace existing values here, not just
  // fill gaps.
  auto overridden = LoadSettings(
      Parsed({"--cloud-host", "http://127.0.0.1:8080", "--cloud-api-key", "0a1b2c3d4e5"}),
      dir.path(), &error);
  ASSERT_TRUE(overridden) << error;
  EXPECT_EQ(overridden->Get("cloud.host"), "http://127.0.0.1:8080");
  EXPECT_EQ(overridden->Get("cloud.apiKey"), "0a1b2c3d4e5");
}

TEST(ConfigTest, WithoutAFileThereAreNoSettings) {
  TempDir dir;
  std::string error;
  auto settings = LoadSettings(Parsed({}), dir.path(), &error);
  // A missing default file counts as success with no settings, whereas a missing file named by
  // --config is an error in the table below.
  ASSERT_TRUE(settings) << error;
  EXPECT_TRUE(settings->values().empty());
}

TEST(ConfigTest, AGivenFileIsReadInsteadOfTheDataFolders) {
  TempDir dir;
  // Both files exist and differ in host, so the value read back shows which one was used.
  Write(dir.path() / "config.json", R"({"cloud": {"host": "https://data-folder.example"}})");
  Write(dir.path() / "other.json", R"({"cloud": {"host": "https://given.example"}})");
  std::string error;
  auto settings =
      LoadSettings(Parsed({"--config", (dir.path() / "other.json").string()}), dir.path(), &error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->Get("cloud.host"), "https://given.example");
}

TEST(ConfigTest, ErrorsNameTheFileAndTheKeyPath) {
  struct Case {
    const char* what;
    std::string file;  // empty: no file at the given path
    std::vector<std::string> flags;
    std::string message;
  };
  // Each message is only the part of the error that must appear. The nested case builds its text
  // in code: 50,000 opening and closing brackets against the limit of 100 levels.
  const Case cases[] = {
      {"an unknown key",
       R"({"cloud": {"hots": "https://x.example"}})",
       {},
       "cloud.hots: is not a setting this game knows"},
      {"a value that is not text",
       R"({"cloud": {"apiKey": 12345}})",
       {},
       "cloud.apiKey: must be text"},
      {"not an object", R"(["cloud"])", {}, "must be a JSON object"},
      {"bad JSON", R"({"cloud": )", {}, "line 1"},
      {"plain http to another machine",
       R"({"cloud": {"host": "http://cloud.example"}})",
       {},
       "cloud.host: plain http is refused"},
      {"a flag with plain http",
       "{}",
       {"--cloud-host", "http://192.0.2.1"},
       "cloud.host: plain http is refused"},
      {"a missing file", "", {}, "cannot be read"},
      {"a key given twice",
       R"({"cloud": {"host": "https://a.example", "host": "https://b.example"}})",
       {},
       "the key \"host\" is given twice"},
      {"a file nested 50,000 levels deep",
       std::string(50000, '[') + std::string(50000, ']'),
       {},
       "it nests deeper than 100 levels"},
      {"a link over plain http",
       R"({"links": {"market": "http://market.example/brellik"}})",
       {},
       "links.market: plain http is refused"},
      {"a review answer the stand-in does not know",
       R"({"review": {"answer": "yes"}})",
       {},
       "review.answer: must be one of done|unavailable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.path() / "settings.json";
    // The path goes into --config even when nothing is written, which is how the missing-file case
    // arises. The flag case writes an empty object instead, so that only its flag can be refused.
    if (!c.file.empty()) Write(file, c.file);
    std::vector<std::string> args = {"--config", file.string()};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    std::string error;
    EXPECT_FALSE(LoadSettings(Parsed(args), dir.path(), &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // A bad flag value does not come from the file, so the file's path is expected only when the
    // case has no flags.
    if (c.flags.empty()) {
      EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
  }
}

TEST(ConfigTest, LinksAndTheReviewAnswerComeFromTheFileOrTheirFlags) {
  TempDir dir;
  Write(dir.path() / "config.json",
        R"({"links": {"support": "https://help.example", "advertPrivacy2": "https://ads.example/p"},
            "review": {"answer": "done"}})");
  std::string error;
  // The flag supplies one link while the file supplies others, so the merge must work key by key
  // and not replace the whole links object.
  auto settings =
      LoadSettings(Parsed({"--link-market", "https://market.example/brellik"}), dir.path(), &error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->Get("links.support"), "https://help.example");
  EXPECT_EQ(settings->Get("links.advertPrivacy2"), "https://ads.example/p");
  EXPECT_EQ(settings->Get("links.market"), "https://market.example/brellik");
  EXPECT_EQ(settings->Get("review.answer"), "done");
  EXPECT_FALSE(settings->Has("links.website")) << "no link is built in";
}

TEST(ConfigTest, ASettingFlagNeedsAValue) {
  std::string error;
  // The flag is last in the list, so there is no following argument to take as its value.
  EXPECT_FALSE(ParseOptions({"--cloud-host"}, &error));
  EXPECT_EQ(error, "--cloud-host needs a value");
}

}  // namespace
