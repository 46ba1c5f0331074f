#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/Summary.h"
#include "core/GameManager.h"
#include "events/EventChestKart.h"
#include "tests/events/ScheduleHost.h"
#include "tests/support/TestGame.h"

namespace {

// A player past the tutorial holding two event chests, against a local schedule host whose chest
// event runs beside the ladder and police events: it opens both from the head-up display's chest
// button.
TEST(AutoplayEventChestTest, ThePlayerOpensTheEventChestsItHoldsWhileTheEventIsLive) {
  ScheduleHost host;
  TestGame game(host.Setup());
  game.LaunchToShopWith([](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("GuideDone", true);
    s.Set("OynadigiTumZamanSaniyesi", "6");
    s.Set("EventChest", 2);
    s.Set("CRYSTAL", 0);
  });
  const double frame = 1.0 / 20;
  Autoplay player(game.runtime().world(), frame, [&game, frame] {
    game.clock().AdvanceSeconds(frame);
    game.runtime().Frame(frame);
  });
  player.Play(45);
  ASSERT_TRUE(GameManager::ChestEventAktif);
  EXPECT_EQ(GameManager::EventChest, 0);
  EXPECT_EQ(game.save().Load("EventChest", -1), 0);
  EXPECT_EQ(EventChestKart::opened, 2);
  const auto summary = nlohmann::json::parse(GameStateSummary());
  EXPECT_EQ(summary["eventChests"], 2);
  EXPECT_EQ(player.missedTaps(), 0);
}

}  // namespace
