/*
 * Checks the layout of the interface for tests: whether a page's buttons can be reached and hit,
 * and whether drawn text stays in its box. The button check reads the engine's current interactive
 * items and reports through test expectations, while the label check only returns the offenders,
 * which Describe turns into text for a failure message.
 */
#include "tests/support/PageFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Ui.h"

void ExpectButtonsForAFinger(const std::string& page, const std::string& except) {
  std::vector<const engine::InteractiveItem*> buttons;
  const engine::Vec2 screen = engine::Ui::screenSize();
  for (const auto& item : engine::Ui::interactiveItems()) {
    // The slash keeps out pages whose name merely begins with `page`.
    if (item.id.rfind(page + "/", 0) != 0 || item.id == except) continue;
    SCOPED_TRACE(item.id);
    EXPECT_GE(item.rect.x, 0);
    EXPECT_GE(item.rect.y, 0);
    EXPECT_LE(item.rect.xMax(), screen.x);
    EXPECT_LE(item.rect.yMax(), screen.y);
    // The shorter side counts: 300 x 90 fails.
    EXPECT_GE(std::min(item.rect.width, item.rect.height), 100) << "too small for a finger";
    // Comparing with the earlier buttons only tests each pair once. Buttons that merely share an
    // edge pass, as their common area has no width or height.
    for (const auto* other : buttons) {
      const engine::Rect both = item.rect.Intersect(other->rect);
      EXPECT_FALSE(both.width > 0 && both.height > 0) << "overlaps " << other->id;
    }
    buttons.push_back(&item);
  }
  // Without this a misspelt page name would match nothing and pass.
  EXPECT_FALSE(buttons.empty());
}

std::vector<engine::DrawnLabel> OverflowingLabels(const std::vector<engine::DrawnLabel>& drawn) {
  constexpr float kSlack = 1;  // pixels; layouts round to whole pixels
  std::vector<engine::DrawnLabel> out;
  for (const engine::DrawnLabel& l : drawn) {
    const engine::Rect& t = l.textExtent;
    // Text may reach exactly 1 pixel past an edge; 1.5 pixels puts the label on the list.
    if (t.x < l.box.x - kSlack || t.y < l.box.y - kSlack || t.xMax() > l.box.xMax() + kSlack ||
        t.yMax() > l.box.yMax() + kSlack) {
      out.push_back(l);
    }
  }
  return out;
}

// Gives sizes only, so text that is shifted out of its box may be described with a size that would
// fit.
std::string Describe(const engine::DrawnLabel& label) {
  auto size = [](const engine::Rect& r) {
    return std::to_string(std::lround(r.width)) + " x " + std::to_string(std::lround(r.height));
  };
  return label.id + ": \"" + label.text + "\" needs " + size(label.textExtent) +
         " pixels in a box of " + size(label.box);
}
