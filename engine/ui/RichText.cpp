/*
 * Turns tagged text into styled runs in one pass from left to right. ParseRichText cuts the text
 * at angle brackets and hands plain stretches to Literal and tag bodies to Tag, which moves a
 * stack of styles or adds a sprite run. A tag that is refused goes back through Literal, so it
 * shows up as written.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {

// Only s is lowered, so prefix must already be in lower case. The cast keeps bytes above 127 from
// reaching tolower as negative values.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

bool EqualsNoCase(std::string_view s, std::string_view lower) {
  return s.size() == lower.size() && StartsWithNoCase(s, lower);
}

// A non-negative whole number of at most six digits.
std::optional<int> Index(std::string_view s) {
  // Six digits keep v at 999999 or less, so the sum cannot overflow; a sign is refused like any
  // other character.
  if (s.empty() || s.size() > 6) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// A positive size: digits with an optional fraction ("24", "30.5").
std::optional<float> Size(std::string_view s) {
  if (s.empty() || s.size() > 8) return std::nullopt;
  double whole = 0, scale = 0;
  bool dot = false, digit = false;
  for (char c : s) {
    // A second dot matches neither this branch nor the digits and refuses the whole string.
    if (c == '.' && !dot) {
      dot = true;
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      if (dot) {
        // For "30.5" whole is 30 at the dot, scale drops to 0.1 and the 5 adds 0.5.
        scale /= 10;
        whole += (c - '0') * scale;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digit || whole <= 0) return std::nullopt;
  return static_cast<float>(whole);
}

// styles_ holds one entry more than kinds_: the base style lies at the bottom, and styles_[i + 1]
// is the style in force after the tag kinds_[i] opened.
class Parser {
 public:
  explicit Parser(const TextStyle& base) { styles_.push_back(base); }

  void Literal(std::string_view s) {
    const TextStyle& st = styles_.back();
    // Text in an unchanged style joins the previous run, so a literal "<" does not split a label.
    // A sprite run is not extended, since its text has to stay empty.
    if (!runs_.empty() && runs_.back().sprite < 0 && runs_.back().color == st.color &&
        runs_.back().size == st.size && runs_.back().bold == st.bold) {
      runs_.back().text.append(s);
      return;
    }
    runs_.push_back(TextRun{std::string(s), st.color, st.size, st.bold, -1});
  }

  // Applies the tag between '<' and '>'; false when it is not one we understand.
  bool Tag(std::string_view body) {
    if (EqualsNoCase(body, "b")) return Push(Kind::Bold, [](TextStyle& s) { s.bold = true; });
    if (EqualsNoCase(body, "/b")) return Pop(Kind::Bold);
    if (EqualsNoCase(body, "/color")) return Pop(Kind::Color);
    if (EqualsNoCase(body, "/size")) return Pop(Kind::Size);
    if (StartsWithNoCase(body, "color=")) {
      auto c = ParseHexColor(body.substr(6));
      if (!c) return false;
      return Push(Kind::Color, [&](TextStyle& s) { s.color = *c; });
    }
    if (StartsWithNoCase(body, "size=")) {
      auto v = Size(body.substr(5));
      if (!v) return false;
      return Push(Kind::Size, [&](TextStyle& s) { s.size = *v; });
    }
    std::optional<int> sprite;
    if (StartsWithNoCase(body, "sprite=")) sprite = Index(body.substr(7));
    if (StartsWithNoCase(body, "sprite index=")) sprite = Index(body.substr(13));
    if (!sprite) return false;
    const TextStyle& st = styles_.back();
    runs_.push_back(TextRun{{}, st.color, st.size, st.bold, *sprite});
    return true;
  }

  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  enum class Kind { Bold, Color, Size };

  template <class F>
  bool Push(Kind kind, F change) {
    TextStyle next = styles_.back();
    change(next);
    styles_.push_back(next);
    kinds_.push_back(kind);
    return true;
  }

  // Closes the innermost open tag of this kind, and every tag opened inside it.
  bool Pop(Kind kind) {
    // In "<b><size=30>x</b>" the match is at 0, which leaves no kinds and only the base style. A
    // later "</size>" then finds nothing open and stays literal.
    for (std::size_t i = kinds_.size(); i-- > 0;) {
      if (kinds_[i] != kind) continue;
      kinds_.resize(i);
      styles_.resize(i + 1);
      return true;
    }
    return false;
  }

  std::vector<TextStyle> styles_;
  std::vector<Kind> kinds_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
  Parser p(base);
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      p.Literal(text.substr(i));
      break;
    }
    if (open > i) p.Literal(text.substr(i, open - i));
    std::size_t close = text.find('>', open + 1);
    std::size_t nextOpen = text.find('<', open + 1);
    // A "<" with no ">" before the next "<" is plain text. Only that one character is consumed, so
    // in "1 < 2 <b>x" the real tag is still found.
    if (close == std::string_view::npos ||
        (nextOpen != std::string_view::npos && nextOpen < close)) {
      p.Literal("<");
      i = open + 1;
      continue;
    }
    if (!p.Tag(text.substr(open + 1, close - open - 1))) {
      p.Literal(text.substr(open, close - open + 1));
    }
    i = close + 1;
  }
  return p.Take();
}

std::string PlainText(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& r : runs)
    out += r.text;
  return out;
}

}  // namespace engine
