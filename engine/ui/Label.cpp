/*
 * Splits a label's text into styled runs and looks up the sprites placed inside it.
 */
#include "engine/ui/Label.h"

#include "engine/render/Icons.h"

namespace engine {

std::vector<TextRun> Label::runs() const {
  TextStyle base{color, fontSize, bold};
  if (!richText) {
    // Empty plain text gives no runs, not one empty run.
    if (text.empty()) return {};
    return {TextRun{text, color, fontSize, bold, -1}};
  }
  return ParseRichText(text, base);
}

std::string_view Label::InlineSprite(int index) const {
  if (inlineSprites.empty()) return Icons::ForInlineSprite(index);
  // The label's own list replaces the shared icons entirely, so an index outside it gives an empty
  // name.
  if (index < 0 || index >= static_cast<int>(inlineSprites.size())) return {};
  return inlineSprites[static_cast<std::size_t>(index)];
}

void SetText(const Handle<Label>& label, std::string text) {
  if (Label* l = label.get()) l->text = std::move(text);
}

}  // namespace engine
