/*
 * Checks how tagged text is split into runs, each with its own colour, size, boldness and sprite
 * number. Known tags change the style of what follows until they are closed, and text that is no
 * valid tag is kept as typed. The last test goes through a label, which can turn the parsing off.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::ParseRichText;
using engine::TextRun;
using engine::TextStyle;

const Color kWhite = Color::White();
const Color kGreen = Color::FromRgb(0x22F87B);
// The style outside all tags; a tag replaces one part of it and leaves the others.
const TextStyle kBase{kWhite, 36, false};

TEST(RichTextTest, TagsBecomeStyledRunsAndSprites) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // A sprite is a run with a number and no text, while text runs carry -1. Styles nest: bold
  // inside a size of 20 stays at 20, and after the closing tag the size is 36 again. Tag names and
  // hex digits may be in either case.
  const Case cases[] = {
      {"plain", {{"plain", kWhite, 36, false, -1}}},
      {"1.5 <b>B</b>", {{"1.5 ", kWhite, 36, false, -1}, {"B", kWhite, 36, true, -1}}},
      {"2 <color=#22F87B>A</color>!",
       {{"2 ", kWhite, 36, false, -1}, {"A", kGreen, 36, false, -1}, {"!", kWhite, 36, false, -1}}},
      {"<sprite=0>1,000", {{"", kWhite, 36, false, 0}, {"1,000", kWhite, 36, false, -1}}},
      {"<sprite index=4>12", {{"", kWhite, 36, false, 4}, {"12", kWhite, 36, false, -1}}},
      {"<size=20>small <b>bold</b></size> big",
       {{"small ", kWhite, 20, false, -1},
        {"bold", kWhite, 20, true, -1},
        {" big", kWhite, 36, false, -1}}},
      {"<B><COLOR=#22f87b>x</COLOR></B>", {{"x", kGreen, 36, true, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseRichText(c.text, kBase), c.runs);
  }
}

TEST(RichTextTest, AnythingElseStaysLiteral) {
  const char* literal[] = {
      "a < b",
      "<i>x</i>",
      "<color=red>x",
      "<color=#12345>x",
      "</b>closing",
      "<sprite=x>",
      "<sprite name=\"coin\">",
      "<size=-3>x",
      "<b",
      "x <3 y",
      "<size=>x",
  };
  for (const char* text : literal) {
    SCOPED_TRACE(text);
    auto runs = ParseRichText(text, kBase);
    // A single run means that the faulty tag neither split the text nor changed what follows it.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, text);
    EXPECT_EQ(runs[0].sprite, -1);
  }
}

TEST(RichTextTest, LabelWithRichTextOffShowsTagsAsTyped) {
  engine::Label label;
  label.text = "<color=#FF0000>Admin</color>";
  label.richText = false;
  ASSERT_EQ(label.runs().size(), 1u);
  EXPECT_EQ(label.plainText(), "<color=#FF0000>Admin</color>");
  // The runs follow the flag even after they were read once, so the same text now loses its tags.
  label.richText = true;
  EXPECT_EQ(label.plainText(), "Admin");
}

}  // namespace
