/*
 * Checks a language's JSON table row by row and builds texts from it. Parse stops at the first
 * fault by throwing through Fail, so a half-read table never gets out. Plain texts are stored as
 * they are, while ParseTitle cuts mission titles into pieces that Text later joins with the
 * caller's values. Both stores are indexed by the LangText value.
 */
#include "localization/LangTable.h"

#include <nlohmann/json.hpp>

#include "engine/content/JsonText.h"

namespace {

// Row 0 stands for the file as a whole and is left out of the message; real rows count from 1.
[[noreturn]] void Fail(const LangTableFile& file, int row, const std::string& what) {
  std::string where(file.path);
  if (row > 0) where += ": row " + std::to_string(row);
  throw LangTableError(where + ": " + what);
}

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace

LangTable LangTable::Parse(const LangTableFile& file) {
  std::string problem;
  std::optional<nlohmann::json> parsed = engine::ParseJsonText(file.bytes, &problem);
  if (!parsed) Fail(file, 0, "not valid JSON: " + problem);
  const nlohmann::json& doc = *parsed;
  if (!doc.is_array()) Fail(file, 0, "expected an array of [property, text] rows");
  // With the count settled here, the loop can index every row without a further check.
  if (doc.size() != static_cast<std::size_t>(kLangTextCount)) {
    Fail(file, 0,
         "has " + std::to_string(doc.size()) + " rows, expected " + std::to_string(kLangTextCount));
  }

  LangTable table;
  for (int i = 0; i < kLangTextCount; ++i) {
    const int row = i + 1;
    const auto id = static_cast<LangText>(i);
    const auto& entry = doc[static_cast<std::size_t>(i)];
    // The size is tested before the elements are looked at, so a short row fails here instead of
    // being read past its end.
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) {
      Fail(file, row, "expected [property, text], two strings");
    }
    const auto& name = entry[0].get_ref<const std::string&>();
    const auto& text = entry[1].get_ref<const std::string&>();
    // Rows are matched by position, so a missing or swapped row shows up at the first place where
    // the names differ.
    if (name != LangTextName(id)) {
      Fail(file, row, "expected " + Quoted(LangTextName(id)) + ", found " + Quoted(name));
    }
    if (text.empty()) Fail(file, row, Quoted(name) + " has an empty text");
    // Unsigned, because the bytes of non-ASCII UTF-8 characters could be negative as plain char
    // and would then count as control characters.
    for (unsigned char c : text) {
      if (c < 0x20 || c == 0x7f) {
        Fail(file, row, Quoted(name) + " holds a control character (a line break or a tab)");
      }
    }
    // titles_ has room only for the mission titles, so their LangText values must lie below
    // kLangMissionTitleCount.
    if (IsMissionTitle(id)) {
      table.titles_[static_cast<std::size_t>(i)] = ParseTitle(file, row, id, text);
    } else {
      table.texts_[static_cast<std::size_t>(i)] = text;
    }
  }
  return table;
}

// A mission title is fixed text with {name}, {count} and {desk} marking where its values go.
// The station-upgrade title shows the name and the count, the cash-desk title the desk and the
// count, every other title the count alone; each exactly once.
std::vector<LangTable::Piece> LangTable::ParseTitle(const LangTableFile& file, int row, LangText id,
                                                    std::string_view text) {
  struct Slot {
    std::string_view mark;
    Piece::Kind kind;
    bool allowed;
    int seen = 0;
  };
  std::array<Slot, 3> slots = {{
      {"{name}", Piece::Kind::kName, id == LangText::GorevUpgradeTitle},
      {"{count}", Piece::Kind::kCount, true},
      {"{desk}", Piece::Kind::kDesk, id == LangText::GorevKasiyerTitle},
  }};
  const std::string name(LangTextName(id));

  std::vector<Piece> pieces;
  std::string literal;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    // The brace that ends a mark is skipped together with the mark, so one met here has no opening
    // partner.
    if (c == '}') Fail(file, row, Quoted(name) + " has a \"}\" that closes nothing");
    if (c != '{') {
      literal += c;
      ++at;
      continue;
    }
    // Without a closing brace the rest of the text becomes the mark, which matches no slot and is
    // quoted in the error.
    const std::size_t close = text.find('}', at);
    const std::string_view mark =
        text.substr(at, close == std::string_view::npos ? std::string_view::npos : close - at + 1);
    Slot* slot = nullptr;
    for (auto& s : slots) {
      if (s.mark == mark) slot = &s;
    }
    if (!slot || !slot->allowed) {
      Fail(file, row, Quoted(name) + " cannot show " + Quoted(mark));
    }
    ++slot->seen;
    // "Do {count} jobs" becomes three pieces: the text "Do ", the count and the text " jobs".
    // Empty text between marks adds no piece.
    if (!literal.empty()) pieces.push_back({Piece::Kind::kText, std::move(literal)});
    // A moved-from string has no guaranteed content, so it is cleared before it collects again.
    literal.clear();
    pieces.push_back({slot->kind, {}});
    at += mark.size();
  }
  if (!literal.empty()) pieces.push_back({Piece::Kind::kText, std::move(literal)});
  // Catches a mark that is missing as well as one that is repeated.
  for (const auto& s : slots) {
    if (s.allowed && s.seen != 1) {
      Fail(file, row, Quoted(name) + " must show " + std::string(s.mark) + " once");
    }
  }
  return pieces;
}

// `values` matters only for mission titles; any other text is returned as stored.
std::string LangTable::Text(LangText id, const LangTitleValues& values) const {
  const auto i = static_cast<std::size_t>(id);
  if (!IsMissionTitle(id)) return texts_.at(i);
  std::string out;
  for (const auto& piece : titles_[i]) {
    switch (piece.kind) {
      case Piece::Kind::kText:
        out += piece.text;
        break;
      case Piece::Kind::kName:
        out += values.name;
        break;
      case Piece::Kind::kCount:
        out += std::to_string(values.count);
        break;
      case Piece::Kind::kDesk:
        out += std::to_string(values.desk);
        break;
    }
  }
  return out;
}
