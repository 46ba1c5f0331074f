#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/sdl2/TextLayout.h"

namespace {

using engine::FontScript;
using engine::TextRun;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(fonts.Load(&error)) << error;
  }
  engine::TextLayout Lay(const std::string& text, float width, bool wrap = true) {
    std::vector<TextRun> runs{{text, engine::Color::White(), 30, false, -1}};
    return engine::LayOutText(runs, 1, {0, 0, width, 400}, engine::Alignment::UpperLeft, wrap,
                              fonts);
  }
  engine::FontLibrary fonts;
};

TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersNeverBeforeClosingPunctuation) {
  const std::string text = "我们可以找到更好的装备，提升指挥官。";
  auto wide = Lay(text, 2000);
  EXPECT_EQ(wide.lines, 1);
  auto narrow = Lay(text, 100);  // about three characters a line
  EXPECT_GE(narrow.lines, 5);
  for (const auto& p : narrow.pieces) {
    EXPECT_EQ(p.script, FontScript::Han);
    EXPECT_LE(p.rect.width, 100.5f) << p.text;
    EXPECT_NE(p.text.rfind("，", 0), 0u) << "a line starts with a comma: " << p.text;
    EXPECT_NE(p.text.rfind("。", 0), 0u) << "a line starts with a full stop: " << p.text;
  }
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesOnlyAndDropsTheSpaceItBrokeAt) {
  auto narrow = Lay("Upgrade the cashier now", 150);
  ASSERT_GE(narrow.lines, 2);
  for (const auto& p : narrow.pieces) {
    EXPECT_NE(p.text.front(), ' ');
    EXPECT_NE(p.text.back(), ' ');
  }
  auto unwrapped = Lay("Upgrade the cashier now", 150, false);
  EXPECT_EQ(unwrapped.lines, 1);
}

TEST_F(TextLayoutTest, UrduRunsRightToLeftWithNumbersAndLatinInTheirOwnOrder) {
  // "Upgrade 12 cashiers": the number sits to the left of the word that precedes it in reading.
  auto layout = Lay("کیشیئر 12 اپ گریڈ", 2000);
  EXPECT_TRUE(layout.rightToLeft);
  ASSERT_EQ(layout.lines, 1);
  const engine::TextPiece* first = nullptr;
  const engine::TextPiece* number = nullptr;
  for (const auto& p : layout.pieces) {
    if (p.text.find("کیشیئر") != std::string::npos) first = &p;
    if (p.text.find("12") != std::string::npos) number = &p;
    EXPECT_EQ(p.missingGlyphs, 0) << p.text;
  }
  ASSERT_NE(first, nullptr);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(first->script, FontScript::Arabic);
  EXPECT_TRUE(first->rightToLeft);
  EXPECT_FALSE(number->rightToLeft);
  EXPECT_GT(first->rect.x, number->rect.x) << "the first word read stands rightmost";
}

TEST_F(TextLayoutTest, SpritesTakeTheirPlaceInTheLine) {
  std::vector<TextRun> runs{{"", engine::Color::White(), 30, false, 0},
                            {"1.5K", engine::Color::White(), 30, false, -1}};
  auto layout =
      engine::LayOutText(runs, 2, {0, 0, 500, 100}, engine::Alignment::MiddleLeft, true, fonts);
  ASSERT_EQ(layout.pieces.size(), 2u);
  EXPECT_EQ(layout.pieces[0].sprite, 0);
  EXPECT_EQ(layout.pieces[0].pixelSize, 60) << "sizes are canvas units times the scale";
  EXPECT_GE(layout.pieces[1].rect.x, layout.pieces[0].rect.xMax() - 0.01f);
}

// Glyphs sit at their shaped positions, rounded once: a small text is spaced as the same text ten
// times larger, scaled down, within a pixel at every glyph, in every script (rounding each
// glyph's advance on its own would add up to gaps such as "dat a" and "avail able").
TEST_F(TextLayoutTest, SmallTextKeepsTheSpacingOfLargeTextInEveryScript) {
  struct Case {
    const char* text;
    FontScript script;
  };
  const Case cases[] = {
      {"If recoverable data is available, it will be downloaded.", FontScript::Latin},
      {"Если доступны данные, они будут загружены.", FontScript::Latin},
      {"کیشیئر کو اپ گریڈ کریں", FontScript::Arabic},
      {"我们可以找到更好的装备", FontScript::Han},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto lay = [&](float size) {
      std::vector<TextRun> runs{{c.text, engine::Color::White(), size, false, -1}};
      return engine::LayOutText(runs, 1, {0, 0, 10000, 2000}, engine::Alignment::UpperLeft, false,
                                fonts);
    };
    const auto small = lay(12), large = lay(120);
    ASSERT_EQ(small.pieces.size(), 1u);
    ASSERT_EQ(large.pieces.size(), 1u);
    EXPECT_EQ(small.pieces[0].script, c.script);
    const engine::GlyphRun& s = small.pieces[0].glyphs;
    const engine::GlyphRun& l = large.pieces[0].glyphs;
    ASSERT_EQ(s.glyphs.size(), l.glyphs.size());
    ASSERT_GT(s.glyphs.size(), 8u);
    for (std::size_t i = 0; i < s.glyphs.size(); ++i) {
      EXPECT_NEAR(s.glyphs[i].x, l.glyphs[i].x / 10.0, 1.0) << "glyph " << i;
      if (c.script != FontScript::Arabic) {  // Nastaliq moves glyphs off their pen position
        EXPECT_EQ(s.glyphs[i].x, std::lround(s.pen[i] / 64.0)) << "glyph " << i;
      }
    }
    EXPECT_EQ(s.width, std::lround(s.pen.back() / 64.0));
    EXPECT_FLOAT_EQ(small.pieces[0].rect.width, static_cast<float>(s.width));
    EXPECT_NEAR(s.width, l.width / 10.0, 1.0);
  }
}

TEST(Utf8, DecodesAndEncodesAndReplacesMalformedBytes) {
  EXPECT_EQ(engine::DecodeUtf8("aé中𝄞"), U"aé中𝄞");
  EXPECT_EQ(engine::EncodeUtf8(U"aé中𝄞"), "aé中𝄞");
  EXPECT_EQ(engine::DecodeUtf8("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(engine::DecodeUtf8("\xE4\xB8x"), U"\uFFFD\uFFFDx");
}

// Text of every script stands on the Latin face's line: the Nastaliq and Chinese faces declare
// far taller lines than their words use, and a line grows past the Latin one only as far as its
// glyphs' ink reaches.
TEST_F(TextLayoutTest, EveryScriptStandsOnTheLatinLineAndGrowsOnlyForItsInk) {
  const auto latin = Lay("Menu", 2000);
  ASSERT_EQ(latin.pieces.size(), 1u);
  const engine::Rect line = latin.pieces[0].rect;
  struct Case {
    const char* text;
    FontScript script;
    bool inkReachesFurther;
  };
  const Case cases[] = {
      {"مینو", FontScript::Arabic, false},  // "menu": flat letters
      {"菜单", FontScript::Han, false},     // "menu"
      {"Équipement", FontScript::Latin, false},
      {"کیشیئر", FontScript::Arabic, true},  // "cashier": its kaf and stacked letters rise high
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto layout = Lay(c.text, 2000);
    ASSERT_EQ(layout.pieces.size(), 1u);
    const engine::TextPiece& p = layout.pieces[0];
    EXPECT_EQ(p.script, c.script);
    EXPECT_GE(p.rect.yMax(), p.baseline + p.glyphs.inkAbove) << "ink above the line";
    EXPECT_LE(p.rect.y, p.baseline - p.glyphs.inkBelow) << "ink below the line";
    if (c.inkReachesFurther) {
      EXPECT_GT(p.rect.height, line.height);
      EXPECT_EQ(p.rect.yMax(), p.baseline + p.glyphs.inkAbove);
    } else {
      EXPECT_FLOAT_EQ(p.rect.height, line.height);
      EXPECT_FLOAT_EQ(p.rect.yMax() - p.baseline, line.yMax() - latin.pieces[0].baseline);
    }
  }
}

// A label that may be set smaller takes the largest size, a pixel at a time, at which its text
// stays inside its box, and never goes below its floor.
TEST_F(TextLayoutTest, TextTooBigForItsBoxIsSetAtTheLargestSizeThatFitsDownToItsFloor) {
  auto natural = [&](const std::string& text) { return Lay(text, 10000, false).pieces[0].rect; };
  const engine::Rect commander = natural("Commander"), cashier = natural("کیشیئر");
  struct Case {
    const char* what;
    std::string text;
    engine::Rect box;
    float minScale;
    bool fits;
    int atMost, atLeast;  // pixel sizes
  };
  const Case cases[] = {
      {"fits as it is",
       "Commander",
       {0, 0, commander.width + 2, commander.height + 2},
       0.5f,
       true,
       30,
       30},
      {"too wide", "Commander", {0, 0, commander.width * 0.8f, 200}, 0.5f, true, 29, 22},
      {"too wide, never smaller",
       "Commander",
       {0, 0, commander.width * 0.8f, 200},
       1,
       false,
       30,
       30},
      {"too wide even at the floor",
       "Commander",
       {0, 0, commander.width * 0.3f, 200},
       0.5f,
       false,
       15,
       15},
      {"Nastaliq in a box of one Latin line",
       "کیشیئر",
       {0, 0, cashier.width * 2, 41},
       0.5f,
       true,
       29,
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TextRun> runs{{c.text, engine::Color::White(), 30, false, -1}};
    const auto layout =
        engine::FitText(runs, 1, c.box, engine::Alignment::MiddleCenter, false, c.minScale, fonts);
    ASSERT_EQ(layout.pieces.size(), 1u);
    const int size = layout.pieces[0].pixelSize;
    EXPECT_EQ(engine::Holds(c.box, layout), c.fits);
    EXPECT_LE(size, c.atMost);
    EXPECT_GE(size, c.atLeast);
    if (c.fits && size < 30) {  // one pixel more would not have fitted
      const auto larger = engine::LayOutText(runs, (size + 1) / 30.f, c.box,
                                             engine::Alignment::MiddleCenter, false, fonts);
      EXPECT_FALSE(engine::Holds(c.box, larger)) << "set at " << size << " px";
    }
  }
}

}  // namespace
