/*
 * Drives a whole game for the operation tests. Boot starts one on a fresh data directory with a
 * prepared save, Restart starts another on the same directory, and Enter opens the operation base,
 * which the seat and battle helpers then work on through taps. The functions in operation_fixture
 * write save keys and are meant for Boot's callback.
 */
#include "tests/operations/OperationRig.h"

#include "collection/kart.h"
#include "engine/ui/Ui.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperasyonKartChooseMini.h"
#include "scenes/GameStatics.h"

using page_canvas::Shown;

void OperationRig::Boot(const std::function<void(engine::SaveStore&)>& change,
                        TestGame::Setup setup) {
  // A second boot in one case starts from the process-start statics too.
  game.reset();
  // Comes after the old game is gone, so nothing done during its teardown ends up in the fresh
  // statics.
  ResetGameStatics();
  dir = std::make_unique<TempDir>();
  setup.dataDir = dir->path();
  game = std::make_unique<TestGame>(std::move(setup));
  game->LaunchToShopWith([&](engine::SaveStore& s) {
    // Written before the case's own changes, so a case can override it.
    s.Set("EklentiKuruldu0", true);
    if (change) change(s);
  });
  game->Advance(1);
}

void OperationRig::Restart() {
  // Taken before the old game is destroyed and set on the new clock before the launch, so no time
  // passes between the two runs. Only the data directory carries over from Boot's setup.
  const engine::DateTime now = engine::UtcNow();
  game.reset();
  ResetGameStatics();
  TestGame::Setup setup;
  setup.dataDir = dir->path();
  game = std::make_unique<TestGame>(std::move(setup));
  game->clock().Set(now);
  game->LaunchToShop();
  game->Advance(1);
}

void OperationRig::Enter() {
  ASSERT_TRUE(game->Tap("BottomBar/OperationsButton"));
  game->RunUntil([] { return Shown("Operations"); }, 1, "the operation base");
  // The leave button shows half a second after the base.
  game->Advance(1);
  if (Shown("Operations/PassPage")) ASSERT_TRUE(Tap("Operations/PassPage/Window/CloseButton"));
}

// Time moves on by 0.1 s even if the tap fails; cases that need exact timing call game->Tap
// instead.
bool OperationRig::Tap(const std::string& id) {
  const bool ok = game->Tap(id);
  game->Advance(0.1);
  return ok;
}

void OperationRig::SeatThroughThePage(int seat, int card) {
  ASSERT_TRUE(Tap(std::string(kPage) + "/Seats/Seat" + std::to_string(seat)));
  ASSERT_TRUE(Shown("Operations/Choose"));
  // The rows list the owned cards in their order; find the card's row.
  const std::string content = "Operations/Choose/Window/List/Content";
  engine::Object* rows = page_canvas::Element(content);
  ASSERT_NE(rows, nullptr);
  std::string row;
  for (int r = 0; r < rows->childCount(); ++r) {
    const auto* mini = rows->GetChild(r)->GetComponent<OperasyonKartChooseMini>();
    // Hidden rows are skipped, and if several match, the last one is used.
    if (mini && mini->_kart && mini->_kart->kartNum == card && rows->GetChild(r)->activeSelf())
      row = content + "/" + rows->GetChild(r)->name();
  }
  ASSERT_FALSE(row.empty()) << "no row shows card " << card;
  // A row takes a pick 0.6 s after its last one.
  game->Advance(0.7);
  ASSERT_TRUE(Tap(row));
  ASSERT_TRUE(Tap("Operations/Choose/Window/CloseButton"));
}

void OperationRig::StartBattle() {
  ASSERT_TRUE(Tap("Operations/Buttons/BattleButton"));
  ASSERT_TRUE(Shown("Operations/EnemyPage"));
  ASSERT_TRUE(Tap("Operations/EnemyPage/Window/StartButton"));
}

void OperationRig::RunBattleToItsEnd(double timeoutSeconds) {
  const BalikTut& base = Base();
  // Waits for both, so the battle page must also be gone when this returns.
  game->RunUntil([&base] { return !base.isSavasClicked && !Shown("Operations/Battle"); },
                 timeoutSeconds, "the battle's outcome and clean-up");
}

// Passing true also finds inactive objects. Fetch the reference again after Boot or Restart, since
// the old object dies with its game.
BalikTut& OperationRig::Base() const {
  return *engine::TheWorld().FindObjectOfType<BalikTut>(true);
}

FishingScene& OperationRig::Battle() const {
  return *engine::TheWorld().FindObjectOfType<FishingScene>(true);
}

OperasyonCharacters& OperationRig::Seats() const {
  return *engine::TheWorld().FindObjectOfType<OperasyonCharacters>(true);
}

namespace operation_fixture {

void OwnCard(engine::SaveStore& s, int card, int level, int operationLevel) {
  const std::string n = std::to_string(card);
  s.Set("KartSayisi" + n, 0);
  s.Set("kartLevel" + n, level);
  s.Set("kartOperasyonLevel" + n, operationLevel);
}

// The two keys must agree. Seating a second card on the same seat replaces the first key but
// leaves the earlier card marked as chosen.
void Seat(engine::SaveStore& s, int seat, int card) {
  s.Set("kartOperasyonSeat" + std::to_string(seat), card);
  s.Set("kartOperasyonChoosen" + std::to_string(card), true);
}

void DigSlots(engine::SaveStore& s, int power, int health, float chance, float regen, float combo,
              float stun) {
  // All four slots get the same values, so a plain total is four times the argument.
  for (int n = 0; n < 4; ++n) {
    const std::string k = std::to_string(n);
    s.Set("OperasyonGUCitemNum" + k, power);
    s.Set("OperasyonHPitemNum" + k, health);
    s.Set("OperasyonSANSitemNum" + k, chance);
    s.Set("OperasyonREGENitemNum" + k, regen);
    s.Set("OperasyonCOMBOitemNum" + k, combo);
    s.Set("OperasyonSTUNitemNum" + k, stun);
    s.Set("OperasyoniconNum" + k, 0);
    s.Set("OperasyonRarity" + k, 1);
    s.Set("OperasyonLevel" + k, 1);
  }
}

}  // namespace operation_fixture
