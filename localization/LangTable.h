#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Lang.h"

// A table file compiled into the game (localization/Localization.cmake): its path in the
// repository, for error messages, and its bytes.
struct LangTableFile {
  std::string_view path;
  std::string_view bytes;
};

// A table file that is not a complete, well-formed table; the message names the file and row.
class LangTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a mission title shows: the station name, the count and the cash-desk number.
struct LangTitleValues {
  std::string_view name;
  int count = 0;
  int desk = 0;
};

// One language's texts, read from its table file and checked whole: a JSON array of
// [property, text] rows, every property of core/Lang.def in its order, no text empty or holding
// a control character, and mission titles that show exactly the values their property allows
// ({name}, {count}, {desk}). Texts are used as they stand, never as format strings.
class LangTable {
 public:
  static LangTable Parse(const LangTableFile& file);

  // The text of a property; a mission title is built from `values`.
  std::string Text(LangText id, const LangTitleValues& values) const;

 private:
  struct Piece {
    enum class Kind { kText, kName, kCount, kDesk };
    Kind kind = Kind::kText;
    std::string text;
  };

  LangTable() = default;
  static std::vector<Piece> ParseTitle(const LangTableFile& file, int row, LangText id,
                                       std::string_view text);

  std::array<std::string, kLangTextCount> texts_;
  std::array<std::vector<Piece>, kLangMissionTitleCount> titles_;
};
