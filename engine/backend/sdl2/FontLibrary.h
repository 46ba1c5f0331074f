#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine {

// The faces texts are set in, one per family of scripts. Latin also carries Cyrillic and Greek.
enum class FontScript { Latin, Arabic, Han };

// A face opened at one pixel size: FreeType draws its glyphs, HarfBuzz shapes text with it (in
// 26.6 fixed point, the size's pixels times 64), and its line extends `ascent` pixels above the
// baseline and `descent` below it.
struct FontFace {
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  int ascent = 0;
  int descent = 0;
};

// The Noto fonts of the system (Debian's fonts-noto-core and fonts-noto-cjk), found by family
// name through fontconfig, or at Debian's paths when fontconfig does not know them; opened with
// FreeType at each pixel size on first use and kept for the life of the library.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Finds the font files; false with the missing families when one of them is not installed.
  bool Load(std::string* error);

  // The face of a script at a pixel size, with bold from the Latin family (the others have no
  // bold here and use their regular face); nullptr if the file cannot be opened.
  const FontFace* Get(FontScript script, bool bold, int pixelSize);
  // The family the script is set in, "Noto Sans" and so on.
  const std::string& family(FontScript script) const;
  // Whether the script's face has a glyph for the character.
  bool Provides(FontScript script, char32_t c);

  // Which script's face a character belongs to: Arabic, Han, or Latin for everything else
  // (the layout decides where spaces, digits and punctuation go).
  static FontScript ScriptOf(char32_t c);
  static bool IsHan(char32_t c);
  static bool IsArabic(char32_t c);

 private:
  struct FaceFile {
    std::string family;
    std::string path;
    long index = 0;
  };
  std::array<FaceFile, 3> regular_;
  FaceFile latinBold_;
  FT_Library freetype_ = nullptr;
  std::map<std::tuple<int, bool, int>, FontFace> open_;
  std::map<std::pair<int, char32_t>, bool> provides_;
  bool fontconfigStarted_ = false;
};

}  // namespace engine
