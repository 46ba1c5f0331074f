#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/Summary.h"
#include "collection/kart.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "operations/BalikChestOpen.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "tests/operations/OperationRig.h"
#include "tests/support/TestGame.h"

namespace {

namespace fx = operation_fixture;

// A player with three cards (the legendary card 5 the best of them, card 1 better than card 0)
// and the four dig slots filled with `power` and `health`, played for `seconds`.
class AutoplayOperationsTest : public ::testing::Test {
 protected:
  // power 0: the dig slots stay empty and the player digs with `shovels`.
  void Play(int power, int health, double seconds, int shovels = 0, int commanderLevel = 1) {
    game.LaunchToShopWith([&](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      for (int card : {0, 1, 5})
        fx::OwnCard(s, card);
      if (power > 0) fx::DigSlots(s, power, health);
      // Without shovels no dig changes the squad between battles.
      s.Set("LootHakki", shovels);
      s.Set("OperasyonKarakterLevel", commanderLevel);
      // The order board waits its longest, so no order's coins level the squad between battles.
      s.Set("ToplamOrderSayisi", 18);
      s.Set("OrderCountdownStartTime", engine::UtcNow().ticks);
    });
    const double frame = 1.0 / 20;
    Autoplay player(game.runtime().world(), frame, [this, frame] {
      game.clock().AdvanceSeconds(frame);
      game.runtime().Frame(frame);
    });
    player.Play(seconds);
    missed = player.missedTaps();
  }

  static int SeatOf(int card) {
    for (int s = 0; s < 4; ++s) {
      const kart* c = OperasyonCharacters::kartchoosen[static_cast<std::size_t>(s)].get();
      if (c && c->kartNum == card) return s;
    }
    return -1;
  }

  TestGame game;
  int missed = -1;
};

TEST_F(AutoplayOperationsTest, ThePlayerSeatsItsBestCardsLeaderFirstAndWinsBattles) {
  Play(20, 100, 60);
  EXPECT_EQ(SeatOf(5), 0) << "the best card leads";
  EXPECT_EQ(SeatOf(1), 1);
  EXPECT_EQ(SeatOf(0), 2);
  EXPECT_EQ(game.save().Load("kartOperasyonSeat0", -1), 5) << "seated through the page";
  EXPECT_GE(FishingScene::battlesWon, 1);
  EXPECT_EQ(FishingScene::battlesLost, 0);
  EXPECT_EQ(GameManager::KazanilanOperasyonSayisi, 1 + FishingScene::battlesWon);
  EXPECT_EQ(missed, 0);
}

// It digs the four slots full, keeps the better pieces, wins with them and opens the chest.
TEST_F(AutoplayOperationsTest, ThePlayerDigsWhileItHasShovelsAndOpensTheChestAfterAWin) {
  Play(0, 0, 90, 6, 20);
  EXPECT_TRUE(BalikTut::DigSlotsFilled());
  EXPECT_GE(BalikTut::digsMade, 4);
  EXPECT_EQ(game.save().Load("ToplamYapilanKazi", 0), BalikTut::digsMade);
  EXPECT_GE(FishingScene::battlesWon, 1);
  EXPECT_EQ(BalikChestOpen::chestsOpened, FishingScene::battlesWon);
  const auto summary = nlohmann::json::parse(GameStateSummary());
  EXPECT_EQ(summary["digs"], BalikTut::digsMade);
  EXPECT_EQ(summary["shovelLevel"], 1);
  EXPECT_EQ(missed, 0);
  EXPECT_FALSE(PageReferences::OperasyonBolgesindeyim) << "the player left the area";
}

TEST_F(AutoplayOperationsTest, AfterALostBattleTheSameSquadWaitsMinutesBeforeItTriesAgain) {
  Play(1, 2, 120);
  EXPECT_EQ(FishingScene::battlesLost, 1);
  EXPECT_EQ(FishingScene::battlesWon, 0);
  EXPECT_EQ(missed, 0);
  EXPECT_FALSE(PageReferences::OperasyonBolgesindeyim) << "the player left the area";
}

// Play that ends some seven seconds after the squad could first be seated: too short for a pick
// and the way out, so no pick is started that the end would cut off, and the player is out of the
// area when play ends.
TEST_F(AutoplayOperationsTest, NearTheEndOfPlayNoPickIsStartedThatCannotFinish) {
  Play(20, 100, 19);
  EXPECT_EQ(missed, 0);
  EXPECT_FALSE(PageReferences::OperasyonBolgesindeyim) << "the player left the area";
}

}  // namespace
