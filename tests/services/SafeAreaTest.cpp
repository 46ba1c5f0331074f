/*
 * Launches the shop and checks that the top safe-area filler has its image disabled while its
 * object stays active, so anything else on that object keeps running.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "services/androidisekapat.h"
#include "tests/support/TestGame.h"

namespace {

TEST(SafeAreaTest, TheTopSafeAreaFillerIsHiddenWhenTheShopStarts) {
  TestGame game;
  game.LaunchToShop();
  auto* safeArea = engine::TheWorld().FindObjectOfType<androidisekapat>();
  ASSERT_NE(safeArea, nullptr);
  ASSERT_TRUE(safeArea->_safetop);
  EXPECT_FALSE(safeArea->_safetop->enabled());
  EXPECT_TRUE(safeArea->_safetop->gameObject()->activeSelf()) << "only its image is switched off";
}

}  // namespace
