/*
 * Turns text into placed glyphs and then into a grey coverage image. ShapeGlyphs lets HarfBuzz
 * choose and position the glyphs, keeping the pen in 26.6 fixed point and rounding only final
 * places. DrawGlyphs renders those glyph indices with FreeType and merges the bitmaps into one
 * image that records where the run's origin and baseline fall. Both steps need the same FontFace,
 * because a glyph index means something only in the face it was shaped with.
 */
#include "engine/backend/sdl2/GlyphRun.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

namespace engine {
namespace {

// Rounds to the nearest pixel, halves upwards: 96 (1.5 pixels) gives 128 >> 6 = 2, and -32 gives
// 0.
int RoundPixels(std::int64_t fixed26_6) {
  return static_cast<int>((fixed26_6 + 32) >> 6);
}

// Rounds up, so 65 gives 2 while 64 stays 1.
int CeilPixels(std::int64_t fixed26_6) {
  return static_cast<int>((fixed26_6 + 63) >> 6);
}

// Glyphs are drawn with light hinting, which snaps outlines vertically only, so their
// horizontal shape and place are the ones the advances were measured with.
constexpr FT_Int32 kDrawFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

}  // namespace

GlyphRun ShapeGlyphs(const FontFace& face, const std::string& utf8, bool rightToLeft,
                     const char* scriptTag) {
  // `pen` starts with 0 and gains one entry per glyph, so it holds one more entry than `glyphs`,
  // even for an empty run.
  GlyphRun run;
  run.pen.push_back(0);
  if (!face.shaper || utf8.empty()) return run;
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0,
                     static_cast<int>(utf8.size()));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, hb_script_from_string(scriptTag, -1));
  // Fills in only what is still unset, so the direction and script given above stay.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  std::int64_t pen = 0;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds the glyph's index in the face, not a character.
    run.glyphs.push_back(
        {info[i].codepoint, RoundPixels(pen + pos[i].x_offset), RoundPixels(pos[i].y_offset)});
    pen += pos[i].x_advance;
    run.pen.push_back(pen);
    hb_glyph_extents_t ink;
    if (hb_font_get_glyph_extents(face.shaper, info[i].codepoint, &ink) && ink.height != 0) {
      // HarfBuzz measures y upwards and `height` is negative for ordinary ink: a top of 640 with
      // height -768 ends at -128, 10 pixels above and 2 below the baseline.
      const std::int64_t top = pos[i].y_offset + ink.y_bearing;
      run.inkAbove = std::max(run.inkAbove, CeilPixels(top));
      run.inkBelow = std::max(run.inkBelow, CeilPixels(-(top + ink.height)));
    }
  }
  run.width = RoundPixels(pen);
  hb_buffer_destroy(buffer);
  return run;
}

GlyphImage DrawGlyphs(const FontFace& face, const GlyphRun& run) {
  struct Ink {
    int left, top;  // of the bitmap, from the run's origin (y up)
    int width, rows, pitch;
    std::vector<std::uint8_t> pixels;
  };
  std::vector<Ink> inks;
  // Starting from the line's own box gives the image at least the run's width and the face's full
  // line height, with `minX` at most 0.
  int minX = 0, maxX = run.width, maxY = face.ascent, minY = -face.descent;
  for (const PlacedGlyph& g : run.glyphs) {
    if (FT_Load_Glyph(face.face, g.index, kDrawFlags) != 0) continue;
    FT_GlyphSlot slot = face.face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    const FT_Bitmap& b = slot->bitmap;
    // Rendered outlines come as grey levels, rows downwards.
    if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.pitch <= 0 || b.width == 0 || b.rows == 0) continue;
    Ink ink{g.x + slot->bitmap_left,
            g.y + slot->bitmap_top,
            static_cast<int>(b.width),
            static_cast<int>(b.rows),
            b.pitch,
            {}};
    // The face has one glyph slot, which the next load overwrites, so the pixels are copied out.
    ink.pixels.assign(b.buffer, b.buffer + static_cast<std::size_t>(b.pitch) * b.rows);
    minX = std::min(minX, ink.left);
    maxX = std::max(maxX, ink.left + ink.width);
    maxY = std::max(maxY, ink.top);
    minY = std::min(minY, ink.top - ink.rows);
    inks.push_back(std::move(ink));
  }
  GlyphImage image;
  image.width = maxX - minX;
  image.height = maxY - minY;
  image.originX = -minX;
  image.baseline = maxY;
  image.coverage.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (const Ink& ink : inks) {
    for (int row = 0; row < ink.rows; ++row) {
      const std::uint8_t* src = ink.pixels.data() + static_cast<std::size_t>(row) * ink.pitch;
      // With the baseline at row 12 and ink reaching 9 pixels above it, the first bitmap row lands
      // in row 3.
      const int y = image.baseline - ink.top + row;
      std::uint8_t* dst = image.coverage.data() + static_cast<std::size_t>(y) * image.width +
                          (ink.left + image.originX);
      for (int col = 0; col < ink.width; ++col)
        dst[col] = std::max(dst[col], src[col]);  // joined letters overlap; never darken seams
    }
  }
  return image;
}

}  // namespace engine
