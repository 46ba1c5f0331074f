#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/Summary.h"
#include "core/GameManager.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "tests/events/ScheduleHost.h"
#include "tests/support/TestGame.h"

namespace {

bool CoinOut(const char* pool) {
  engine::Object* o = engine::TheWorld().Find(pool);
  for (int i = 0; o && i < o->childCount(); ++i)
    if (o->GetChild(i)->activeSelf()) return true;
  return false;
}

// A player past the tutorial holding some material of both events, against a local schedule
// host whose ladder and police events run: it takes the coins that come out, spends the
// material and collects the rows it unlocks.
TEST(AutoplayCoinEventsTest, ThePlayerTakesCoinsClimbsAndCollectsRows) {
  ScheduleHost host;
  TestGame game(host.Setup());
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("GuideDone", true);
    s.Set("OynadigiTumZamanSaniyesi", "6");
    // The runs of the schedule's end dates are already under way: the fetch resets nothing.
    const ScheduleLines lines;
    s.Set("merdiveneventtimesaved", lines.lines[5]);
    s.Set("Policeeventtimesaved", lines.lines[9]);
    s.Set("MerdivenMateryali", 23);  // levels 1 and 2
    s.Set("PoliceMateryali", 10);    // level 1
  });
  const double frame = 1.0 / 20;
  Autoplay player(game.runtime().world(), frame, [&game, frame] {
    game.clock().AdvanceSeconds(frame);
    game.runtime().Frame(frame);
  });
  player.Play(40);
  ASSERT_TRUE(GameManager::MerdivenEventAktif && GameManager::PoliceEventAktif);
  EXPECT_GE(MerdivenEventManager::OdulKacaKadarToplandi, 2);
  EXPECT_GE(PoliceEventManager::OdulKacaKadarToplandi, 1);
  EXPECT_FALSE(CoinOut("EventCoinlerPool")) << "the coin of the tick at 27 s is taken";
  EXPECT_FALSE(CoinOut("EventCoinlerPoolPolice"));
  EXPECT_GT(MerdivenEventManager::MerdivenMateryali + PoliceEventManager::PoliceMateryali +
                MerdivenEventManager::upgsayisi + PoliceEventManager::upgsayisi,
            0)
      << "the coins' material came in";
  const std::string summary = GameStateSummary();
  EXPECT_NE(
      summary.find("\"ladderRow\":" + std::to_string(MerdivenEventManager::OdulKacaKadarToplandi)),
      std::string::npos)
      << summary;
  EXPECT_NE(summary.find("\"policeRow\":"), std::string::npos);
  EXPECT_EQ(player.missedTaps(), 0);
}

}  // namespace
