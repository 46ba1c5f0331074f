#include "engine/backend/sdl2/TextLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kObject = 0xFFFC;  // stands for an inline sprite in the bidi pass
constexpr float kSpriteAdvance = 1.1f;

bool IsSpace(char32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x3000 || c == '\t';
}

// Characters that take the face of the text around them.
bool IsNeutral(char32_t c) {
  if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  return c == 0xA0 || (c >= 0x2000 && c <= 0x206F) || c == kObject;
}

bool NoBreakBefore(char32_t c) {
  static const std::u32string kClosing = U",.!?:;%)]}，。、！？：；）」』】〉》・ー…";
  return kClosing.find(c) != std::u32string::npos;
}

bool NoBreakAfter(char32_t c) {
  static const std::u32string kOpening = U"([{（「『【〈《";
  return kOpening.find(c) != std::u32string::npos;
}

bool IsCyrillic(char32_t c) {
  return c >= 0x0400 && c <= 0x052F;
}

struct Char {
  char32_t c;
  int run;
  FontScript script = FontScript::Latin;
  int level = 0;
  bool breakBefore = false;
};

// A stretch of characters of one run, face and level, measured.
struct Segment {
  int run;
  FontScript script;
  int level;
  bool space = false;
  bool breakBefore = false;
  std::u32string text;
  float width = 0;
};

int PixelSize(const TextRun& run, float scale) {
  return std::max(1, static_cast<int>(std::lround(run.size * scale)));
}

const char* ScriptTag(FontScript script, const std::u32string& text) {
  if (script == FontScript::Arabic) return "Arab";
  if (script == FontScript::Han) return "Hani";
  return std::any_of(text.begin(), text.end(), IsCyrillic) ? "Cyrl" : "Latn";
}

GlyphRun Shape(FontLibrary& fonts, const TextRun& run, float scale, FontScript script, bool rtl,
               const std::u32string& text) {
  const FontFace* face = fonts.Get(script, run.bold, PixelSize(run, scale));
  if (!face || text.empty()) return {};
  return ShapeGlyphs(*face, EncodeUtf8(text), rtl, ScriptTag(script, text));
}

float Measure(FontLibrary& fonts, const TextRun& run, float scale, FontScript script, bool rtl,
              const std::u32string& text) {
  if (run.sprite >= 0) return PixelSize(run, scale) * kSpriteAdvance;
  return static_cast<float>(Shape(fonts, run, scale, script, rtl, text).width);
}

// The faces of the characters: strong ones by script, the others after the nearest strong
// character before them (or after them, at the start), and any face that has the glyph when the
// chosen one lacks it.
void ChooseFaces(std::vector<Char>& chars, FontLibrary& fonts) {
  std::optional<FontScript> last;
  std::vector<std::size_t> leading;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    Char& ch = chars[i];
    if (IsNeutral(ch.c)) {
      if (last) {
        ch.script = *last;
      } else {
        leading.push_back(i);
      }
    } else {
      ch.script = FontLibrary::ScriptOf(ch.c);
      if (!last)
        for (std::size_t j : leading)
          chars[j].script = ch.script;
      last = ch.script;
    }
  }
  for (Char& ch : chars) {
    if (ch.c == kObject || fonts.Provides(ch.script, ch.c)) continue;
    for (FontScript s : {FontScript::Latin, FontScript::Arabic, FontScript::Han}) {
      if (fonts.Provides(s, ch.c)) {
        ch.script = s;
        break;
      }
    }
  }
}

bool Levels(std::vector<Char>& chars) {
  const auto n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiChar> str(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i)
    str[i] = chars[i].c;
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(str.data(), n, types.data());
  fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
  FriBidiParType dir = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data()) ==
      0) {
    return false;
  }
  for (std::size_t i = 0; i < chars.size(); ++i)
    chars[i].level = levels[i];
  return FRIBIDI_IS_RTL(dir);
}

void MarkBreaks(std::vector<Char>& chars) {
  for (std::size_t i = 1; i < chars.size(); ++i) {
    char32_t prev = chars[i - 1].c, c = chars[i].c;
    bool han = FontLibrary::IsHan(c) || FontLibrary::IsHan(prev);
    chars[i].breakBefore = (IsSpace(prev) && !IsSpace(c)) ||
                           (han && !NoBreakBefore(c) && !NoBreakAfter(prev) && !IsSpace(c));
  }
}

std::vector<Segment> Segments(const std::vector<Char>& chars) {
  std::vector<Segment> out;
  for (const Char& ch : chars) {
    const bool space = IsSpace(ch.c);
    const bool sprite = ch.c == kObject;
    bool join = !out.empty() && !sprite && !ch.breakBefore;
    if (join) {
      const Segment& s = out.back();
      join = s.run == ch.run && s.script == ch.script && s.level == ch.level && s.space == space &&
             s.text.back() != kObject;
    }
    if (!join) out.push_back({ch.run, ch.script, ch.level, space, ch.breakBefore, {}});
    out.back().text.push_back(ch.c);
  }
  return out;
}

// Reverses, from the highest level down to the lowest odd one, every stretch at that level or
// above (rule L2 of the bidirectional algorithm).
template <class T, class LevelOf>
void ReorderVisually(std::vector<T>& items, LevelOf levelOf) {
  if (items.empty()) return;
  int highest = 0, lowestOdd = 1000;
  for (const T& t : items) {
    int l = levelOf(t);
    highest = std::max(highest, l);
    if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
  }
  for (int level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < items.size();) {
      if (levelOf(items[i]) < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < items.size() && levelOf(items[j]) >= level)
        ++j;
      std::reverse(items.begin() + static_cast<long>(i), items.begin() + static_cast<long>(j));
      i = j;
    }
  }
}

}  // namespace

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

TextLayout LayOutText(const std::vector<TextRun>& runs, float scale, const Rect& rect,
                      Alignment alignment, bool wrap, FontLibrary& fonts) {
  TextLayout out;
  std::vector<Char> chars;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (runs[r].sprite >= 0) {
      chars.push_back({kObject, static_cast<int>(r)});
      continue;
    }
    for (char32_t c : DecodeUtf8(runs[r].text)) {
      if (c == '\n' || c == '\r') c = ' ';  // texts carry no line breaks; never draw one as a box
      chars.push_back({c, static_cast<int>(r)});
    }
  }
  if (chars.empty()) return out;
  ChooseFaces(chars, fonts);
  out.rightToLeft = Levels(chars);
  MarkBreaks(chars);

  std::vector<Segment> segments = Segments(chars);
  for (Segment& s : segments)
    s.width =
        Measure(fonts, runs[static_cast<std::size_t>(s.run)], scale, s.script, s.level % 2, s.text);

  // Greedy lines: a word (segments with no break between them) goes to the next line when it
  // would pass the right edge of a line that already holds something.
  std::vector<std::vector<Segment>> lines(1);
  float lineWidth = 0;
  for (std::size_t i = 0; i < segments.size();) {
    std::size_t j = i + 1;
    float wordWidth = segments[i].width;
    while (j < segments.size() && !segments[i].space && !segments[j].space &&
           !segments[j].breakBefore) {
      wordWidth += segments[j].width;
      ++j;
    }
    if (wrap && !segments[i].space && !lines.back().empty() &&
        lineWidth + wordWidth > rect.width + 0.5f) {
      lines.emplace_back();
      lineWidth = 0;
    }
    for (std::size_t k = i; k < j; ++k)
      lines.back().push_back(segments[k]);
    lineWidth += wordWidth;
    i = j;
  }

  struct Line {
    std::vector<TextPiece> pieces;
    std::vector<int> levels;
    float width = 0, ascent = 0, descent = 0;
  };
  std::vector<Line> laid;
  for (auto& segs : lines) {
    while (!segs.empty() && segs.back().space)
      segs.pop_back();
    if (!laid.empty()) {  // a wrapped line does not start with the space it broke at
      while (!segs.empty() && segs.front().space)
        segs.erase(segs.begin());
    }
    // Neighbours of one run, face and level become one piece, shaped as a whole.
    std::vector<Segment> merged;
    for (Segment& s : segs) {
      const TextRun& run = runs[static_cast<std::size_t>(s.run)];
      if (!merged.empty() && run.sprite < 0 && merged.back().run == s.run &&
          merged.back().script == s.script && merged.back().level == s.level) {
        merged.back().text += s.text;
      } else {
        merged.push_back(s);
      }
    }
    Line line;
    for (Segment& s : merged) {
      const TextRun& run = runs[static_cast<std::size_t>(s.run)];
      TextPiece p;
      p.script = s.script;
      p.bold = run.bold;
      p.pixelSize = PixelSize(run, scale);
      p.rightToLeft = s.level % 2 == 1;
      p.color = run.color;
      p.sprite = run.sprite;
      float ascent, descent, width;
      if (run.sprite >= 0) {
        width = p.pixelSize * kSpriteAdvance;
        ascent = p.pixelSize * 0.85f;
        descent = p.pixelSize * 0.15f;
      } else {
        p.text = EncodeUtf8(s.text);
        p.scriptTag = ScriptTag(s.script, s.text);
        p.glyphs = Shape(fonts, run, scale, s.script, p.rightToLeft, s.text);
        width = static_cast<float>(p.glyphs.width);
        // Text of every script stands on the Latin face's line, which grows only where the
        // glyphs' own ink reaches beyond it: the Arabic-script and Chinese faces declare lines
        // far taller than most of their words use (Nastaliq's twice the height of a plain
        // Urdu word), and a page sized for one line holds such a word as it holds a Latin one.
        const FontFace* latin = fonts.Get(FontScript::Latin, run.bold, p.pixelSize);
        ascent =
            static_cast<float>(std::max(latin ? latin->ascent : p.pixelSize, p.glyphs.inkAbove));
        descent = static_cast<float>(std::max(latin ? latin->descent : 0, p.glyphs.inkBelow));
        for (char32_t c : s.text) {
          if (!fonts.Provides(s.script, c)) ++p.missingGlyphs;
        }
      }
      p.rect = {0, -descent, width, ascent + descent};  // placed below, baseline at y = 0
      line.width += width;
      line.ascent = std::max(line.ascent, ascent);
      line.descent = std::max(line.descent, descent);
      line.pieces.push_back(std::move(p));
      line.levels.push_back(s.level);
    }
    if (line.pieces.empty()) {
      line.ascent = runs.front().size * scale * 0.8f;
      line.descent = runs.front().size * scale * 0.2f;
    }
    // Visual order of the pieces.
    std::vector<std::size_t> order(line.pieces.size());
    for (std::size_t k = 0; k < order.size(); ++k)
      order[k] = k;
    ReorderVisually(order, [&](std::size_t k) { return line.levels[k]; });
    std::vector<TextPiece> visual;
    for (std::size_t k : order)
      visual.push_back(std::move(line.pieces[k]));
    line.pieces = std::move(visual);
    laid.push_back(std::move(line));
  }

  float total = 0;
  for (const Line& l : laid)
    total += l.ascent + l.descent;
  float top = rect.y + total + (rect.height - total) * VerticalFraction(alignment);
  for (Line& l : laid) {
    float baseline = top - l.ascent;
    float x = rect.x + (rect.width - l.width) * HorizontalFraction(alignment);
    for (TextPiece& p : l.pieces) {
      p.rect.x = x;
      p.rect.y += baseline;
      p.baseline = baseline;
      x += p.rect.width;
      out.pieces.push_back(std::move(p));
    }
    top -= l.ascent + l.descent;
  }
  out.lines = static_cast<int>(laid.size());
  return out;
}

bool Holds(const Rect& rect, const TextLayout& layout) {
  constexpr float kSlack = 0.5f;  // pieces sit at fractions of a pixel, drawn at whole ones
  return std::all_of(layout.pieces.begin(), layout.pieces.end(), [&](const TextPiece& p) {
    return p.rect.x >= rect.x - kSlack && p.rect.y >= rect.y - kSlack &&
           p.rect.xMax() <= rect.xMax() + kSlack && p.rect.yMax() <= rect.yMax() + kSlack;
  });
}

TextLayout FitText(const std::vector<TextRun>& runs, float scale, const Rect& rect,
                   Alignment alignment, bool wrap, float minScale, FontLibrary& fonts) {
  TextLayout layout = LayOutText(runs, scale, rect, alignment, wrap, fonts);
  if (minScale >= 1 || Holds(rect, layout)) return layout;
  // Steps of one pixel of the largest run, the one whose size the eye reads as the text's.
  float largest = 0;
  for (const TextRun& r : runs)
    largest = std::max(largest, r.size * scale);
  const int pixels = static_cast<int>(std::lround(largest));
  const int smallest = static_cast<int>(std::ceil(largest * minScale - 0.01f));
  for (int p = pixels - 1; p >= std::max(1, smallest); --p) {
    layout =
        LayOutText(runs, scale * static_cast<float>(p) / largest, rect, alignment, wrap, fonts);
    if (Holds(rect, layout)) break;
  }
  return layout;
}

}  // namespace engine
