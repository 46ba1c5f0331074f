#include <gtest/gtest.h>

#include <string>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/EventTimers.h"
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
  void BootLive() {
    Boot(
        [](engine::SaveStore& s) {
          for (int c = 0; c < 4; ++c) {
            fx::OwnCard(s, c);
            fx::Seat(s, c, c);
          }
          fx::DigSlots(s, 20, 100);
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

}  // namespace
