#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl2/FontLibrary.h"

namespace engine {

// One glyph of a shaped text, at its place in whole pixels from the run's origin (the pen's
// start on the baseline; y up).
struct PlacedGlyph {
  unsigned index = 0;  // the glyph in its face
  int x = 0;
  int y = 0;
};

// A stretch of text of one face and direction, shaped by HarfBuzz. The pen moves by the shaped
// advances in 26.6 fixed point and only each glyph's final position is rounded to a pixel, so
// rounding never adds up along a line and small texts keep the spacing of large ones.
struct GlyphRun {
  std::vector<PlacedGlyph> glyphs;  // in visual order, left to right
  // The pen's travel in 26.6 fixed point before each glyph, and after the last one.
  std::vector<std::int64_t> pen;
  int width = 0;  // the pen's travel, rounded to pixels
  // How far the glyphs' outlines reach above and below the baseline, in whole pixels rounded
  // outwards (0 for a run without ink).
  int inkAbove = 0;
  int inkBelow = 0;
};

// `scriptTag` is an ISO 15924 tag ("Latn", "Cyrl", "Arab", "Hani").
GlyphRun ShapeGlyphs(const FontFace& face, const std::string& utf8, bool rightToLeft,
                     const char* scriptTag);

// The glyphs of a run drawn as coverage (0 transparent to 255 opaque), `width` x `height`
// pixels, top row first; the run's origin is `originX` pixels from the left edge and its
// baseline `baseline` rows from the top. The image holds all the ink, even where it reaches
// beyond the run's advance or the face's line.
struct GlyphImage {
  int width = 0, height = 0;
  int originX = 0, baseline = 0;
  std::vector<std::uint8_t> coverage;
};
GlyphImage DrawGlyphs(const FontFace& face, const GlyphRun& run);

}  // namespace engine
