#include "engine/ui/Label.h"

namespace engine {

std::vector<TextRun> Label::runs() const {
  TextStyle base{color, fontSize, bold};
  if (!richText) {
    if (text.empty()) return {};
    return {TextRun{text, color, fontSize, bold, -1}};
  }
  return ParseRichText(text, base);
}

}  // namespace engine
