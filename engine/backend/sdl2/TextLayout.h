#pragma once

#include <string>
#include <vector>

#include "engine/backend/sdl2/FontLibrary.h"
#include "engine/backend/sdl2/GlyphRun.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace engine {

// One piece of a laid-out text: a stretch of one style, one face and one direction, or an inline
// sprite, at its place in pixels (lower-left origin).
struct TextPiece {
  Rect rect;
  float baseline = 0;  // the height of its baseline, in the coordinates of `rect`
  std::string text;    // UTF-8 in logical order; empty for a sprite
  FontScript script = FontScript::Latin;
  bool bold = false;
  int pixelSize = 0;
  bool rightToLeft = false;
  const char* scriptTag = "Latn";  // the script the shaper is told: Latn, Cyrl, Arab or Hani
  Color color;
  int sprite = -1;
  // Characters of `text` that its face has no glyph for (they would show as boxes).
  int missingGlyphs = 0;
  // The shaped glyphs, from the piece's left edge on its baseline; the piece is as wide as their
  // rounded advance.
  GlyphRun glyphs;
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  int lines = 0;
  bool rightToLeft = false;  // the paragraph's direction
};

// Sets styled runs in a rectangle: each character goes to the face of its script (Arabic script,
// Chinese, or Latin for the rest, with spaces, digits and punctuation following the text around
// them where that face has them), the paragraph's direction and the order of mixed runs come
// from the Unicode bidirectional algorithm (FriBidi), lines break at spaces and between Chinese
// characters (never before closing punctuation) when `wrap` is set, and the lines sit in `rect`
// as `alignment` says. Run sizes are canvas units, `scale` pixels per unit. Each piece is shaped
// once, here, and drawn from its glyphs.
TextLayout LayOutText(const std::vector<TextRun>& runs, float scale, const Rect& rect,
                      Alignment alignment, bool wrap, FontLibrary& fonts);

// Lays the runs out as LayOutText does and, when the text reaches outside `rect` at their sizes,
// again a pixel smaller at a time, down to `minScale` of their sizes, until it fits: the layout
// at the largest such size that stays inside `rect`, or at the smallest when none does.
TextLayout FitText(const std::vector<TextRun>& runs, float scale, const Rect& rect,
                   Alignment alignment, bool wrap, float minScale, FontLibrary& fonts);
// Whether every piece of the layout lies inside `rect` (within half a pixel).
bool Holds(const Rect& rect, const TextLayout& layout);

// UTF-8 to code points and back; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace engine
