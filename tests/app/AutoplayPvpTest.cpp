/*
 * Runs the headless player against an in-memory opponent and checks that it names itself, wins and
 * spins the wheel. The save and the opponent's record are prepared during launch; the connector
 * then leads the fetcher to that database. Results are read from static counters and again from
 * the summary JSON.
 */
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/Summary.h"
#include "core/GameManager.h"
#include "engine/content/JsonText.h"
#include "operations/OperationPvp.h"
#include "operations/PlayerDataFetcher.h"
#include "operations/PvpOdulAcilimi.h"
#include "tests/operations/PvpRig.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// A player with its squad seated and no name yet, PvP on, one weak opponent published, played
// for `seconds`.
TEST(AutoplayPvpTest, ThePlayerChoosesANameFightsAnOpponentAndSpinsTheWheel) {
  // Declared before the game, so it is destroyed after it.
  RecordingDatabase db;
  TestGame game;
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    pvp_fixture::Squad(s);
    // Deleted after the squad is written, so a name found at the end was chosen during play.
    s.Delete("Playername");
    s.Set("ToplamOrderSayisi", 18);
    s.Set("OrderCountdownStartTime", engine::UtcNow().ticks);
    pvp::OwnRecord peer;
    peer.name = "Weakling";
    peer.cards = {1, 2, 3, 0};
    peer.seats = {
        pvp::SeatValues{0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}};
    ASSERT_TRUE(db.fake.Create({pvp::kCollection, "weakling0001"}, pvp::NewDocumentFields(peer))
                    .result()
                    .status.ok());
  });
  PlayerDataFetcher::connector = [&db](const std::string&) { return &db; };
  GM::PvPEnabled = true;
  const int reputation = GM::Reputation();
  const double frame = 1.0 / 20;
  Autoplay player(game.runtime().world(), frame, [&game, frame] {
    game.clock().AdvanceSeconds(frame);
    game.runtime().Frame(frame);
  });
  player.Play(90);
  // The static connector captures this test's local database and must not outlive it.
  PlayerDataFetcher::connector = {};
  EXPECT_FALSE(GM::Playername.empty());
  EXPECT_GE(OperationPvp::pvpWins, 1);
  // Exact, not a minimum: two wins must add 10, and no other change is tolerated.
  EXPECT_EQ(GM::Reputation(), reputation + 5 * OperationPvp::pvpWins);
  EXPECT_GE(PvpOdulAcilimi::spins, 1);
  EXPECT_EQ(player.missedTaps(), 0);
  std::string problem;
  const auto summary = engine::ParseJsonText(GameStateSummary(), &problem);
  ASSERT_TRUE(summary.has_value()) << problem;
  EXPECT_EQ((*summary)["pvpWins"], OperationPvp::pvpWins);
  EXPECT_EQ((*summary)["reputation"], GM::Reputation());
}

}  // namespace
