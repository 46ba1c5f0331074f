/*
 * Finds the installed font file for each script and opens faces from it on demand, one per script,
 * weight and pixel size. Load must succeed first: it looks each font up through fontconfig, then
 * among known paths, and records file and face index. Get opens a FreeType face with a HarfBuzz
 * shaper and caches the pair, and Provides caches which characters a script's font covers. The
 * library owns all of these until it is destroyed.
 */
#include "engine/backend/sdl2/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A font to look for, with its choices in order of preference. The number beside each known file
// is the index of the face inside it.
struct Wanted {
  std::vector<std::string> families;  // the first one installed is taken
  bool bold = false;
  // Debian's files, for a system whose fontconfig does not list them.
  std::vector<std::pair<std::string, long>> knownFiles;
};

const Wanted kLatin{
    {"Noto Sans"}, false, {{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0}}};
const Wanted kLatinBold{
    {"Noto Sans"}, true, {{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0}}};
// Urdu is written in Nastaliq; Naskh serves where that face is missing.
const Wanted kArabic{{"Noto Nastaliq Urdu", "Noto Naskh Arabic"},
                     false,
                     {{"/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Regular.ttf", 0},
                      {"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf", 0}}};
// Face 2 of Debian's collection is the Simplified Chinese one.
const Wanted kHan{
    {"Noto Sans CJK SC"}, false, {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2}}};

bool FindWithFontconfig(const std::string& family, bool bold, std::string* path, long* index) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // fontconfig expects both substitutions, the configured rules and then the defaults, before a
  // pattern is matched.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  // The strings read below belong to match, so the path is copied out before match is destroyed.
  // The outputs are written only when a font is accepted.
  bool found = false;
  FcChar8* gotFamily = nullptr;
  FcChar8* file = nullptr;
  int faceIndex = 0;
  int weight = 0;
  // fontconfig answers every request with something: take it only when it is the family asked
  // for, in the weight asked for.
  if (FcPatternGetString(match, FC_FAMILY, 0, &gotFamily) == FcResultMatch &&
      family == reinterpret_cast<const char*>(gotFamily) &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
      (weight >= FC_WEIGHT_BOLD) == bold) {
    // The result is not checked: without an index, faceIndex stays 0, the first face.
    FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex);
    *path = reinterpret_cast<const char*>(file);
    *index = faceIndex;
    found = true;
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  // The shaper holds a reference to its face, so it is released first, and every face goes before
  // the FreeType library it came from.
  for (auto& [key, font] : open_) {
    if (font.shaper) hb_font_destroy(font.shaper);
    if (font.face) FT_Done_Face(font.face);
  }
  if (freetype_) FT_Done_FreeType(freetype_);
  // Nothing else in the game uses fontconfig: its tables go with the fonts.
  if (fontconfigStarted_) FcFini();
}

bool FontLibrary::Load(std::string* error) {
  if (!freetype_ && FT_Init_FreeType(&freetype_) != 0) {
    freetype_ = nullptr;
    if (error) *error = "cannot start the font renderer (FreeType)";
    return false;
  }
  std::string missing;
  auto find = [&](const Wanted& w, FaceFile& out) {
    // The comparison binds before the assignment, so the flag stores whether FcInit succeeded. It
    // runs once on success, and its failure leaves the known files to try.
    if (fontconfigStarted_ || (fontconfigStarted_ = FcInit() != 0)) {
      for (const std::string& family : w.families) {
        if (FindWithFontconfig(family, w.bold, &out.path, &out.index)) {
          out.family = family;
          return;
        }
      }
    }
    for (std::size_t i = 0; i < w.knownFiles.size(); ++i) {
      if (std::filesystem::exists(w.knownFiles[i].first)) {
        out.path = w.knownFiles[i].first;
        out.index = w.knownFiles[i].second;
        // Files and families are paired by position: finding only kArabic's second file gives
        // "Noto Naskh Arabic". The min covers a list with more files than families.
        out.family = w.families[std::min(i, w.families.size() - 1)];
        return;
      }
    }
    // Collected instead of returned at once, so that the error names every missing font, as in
    // "Noto Sans Bold, Noto Sans CJK SC".
    missing += (missing.empty() ? "" : ", ") + w.families.front() + (w.bold ? " Bold" : "");
  };
  find(kLatin, regular_[static_cast<int>(FontScript::Latin)]);
  find(kLatinBold, latinBold_);
  find(kArabic, regular_[static_cast<int>(FontScript::Arabic)]);
  find(kHan, regular_[static_cast<int>(FontScript::Han)]);
  if (!missing.empty()) {
    if (error)
      *error = "fonts not installed: " + missing + " (scripts/install-deps.sh installs them)";
    return false;
  }
  return true;
}

const std::string& FontLibrary::family(FontScript script) const {
  return regular_[static_cast<int>(script)].family;
}

// Returns null when the font cannot be opened. The pointer belongs to the library, so callers must
// not free what it holds.
const FontFace* FontLibrary::Get(FontScript script, bool bold, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  // Only Latin has a bold file. Dropping the flag before the key is made lets bold and regular
  // requests for other scripts share one entry.
  bold = bold && script == FontScript::Latin;
  auto key = std::make_tuple(static_cast<int>(script), bold, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second.face ? &it->second : nullptr;
  const FaceFile& file = bold ? latinBold_ : regular_[static_cast<int>(script)];
  // The entry is made before the file is opened, so a failure is remembered: later calls return
  // null without trying again or logging twice.
  FontFace& font = open_[key];
  if (!freetype_ || file.path.empty() ||
      FT_New_Face(freetype_, file.path.c_str(), file.index, &font.face) != 0) {
    Log::Error("cannot open the font " + file.path);
    font.face = nullptr;
    return nullptr;
  }
  // The size has to be set before the shaper is created, since HarfBuzz takes its scale from the
  // face at that moment. A width of 0 means the same as the height.
  FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(pixelSize));
  // Shaping reads the outlines' own advances, not ones rounded to whole pixels by hinting, so
  // that a text's glyphs sit where its shaped advances put them (see GlyphRun).
  font.shaper = hb_ft_font_create_referenced(font.face);
  hb_ft_font_set_load_flags(font.shaper, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING);
  // The size's line metrics, which FreeType rounds outwards to whole pixels.
  font.ascent = static_cast<int>(font.face->size->metrics.ascender >> 6);
  // Metrics are in 64ths of a pixel and the descender is negative below the baseline: -320 becomes
  // 320 >> 6 = 5.
  font.descent = static_cast<int>(-font.face->size->metrics.descender >> 6);
  return &font;
}

bool FontLibrary::Provides(FontScript script, char32_t c) {
  auto key = std::make_pair(static_cast<int>(script), c);
  if (auto it = provides_.find(key); it != provides_.end()) return it->second;
  // Any size would do, since coverage does not depend on it. When the font cannot be opened, the
  // answer is no, and that is cached as well.
  const FontFace* font = Get(script, false, 16);
  bool yes = font && FT_Get_Char_Index(font->face, static_cast<FT_ULong>(c)) != 0;
  provides_[key] = yes;
  return yes;
}

bool FontLibrary::IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

// Wider than Chinese characters alone: it also takes in CJK punctuation, Japanese kana and
// full-width forms, so those are drawn with the Han font.
bool FontLibrary::IsHan(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x303F) ||
         (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// Latin is the fallback for everything else, digits and spaces included. The two sets of ranges do
// not overlap, so the order of the tests does not matter.
FontScript FontLibrary::ScriptOf(char32_t c) {
  if (IsArabic(c)) return FontScript::Arabic;
  if (IsHan(c)) return FontScript::Han;
  return FontScript::Latin;
}

}  // namespace engine
