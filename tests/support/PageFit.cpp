#include "tests/support/PageFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Ui.h"

void ExpectButtonsForAFinger(const std::string& page, const std::string& except) {
  std::vector<const engine::InteractiveItem*> buttons;
  const engine::Vec2 screen = engine::Ui::screenSize();
  for (const auto& item : engine::Ui::interactiveItems()) {
    if (item.id.rfind(page + "/", 0) != 0 || item.id == except) continue;
    SCOPED_TRACE(item.id);
    EXPECT_GE(item.rect.x, 0);
    EXPECT_GE(item.rect.y, 0);
    EXPECT_LE(item.rect.xMax(), screen.x);
    EXPECT_LE(item.rect.yMax(), screen.y);
    EXPECT_GE(std::min(item.rect.width, item.rect.height), 100) << "too small for a finger";
    for (const auto* other : buttons) {
      const engine::Rect both = item.rect.Intersect(other->rect);
      EXPECT_FALSE(both.width > 0 && both.height > 0) << "overlaps " << other->id;
    }
    buttons.push_back(&item);
  }
  EXPECT_FALSE(buttons.empty());
}
