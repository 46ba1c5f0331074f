#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// A text label of the interface. The game writes `text`; runs() is the text as drawn: rich-text
// tags resolved into styled runs and inline sprites (see ParseRichText), or the whole text as
// one literal run when richText is off (text from other players or a server).
// Labels do not catch taps unless raycastTarget is set.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  std::string text;
  float fontSize = 36;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  // The smallest fraction of fontSize the text may be set at where, at fontSize, it would reach
  // outside the label's box (1: always at fontSize).
  float minScale = 1;
  Alignment alignment = Alignment::MiddleCenter;
  // The icons its <sprite=N> tags show, by N; empty: the game's shared inline sprites
  // (Icons::ForInlineSprite). A page whose texts number their icons their own way gives them.
  std::vector<std::string> inlineSprites;

  std::vector<TextRun> runs() const;
  // What a player reads: the runs' text without tags or sprites.
  std::string plainText() const { return PlainText(runs()); }
  // The icon a <sprite=N> of this label shows; empty when N names none.
  std::string_view InlineSprite(int index) const;
};

// Writes `text` into the label behind `label`; a page whose label is missing or gone stays as
// it is.
void SetText(const Handle<Label>& label, std::string text);

}  // namespace engine
