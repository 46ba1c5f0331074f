/*
 * Drives the first-start privacy notice through a whole game, once with policy addresses in the
 * settings and once without. Both tests start from a save in which nothing is accepted, launch the
 * shop and tap by item path. Results are read from the save, the list of opened links, the log and
 * the engine's time scale.
 */
#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "tests/support/TestGame.h"

namespace {

constexpr const char* kAccept = "PrivacyStart/Panel/AcceptButton";

// The accept button stands for the whole notice: if it can't be found, the notice counts as gone.
bool NoticeShown() {
  return engine::Ui::FindItem(kAccept) != nullptr;
}

TEST(PrivacyNoticeTest, AFirstStartShowsTheNoticeOverTheShopUntilThePlayerAccepts) {
  TestGame::Setup setup;
  setup.privacyAccepted = false;
  setup.settings.Set("links.privacy", "https://brellik.example/privacy");
  setup.settings.Set("links.terms", "https://brellik.example/terms");
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(0.1);
  ASSERT_TRUE(NoticeShown());
  EXPECT_FALSE(game.TryTap("TopButtons/MenuButton").delivered) << "the notice covers the shop";
  game.Advance(30);
  EXPECT_FALSE(game.save().Exists("PrivacyPolicyAccepted")) << "showing the notice accepts nothing";

  ASSERT_TRUE(game.Tap("PrivacyStart/Panel/Links/PrivacyButton"));
  ASSERT_TRUE(game.Tap("PrivacyStart/Panel/Links/TermsButton"));
  EXPECT_EQ(game.links().opened, (std::vector<std::string>{"https://brellik.example/privacy",
                                                           "https://brellik.example/terms"}));
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Slowed to half so that the later check for 1 proves accepting restored the scale; left at its
  // default it would prove nothing.
  engine::Time::set_timeScale(0.5f);
  ASSERT_TRUE(game.Tap(kAccept));
  EXPECT_TRUE(game.save().Load<bool>("PrivacyPolicyAccepted"));
  EXPECT_FALSE(NoticeShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ACCEPT"), lines.end());
  EXPECT_TRUE(game.Tap("TopButtons/MenuButton"));

  // A second launch in the same game keeps its save, so the stored acceptance must hold the notice
  // back.
  game.LaunchToShop();
  game.Advance(0.1);
  EXPECT_FALSE(NoticeShown()) << "accepted once, the notice stays away";
}

TEST(PrivacyNoticeTest, WithoutAddressesTheNoticeOffersOnlyItsAcceptButton) {
  TestGame::Setup setup;
  setup.privacyAccepted = false;
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(0.1);
  ASSERT_TRUE(NoticeShown());
  EXPECT_FALSE(game.TryTap("PrivacyStart/Panel/Links/PrivacyButton").delivered);
  EXPECT_FALSE(game.TryTap("PrivacyStart/Panel/Links/TermsButton").delivered);
  EXPECT_TRUE(game.Tap(kAccept));
}

}  // namespace
