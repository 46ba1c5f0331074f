/*
 * Walks one battle from seating a commander through the page to its outcome, and prints the power
 * total and the result. It asserts that the seat is taken, the battle button is usable and the
 * battle starts; which side wins is left open.
 */
#include "collection/kart.h"
#include "core/GameManager.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "tests/operations/OperationRig.h"

namespace {

namespace fx = operation_fixture;
using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

class BattleFlowTest : public OperationRig {};

TEST_F(BattleFlowTest, Explore) {
  Boot([](engine::SaveStore& s) {
    for (int c = 0; c < 4; ++c)
      fx::OwnCard(s, c);
    // Filled dig slots are needed as well as a seated commander before the battle button becomes
    // usable.
    fx::DigSlots(s, 20, 100);
  });
  Enter();
  SeatThroughThePage(0, 0);
  EXPECT_TRUE(OperasyonCharacters::kartchoosen[0]);
  EXPECT_TRUE(Usable("Operations/Buttons/BattleButton"));
  std::cout << Text("Operations/Info/Totals/Power") << "\n";
  StartBattle();
  EXPECT_TRUE(Base().isSavasClicked);
  RunBattleToItsEnd();
  std::cout << "won " << FishingScene::battlesWon << " lost " << FishingScene::battlesLost << " W "
            << GM::KazanilanOperasyonSayisi << "\n";
}

}  // namespace
