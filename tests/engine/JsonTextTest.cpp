/*
 * Checks which texts the JSON parser accepts and which it refuses, and that a refusal gives its
 * reason through the problem string.
 */
#include "engine/content/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens objects at even depths and arrays at odd ones, then closes them in reverse: Nested(2) is
// {"a":[1]}. Both kinds therefore count towards the depth limit.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i)
    text += i % 2 ? "[" : "{\"a\":";
  text += "1";
  for (int i = depth - 1; i >= 0; --i)
    text += i % 2 ? "]" : "}";
  return text;
}

TEST(JsonTextTest, WhatIsReadFromOutsideIsRefusedBeyondItsDepthOrWithAKeyTwice) {
  struct Case {
    const char* what;
    std::string text;
    const char* problem;  // nullptr: parses
  };
  const Case cases[] = {
      {"a document at the deepest nesting allowed", Nested(100), nullptr},
      {"one level deeper", Nested(101), "it nests deeper than 100 levels"},
      {"fifty thousand arrays", std::string(50000, '['), "it nests deeper than 100 levels"},
      {"a key given twice", R"({"a": 1, "b": {"c": 2, "c": 3}})", "the key \"c\" is given twice"},
      {"one key in two objects", R"({"a": {"c": 2}, "b": {"c": 3}})", nullptr},
      {"bad JSON, with its line", "{\n\"a\": ,\n}", "line 2: "},
      {"an empty text", "", "line 1: "},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto parsed = engine::ParseJsonText(c.text, &problem);
    if (!c.problem) {
      EXPECT_TRUE(parsed) << c.what << ": " << problem;
    } else {
      EXPECT_FALSE(parsed) << c.what;
      // Only the start is compared, so the syntax errors are checked for their line number and not
      // for the wording after it.
      EXPECT_TRUE(problem.starts_with(c.problem)) << c.what << ": " << problem;
    }
  }
}

}  // namespace
