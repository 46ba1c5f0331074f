/*
 * Plays whole battles in a booted game and checks what each outcome leaves behind in the pages,
 * the counters and the save file. Squad prepares a save whose strength decides the likely winner,
 * and the fixture's Enter, StartBattle and RunBattleToItsEnd then carry it through in that order.
 * A win, a loss, a battle given up and a first battle are covered. The last test replays one seed
 * and compares winner and save.
 */
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "events/ConquestEvent.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/KomutanKontrol.h"
#include "tests/operations/OperationRig.h"

namespace {

namespace fx = operation_fixture;
using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

// Four commanders seated and the dig slots filled with `power` and `health` each.
std::function<void(engine::SaveStore&)> Squad(int power, int health, int wins = -1) {
  return [=](engine::SaveStore& s) {
    for (int c = 0; c < 4; ++c) {
      fx::OwnCard(s, c);
      fx::Seat(s, c, c);
    }
    fx::DigSlots(s, power, health);
    if (wins >= 0) s.Set("SimdiyeKadarTutulanBalik", wins);
  };
}

int ActiveBackdrops(const FishingScene& battle) {
  int n = 0;
  for (int i = 0; i < battle._OperationArea->childCount(); ++i)
    n += battle._OperationArea->GetChild(i)->activeSelf() ? 1 : 0;
  return n;
}

class BattleRoadTest : public OperationRig {
 protected:
  // Runs the battle to its end, noting each attack animation the turn clock plays.
  std::vector<std::string> RunNotingTurns() {
    // The area's animation state is sampled after every frame and noted only when it changes, so
    // an attack that lasts many frames counts as one turn. The loop ends when the battle is over
    // and its page is gone, or after 7200 frames, so a battle that hangs cannot hang the test.
    std::vector<std::string> turns;
    const engine::Animator& area = *Base()._sahneOperateAnimator;
    std::string last = area.currentState();
    for (int frame = 0; frame < 60 * 120 && (Base().isSavasClicked || Shown("Operations/Battle"));
         ++frame) {
      game->Advance(TestGame::kFrame);
      if (area.currentState() != last) {
        last = area.currentState();
        if (last == "Base Layer.BizSaldiriyoruz" || last == "Base Layer.OnlarSaldiriyor")
          turns.push_back(last);
      }
    }
    return turns;
  }
};

TEST_F(BattleRoadTest, AWonBattleCountsTheOperationPaysAndPutsTheAreaBack) {
  Boot(Squad(20, 100));
  ASSERT_EQ(GM::KazanilanOperasyonSayisi, 1) << "a first run has one operation won";
  Enter();
  // Taken before the battle starts, so the saved stamp can be shown to lie between this moment and
  // the present one.
  const std::int64_t before = engine::UtcNow().ticks;
  StartBattle();
  FishingScene& battle = Battle();
  EXPECT_TRUE(Base().isSavasClicked);
  EXPECT_TRUE(PageReferences::OperasyonBolgesindeSavastayim);
  EXPECT_TRUE(Shown("Operations/Battle"));
  EXPECT_TRUE(Shown("Operations/Battle/StopButton"));
  EXPECT_FALSE(Shown("Operations/Buttons"));
  EXPECT_FALSE(Shown("Operations/Seats"));
  EXPECT_TRUE(battle._OperationArea->GetChild(0)->activeSelf()) << "(1 - 1) % 3";
  EXPECT_EQ(ActiveBackdrops(battle), 1);
  EXPECT_EQ(battle.aktifKomutanListesi.size(), 4u);
  EXPECT_EQ(battle.aktifDusmanListesi.size(), 4u);
  // Enemy models are borrowed: during the battle this one hangs under its place in the area, and
  // after it the model must be back under EnemyPool, ready for the next battle.
  EXPECT_EQ(battle.EnemyTypes[2]->parent(), battle._EnemyCharsParent[2].get());
  const auto stamp = save().Load<std::int64_t>("OperasyonFishingCountdownStartTime");
  EXPECT_TRUE(stamp > before && stamp <= engine::UtcNow().ticks) << "the PvE start, saved";
  EXPECT_EQ(save().Load("ToplamOperasyonGidis", 0), 1);
  // Each enemy draws its own factors of the same enemy values.
  const float a0 = battle.aktifDusmanListesi[0]->Attack;
  // One difference among the three is enough, since two enemies could draw equal factors.
  EXPECT_TRUE(a0 != battle.aktifDusmanListesi[1]->Attack ||
              a0 != battle.aktifDusmanListesi[2]->Attack);

  // Read before the battle runs, because the win pays money and the check at the end compares
  // against this amount.
  const double money = GM::Para;
  const std::vector<std::string> turns = RunNotingTurns();
  ASSERT_FALSE(turns.empty());
  for (std::size_t i = 0; i < turns.size(); ++i)
    EXPECT_EQ(turns[i], i % 2 ? "Base Layer.OnlarSaldiriyor" : "Base Layer.BizSaldiriyoruz")
        << "turn " << i << ": the player's side opens, then the sides alternate";
  EXPECT_EQ(FishingScene::battlesWon, 1);
  EXPECT_EQ(battle._hpkacenemy->text, "0") << "the last blow shows on the enemy's pool";
  EXPECT_LT(battle._enemySlider->value(), 1);
  // The save starts from one operation won, so this win makes two, both in the running game and
  // under its save key.
  EXPECT_EQ(GM::KazanilanOperasyonSayisi, 2);
  EXPECT_EQ(save().Load("SimdiyeKadarTutulanBalik", 0), 2);
  EXPECT_EQ(save().Load("BalikTutulduSayisiGorev", 0), 1);
  EXPECT_EQ(ConquestEvent::ConquestKazanilanSavas, 1);
  EXPECT_EQ(save().Load("ConquestKazanilanSavas", 0), 1);
  EXPECT_EQ(Base().KarakterExp, 1) << "the win's reward event";
  EXPECT_EQ(save().Load("OperasyonKarakterExp", 0), 1);
  EXPECT_GE(GM::Para, money + 3) << "the reward pays the income and 3 per age";
  EXPECT_FALSE(Base().isSavasClicked);
  EXPECT_FALSE(PageReferences::OperasyonBolgesindeSavastayim);
  EXPECT_FALSE(Shown("Operations/Battle"));
  EXPECT_TRUE(Shown("Operations/Seats"));
  EXPECT_FALSE(battle._OperationArea->activeSelf()) << "the backdrops are put away";
  EXPECT_EQ(battle.EnemyTypes[2]->parent(), battle.EnemyPool.get());
  EXPECT_TRUE(Usable("Operations/Buttons/BattleButton"));
  EXPECT_EQ(Base()._sahneOperateAnimator->currentState(), "Base Layer.idleOperation");
}

TEST_F(BattleRoadTest, ALostBattleShowsTheNoticeAndFromSixWinsTheCountdownWhileItRuns) {
  // Units this weak are meant to lose, and nine wins fall between the two limits: the countdown
  // shows from six wins, but a cooldown remains only from eleven.
  Boot(Squad(1, 2, 9));
  Enter();
  StartBattle();
  EXPECT_TRUE(Base().Fishing_isCountingDown) << "raised by every battle from six wins";
  EXPECT_TRUE(Base()._fishingStartveNormal[1]->activeSelf());
  RunBattleToItsEnd();
  EXPECT_EQ(FishingScene::battlesLost, 1);
  EXPECT_EQ(GM::KazanilanOperasyonSayisi, 9);
  EXPECT_EQ(ConquestEvent::ConquestKazanilanSavas, 0);
  // The key appears with a first win, as the won battle above shows, so its absence proves that
  // the loss counted nothing.
  EXPECT_FALSE(save().Exists("BalikTutulduSayisiGorev"));
  EXPECT_EQ(Base().KarakterExp, 0);
  EXPECT_FALSE(Base().Fishing_isCountingDown) << "no cooldown below eleven wins";
  ASSERT_TRUE(Shown("Operations/Lost"));
  EXPECT_EQ(Text("Operations/Lost/Window/Title"), "WE LOST!");
  ASSERT_TRUE(Tap("Operations/Lost/Window/CloseButton"));
  EXPECT_FALSE(Shown("Operations/Lost"));
}

TEST_F(BattleRoadTest, TheStopButtonGivesARunningBattleUp) {
  Boot(Squad(20, 100));
  Enter();
  StartBattle();
  // The battle is clicked before its turns begin. Waiting for savasbasladi makes sure the stop
  // button ends a running battle and not its opening.
  game->RunUntil([this] { return Battle().savasbasladi; }, 3, "the battle's start");
  ASSERT_TRUE(Tap("Operations/Battle/StopButton"));
  EXPECT_EQ(FishingScene::battlesLost, 1);
  EXPECT_FALSE(Battle().savasbasladi);
  EXPECT_EQ(Text("Operations/Battle/Player/Pool"), "0") << "a pool given up shows none left";
  RunBattleToItsEnd();
  EXPECT_EQ(GM::KazanilanOperasyonSayisi, 1);
  EXPECT_TRUE(Shown("Operations/Lost"));
}

TEST_F(BattleRoadTest, WithNoOperationWonNeitherTheStopButtonNorABackdropShows) {
  // A stored count of 0 differs from a first run's count of 1. By the formula in the won battle's
  // test, (0 - 1) % 3 is -1 in C++, which is no backdrop's place.
  Boot(Squad(20, 100, 0));
  Enter();
  // The two taps are made one by one so that the enemy's values can be read on the page between
  // them.
  ASSERT_TRUE(Tap("Operations/Buttons/BattleButton"));
  EXPECT_EQ(Text("Operations/EnemyPage/Window/Stats/Power"), "POWER: 20")
      << "the first authored enemy, its four units together";
  ASSERT_TRUE(Tap("Operations/EnemyPage/Window/StartButton"));
  EXPECT_FALSE(Shown("Operations/Battle/StopButton"));
  EXPECT_EQ(ActiveBackdrops(Battle()), 0);
  RunBattleToItsEnd();
  EXPECT_EQ(GM::KazanilanOperasyonSayisi, 1);
}

// One battle from a fresh start of the game with `seed`: its winner and the whole save file.
std::pair<bool, engine::SaveStore::Contents> SeededBattle(std::uint32_t seed) {
  // The seed is set before anything boots, so every draw of the run, from the start of the game
  // on, follows from it.
  engine::Random::InitState(seed);
  // A fixture made by hand, outside the test runner: TestBody must be defined because it is pure
  // virtual in testing::Test. The runner does not call SetUp or TearDown on it, and it is
  // destroyed on return, so each call starts with a new one.
  struct Run : OperationRig {
    void TestBody() override {}
  } run;
  run.Boot([](engine::SaveStore& s) {
    Squad(6, 60, 3)(s);
    fx::DigSlots(s, 6, 60, 10);  // a crystal at 40 % a win: the draw is in the save
  });
  run.Enter();
  run.StartBattle();
  run.RunBattleToItsEnd();
  return {FishingScene::battlesWon == 1, run.save().Snapshot()};
}

TEST(SeededBattleTest, TheSameSeedGivesTheSameWinnerAndTheSameSaveKeys) {
  const auto first = SeededBattle(20261227);
  const auto again = SeededBattle(20261227);
  EXPECT_EQ(first.first, again.first);
  EXPECT_TRUE(first.second == again.second) << "the save files differ";
  // Two empty saves would also be equal. Looking for a key that the operations write makes sure
  // that the runs left something to compare.
  EXPECT_TRUE(std::any_of(first.second.begin(), first.second.end(),
                          [](const auto& kv) { return kv.first == "OperasyonKarakterExp"; }));
}

}  // namespace
