#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

// The last line a headless run prints.
std::string LastLine(const std::string& command) {
  std::string out, line;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out = buffer;
  pclose(pipe);
  return out;
}

TEST(SummaryTest, AHeadlessRunReportsTheShopFloor) {
  TempDir dir;
  const std::string command = std::string(BRELLIK_BINARY) + " --headless --seconds 5 --data-dir '" +
                              dir.path().string() + "' 2>/dev/null";
  const auto j = nlohmann::json::parse(LastLine(command), nullptr, false);
  ASSERT_TRUE(j.is_object()) << command;
  EXPECT_EQ(j["money"], 1000);
  EXPECT_EQ(j["stations"], 0) << "nothing built in a fresh game";
  EXPECT_EQ(j["employees"], 1);
  EXPECT_EQ(j["desks"], 1);
  EXPECT_EQ(j["parking"], 0);
  EXPECT_EQ(j["bus"], 60) << "the bus interval in seconds";
  EXPECT_EQ(j["customersServed"], 0);
}

}  // namespace
