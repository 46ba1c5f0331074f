#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

TEST(OptionsTest, AutoplayPlaysTheHeadlessRunOnly) {
  struct Case {
    std::vector<std::string> args;
    bool autoplay;
    std::string error;  // empty: accepted
  };
  const Case cases[] = {
      {{"--headless", "--autoplay", "--seconds", "30"}, true, ""},
      {{"--autoplay", "--headless", "--seconds", "30"}, true, ""},
      {{"--headless", "--seconds", "30"}, false, ""},
      {{"--autoplay", "--seconds", "30"}, false, "--autoplay needs --headless"},
      {{"--autoplay"}, false, "--autoplay needs --headless"},
      {{"--headless", "--autoplay"}, false, "--headless needs --seconds N"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args)
      joined += a + " ";
    SCOPED_TRACE(joined);
    std::string error;
    auto o = ParseOptions(c.args, &error);
    if (c.error.empty()) {
      ASSERT_TRUE(o) << error;
      EXPECT_EQ(o->autoplay, c.autoplay);
    } else {
      EXPECT_FALSE(o);
      EXPECT_EQ(error, c.error);
    }
  }
}

}  // namespace
