#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/Summary.h"
#include "core/GameManager.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "tests/events/ScheduleHost.h"
#include "tests/support/TestGame.h"

namespace {

// A player past the tutorial, with three battle wins and two bulk orders counted, against a local
// schedule host whose conquest and radar events run: it claims stages and ladder steps.
TEST(AutoplayEventsTest, ThePlayerClaimsConquestStagesAndRadarSteps) {
  ScheduleHost host;
  TestGame game(host.Setup());
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("GuideDone", true);
    s.Set("OynadigiTumZamanSaniyesi", "6");
    // The runs of the schedule's end dates are already under way: the fetch resets nothing.
    const ScheduleLines lines;
    s.Set("conquesteventtimesaved", lines.lines[1]);
    s.Set("radareventtimesaved", lines.lines[3]);
    s.Set("ConquestKazanilanSavas", 3);
    s.Set("ChallangeEventTamamlanan", 0);
    s.Set("Event_OrderYap", 2);
    // The order board waits its longest, so no order is collected meanwhile.
    s.Set("ToplamOrderSayisi", 18);
    s.Set("OrderCountdownStartTime", engine::UtcNow().ticks);
  });
  const double frame = 1.0 / 20;
  Autoplay player(game.runtime().world(), frame, [&game, frame] {
    game.clock().AdvanceSeconds(frame);
    game.runtime().Frame(frame);
  });
  player.Play(90);
  ASSERT_TRUE(GameManager::ConquestEventAktif && GameManager::RadarEventAktif);
  const auto& stages = game.content().events.conquest.istenenVeOdul;
  int reachable = 0;
  while (reachable < static_cast<int>(stages.size()) &&
         stages[static_cast<std::size_t>(reachable)].x <= 3)
    ++reachable;
  EXPECT_EQ(ConquestEvent::TamamlananConquest, reachable) << "every stage three wins reach";
  EXPECT_EQ(ChallangeEventManager::Event_OrderYap, 0) << "the orders' tier claimed";
  EXPECT_GE(ChallangeEventManager::Event_ListOdulKacta, 1);
  const std::string summary = GameStateSummary();
  EXPECT_NE(summary.find("\"conquestStage\":" + std::to_string(reachable)), std::string::npos)
      << summary;
  EXPECT_NE(summary.find("\"radarStep\":"), std::string::npos);
  EXPECT_EQ(player.missedTaps(), 0);
}

}  // namespace
