#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

class BalikTut;
class FishingScene;
class OperasyonCharacters;

// The real game booted from a fixture save with its first station built (the bottom bar opens
// pages once a product exists), for the operation area: its base, seats and battles.
class OperationRig : public ::testing::Test {
 protected:
  static constexpr const char* kPage = "Operations";

 public:
  // Boots the game afresh, `change` writing the fixture into the save file; `setup` configures
  // the game (its online services).
  void Boot(const std::function<void(engine::SaveStore&)>& change = {}, TestGame::Setup setup = {});
  // A new start of the process on the same save file, its clock where the old one stopped.
  void Restart();
  // Taps the bottom bar's operations button and waits until the base shows; closes the pass page
  // when it pops up.
  void Enter();
  // Seats `card` in `seat` through the seat icon and the choose page's row of the card.
  void SeatThroughThePage(int seat, int card);
  // Starts a PvE battle from the base's battle button and the pre-battle page's start button.
  void StartBattle();
  // Runs until the battle's display is put away after its outcome.
  void RunBattleToItsEnd(double timeoutSeconds = 120);
  bool Tap(const std::string& id);

  BalikTut& Base() const;
  FishingScene& Battle() const;
  OperasyonCharacters& Seats() const;
  engine::SaveStore& save() { return game->save(); }

  // The save file's folder, which a restart keeps (declared first: it outlives the game).
  std::unique_ptr<TempDir> dir;
  std::unique_ptr<TestGame> game;
};

// Fixture writers for the save file.
namespace operation_fixture {

// Owns card `card` at card level `level`.
void OwnCard(engine::SaveStore& s, int card, int level = 1, int operationLevel = 1);
// Sits card `card` in seat `seat`.
void Seat(engine::SaveStore& s, int seat, int card);
// Fills the four dig slots, each with these values (power and health whole numbers).
void DigSlots(engine::SaveStore& s, int power, int health, float chance = 0, float regen = 0,
              float combo = 0, float stun = 0);

}  // namespace operation_fixture
