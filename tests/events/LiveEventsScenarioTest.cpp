#include <gtest/gtest.h>

#include <string>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/EventTimers.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "services/VornikCloud.h"
#include "tests/events/ScheduleHost.h"
#include "tests/operations/OperationRig.h"
#include "tests/support/RealTimeWait.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;
namespace fx = operation_fixture;

// The real game against a local schedule host whose conquest and radar events run into January,
// with a squad strong enough to win a battle.
class LiveEventsScenarioTest : public OperationRig {
 protected:
  void BootLive(const std::function<void(engine::SaveStore&)>& more = {}) {
    Boot(
        [more](engine::SaveStore& s) {
          for (int c = 0; c < 4; ++c) {
            fx::OwnCard(s, c);
            fx::Seat(s, c, c);
          }
          fx::DigSlots(s, 20, 100);
          if (more) more(s);
        },
        host.Setup());
    EventTimers* timers = engine::TheWorld().FindObjectOfType<EventTimers>();
    RunUntilAnswered(
        *game, [timers] { return timers->DataCekildi; }, "the schedule");
    // The tutorial done and six play periods in: the events come on at their next step.
    GM::GuideDone = true;
    VornikCloud::OynadigiTumZamanSaniyesi = 6;
    game->Advance(61);
  }
  ScheduleHost host;
};

TEST_F(LiveEventsScenarioTest, BothEventsLiveCountABattleWinAndAStationLevel) {
  BootLive();
  ASSERT_TRUE(GM::ConquestEventAktif);
  ASSERT_TRUE(GM::RadarEventAktif);
  const std::string row = "RadarEventPage/Panel/Tasks/AlanUpgradeEt/Bar/Progress";

  ASSERT_TRUE(Tap("EventButtons/RadarButton"));
  ASSERT_TRUE(Shown("RadarEventPage"));
  const int before = ChallangeEventManager::Event_AlanUpgradeEt;
  // A station's income level bought while the event is live.
  Eklenti* station = engine::TheWorld().FindObjectOfType<Eklenti>();
  ASSERT_NE(station, nullptr);
  GM::Para = station->Fiyat() + 1;
  station->UpgradeEklenti();
  EXPECT_EQ(ChallangeEventManager::Event_AlanUpgradeEt, before + 1);
  ASSERT_TRUE(Tap("RadarEventPage/CloseButton"));
  game->Advance(0.3);
  ASSERT_TRUE(Tap("EventButtons/RadarButton"));
  EXPECT_EQ(save().Load("Event_AlanUpgradeEt", 0), before + 1) << "saved as the page opens";
  game->Advance(8.1);  // the row redraws every 8 s
  EXPECT_EQ(Text(row).rfind(std::to_string(before + 1) + "/", 0), 0u) << Text(row);
  ASSERT_TRUE(Tap("RadarEventPage/CloseButton"));
  game->Advance(0.3);

  Enter();
  StartBattle();
  RunBattleToItsEnd();
  EXPECT_EQ(ConquestEvent::ConquestKazanilanSavas, 1);
  ConquestEvent* conquest = engine::TheWorld().FindObjectOfType<ConquestEvent>(true);
  conquest->OpenitEventten(nullptr);
  game->Advance(0.2);
  EXPECT_EQ(Text("ConquestEventPage/Panel/Wins/Value"), "1");
  const auto& stage = game->content().events.conquest.istenenVeOdul[0];
  ASSERT_LE(stage.x, 1) << "the shipped first stage needs one win";
  ASSERT_TRUE(Shown("ConquestEventPage/InfoArea")) << "the first visit explains the event";
  ASSERT_TRUE(Tap("ConquestEventPage/InfoArea/Panel/CloseButton"));
  ASSERT_TRUE(Tap("ConquestEventPage/Panel/Map/Stage0/ClaimButton"));
  EXPECT_EQ(ConquestEvent::ConquestMedal, static_cast<int>(stage.y));
  EXPECT_EQ(ConquestEvent::TamamlananConquest, 1);
}

// The ladder and police events live: their head-up buttons and the events page open their pages,
// a ladder coin comes out in the shop and a tap takes it, and its material climbs to row 1.
TEST_F(LiveEventsScenarioTest, LadderAndPoliceLiveTheirCoinClimbsARow) {
  BootLive([](engine::SaveStore& s) {
    // The ladder's run is under way: the fetch keeps its material.
    s.Set("merdiveneventtimesaved", ScheduleLines().lines[5]);
    s.Set("MerdivenMateryali", 2);
  });
  ASSERT_TRUE(GM::MerdivenEventAktif);
  ASSERT_TRUE(GM::PoliceEventAktif);

  ASSERT_TRUE(Tap("EventButtons/PoliceButton"));
  ASSERT_TRUE(Shown("PoliceEventPage"));
  EXPECT_EQ(Text("PoliceEventPage/Panel/Countdown"), EventTimers::PolisKalanZaman);
  ASSERT_TRUE(Tap("PoliceEventPage/CloseButton"));
  game->Advance(0.3);
  ASSERT_TRUE(Tap("MiniButtons/EventsButton"));
  ASSERT_TRUE(Tap("EventsPage/Panel/Entries/Ladder"));
  ASSERT_TRUE(Shown("LadderEventPage"));
  ASSERT_TRUE(Tap("LadderEventPage/CloseButton"));
  game->Advance(0.3);

  engine::Object* pool = engine::TheWorld().Find("EventCoinlerPool");
  ASSERT_NE(pool, nullptr);
  engine::Object* coin = nullptr;
  ASSERT_TRUE(game->RunUntil(
      [&] {
        for (int i = 0; i < pool->childCount() && !coin; ++i)
          if (pool->GetChild(i)->activeSelf()) coin = pool->GetChild(i);
        return coin != nullptr;
      },
      30, "a ladder coin in the shop"));
  ASSERT_TRUE(game->TapWorld(*coin));
  EXPECT_EQ(MerdivenEventManager::MerdivenMateryali, 10);
  game->Advance(0.3);

  ASSERT_TRUE(Tap("EventButtons/LadderButton"));
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(Tap("LadderEventPage/Panel/SpendButton"));
  EXPECT_EQ(MerdivenEventManager::MerdivenSeviyesi, 1);
  ASSERT_TRUE(Tap("LadderEventPage/Panel/Rewards/Content/Row0/Open/CollectButton"));
  EXPECT_EQ(MerdivenEventManager::OdulKacaKadarToplandi, 1);
  EXPECT_EQ(save().Load("MerdivenEventKacta", 0), 1);
}

}  // namespace
