#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// One stretch of a label's text in one style, or one inline sprite.
struct TextRun {
  std::string text;  // empty for a sprite
  Color color;
  float size = 0;
  bool bold = false;
  int sprite = -1;  // index of the inline sprite, or -1 for text
  bool operator==(const TextRun&) const = default;
};

struct TextStyle {
  Color color;
  float size = 0;
  bool bold = false;
};

// Splits text into runs. The tags understood (names in any letter case) are <color=#RRGGBB>
// and <color=#RRGGBBAA> ... </color>, <size=N> ... </size>, <b> ... </b>, <sprite=N> and
// <sprite index=N>; tags nest. Anything else, a closing tag with nothing open among them, stays
// literal text.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// The text alone, tags removed (sprites dropped), as a player reads it.
std::string PlainText(const std::vector<TextRun>& runs);

}  // namespace engine
