/*
 * Tests the rules of a battle turn without the full game: who is hit, what the combo, stun and
 * regeneration rolls do, and how each side's health pool follows its units. Units enter the lists
 * of one FishingScene, and HitSomeOne takes its random numbers from a scripted source, so a test
 * must queue the draws in the order the turn uses them. The last test leaves single turns aside
 * and runs the scene's own frame update to its outcome.
 */
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/KomutanKontrol.h"
#include "tests/engine/ui/UiScene.h"

namespace {

// The turns of a battle on a bare engine: units of either side built as the scene builds them
// (a model whose third child carries the unit), and every draw scripted.
class AutoBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    battle = ui.world().CreateObject("Battle")->AddComponent<FishingScene>();
    // From here on random draws come from the script, so each test knows exactly what a turn
    // rolls, and remaining() tells whether a turn drew more or fewer numbers than expected.
    engine::Random::SetSource(&draws);
  }

  // A unit alive in its side's list with these values; a chance of -1 never triggers.
  KomutanKontrol* Unit(bool komutan, float hp, float attack, float combo = -1, float stun = -1,
                       float regen = -1) {
    // The order of creation matters: Body and Hands come first so that the unit is the model's
    // third child.
    engine::Object* model = ui.world().CreateObject("Model");
    ui.world().CreateObject("Body", model);
    ui.world().CreateObject("Hands", model);
    auto* u = ui.world().CreateObject("Unit", model)->AddComponent<KomutanKontrol>();
    u->komutan = komutan;
    u->_savasSahnesi = battle;
    u->maxHp = hp;
    u->Attack = attack;
    u->ComboChance = combo;
    u->StunChance = stun;
    u->RegenChance = regen;
    for (auto [name, label] :
         {std::pair{"Health", &u->_cankac}, std::pair{"Damage", &u->_hpDecreaseText},
          std::pair{"Healed", &u->_hpIncreaseText}})
      *label = ui.world().CreateObject(name, u->gameObject())->AddComponent<engine::Label>();
    // Resetit runs after the values and labels are set because it starts the unit from them. By
    // the time Unit returns, the side's pool has grown by the unit's health: enemies of 10 and 100
    // make a pool of 110.
    u->Resetit();
    battle->Living(komutan).emplace_back(u);
    return u;
  }
  // One shot's draws: the target's place in the living list, then the combo, stun and
  // regeneration rolls.
  void Shot(int target, float combo = 50, float stun = 50, float regen = 50) {
    draws.PushInt(target);
    draws.PushFloat(combo);
    draws.PushFloat(stun);
    draws.PushFloat(regen);
  }

  UiScene ui;
  engine::ScriptedRandom draws;
  FishingScene* battle = nullptr;
};

TEST_F(AutoBattleTest, AStunnedUnitSkipsExactlyOneTurnWithoutAnyRoll) {
  KomutanKontrol* us = Unit(true, 100, 10);
  KomutanKontrol* them = Unit(false, 100, 10);
  us->stunyedim = true;
  // Only the target is queued. A combo, stun or regeneration roll in the skipped turn would find
  // the script empty. The next turn uses all four draws and takes 10 from both the unit and its
  // pool, 100 to 90.
  draws.PushInt(0);  // the target is drawn, then the turn is skipped
  us->HitSomeOne();
  EXPECT_EQ(draws.remaining(), 0u);
  EXPECT_FLOAT_EQ(them->currentHp, 100);
  EXPECT_FALSE(us->stunyedim);
  Shot(0);
  us->HitSomeOne();
  EXPECT_EQ(draws.remaining(), 0u);
  EXPECT_FLOAT_EQ(them->currentHp, 90);
  EXPECT_FLOAT_EQ(battle->aktifCanEnemyGENEL, 90);
}

TEST_F(AutoBattleTest, OverkillCostsThePoolOnlyTheHealthLeftAndAHealAtFullAddsNothing) {
  KomutanKontrol* us = Unit(true, 100, 50, -1, -1, 100);
  KomutanKontrol* weak = Unit(false, 10, 1);
  Unit(false, 100, 1);
  EXPECT_FLOAT_EQ(battle->aktifCanEnemyGENEL, 110);
  // The hit of 50 on a unit with 10 health takes the pool from 110 to 100, while the damage label
  // still shows the full 50.
  Shot(0, 50, 50, 100);  // the regeneration roll of 100 heals the shooter at full health
  us->HitSomeOne();
  EXPECT_FLOAT_EQ(battle->aktifCanEnemyGENEL, 100) << "the 10 the unit had, not the 50 it took";
  EXPECT_TRUE(weak->death);
  EXPECT_FLOAT_EQ(weak->currentHp, 0);
  EXPECT_EQ(battle->aktifDusmanListesi.size(), 1u) << "the dead unit left its side's list";
  EXPECT_FLOAT_EQ(battle->aktifCanPlayerGENEL, 100);
  EXPECT_EQ(weak->_hpDecreaseText->text, "-50") << "the damage label shows the hit";
  EXPECT_EQ(weak->_cankac->text, "0");
  EXPECT_EQ(us->_hpIncreaseText->text, "+0") << "a heal at full health heals 0";
  us->Heal(30);
  EXPECT_FLOAT_EQ(us->currentHp, 100);
  EXPECT_FLOAT_EQ(battle->aktifCanPlayerGENEL, 100);
}

TEST_F(AutoBattleTest, AComboOnATargetKilledByTheFirstShotDealsNothingButStunAndRegenStillRoll) {
  KomutanKontrol* us = Unit(true, 100, 10, 100, 100, 100);
  us->currentHp = 50;
  // The unit's health was lowered by hand, so the pool must be lowered with it; otherwise the gain
  // checked at the end would start from 100.
  battle->aktifCanPlayerGENEL = 50;
  KomutanKontrol* them = Unit(false, 5, 1);
  Unit(false, 100, 1);
  // Rolls of 0 trigger all three effects. The first shot kills the unit of 5 health and takes the
  // pool from 105 to 100; the second takes nothing. The heal of 80 on 50 health stops at the
  // maximum, so unit and pool both gain 50.
  Shot(0, 0, 0, 0);
  us->HitSomeOne();
  EXPECT_EQ(draws.remaining(), 0u) << "all three rolls are drawn";
  EXPECT_TRUE(them->death);
  EXPECT_FLOAT_EQ(battle->aktifCanEnemyGENEL, 100) << "the combo's second shot hit a dead unit";
  EXPECT_TRUE(them->stunyedim);
  EXPECT_FLOAT_EQ(us->currentHp, 100) << "healed 0.8 x 100, within the maximum";
  EXPECT_FLOAT_EQ(battle->aktifCanPlayerGENEL, 100) << "the pool gains what the unit healed";
}

TEST_F(AutoBattleTest, AChanceTriggersOnARollUpToIt) {
  struct Case {
    float chance, roll;
    bool triggers;
  };
  // The comparison includes equality, so a chance of 0 still triggers on a roll of exactly 0. That
  // is why the fixture uses -1 for never. A chance above 100 behaves like 100.
  const Case cases[] = {{0, 0, true},     {0, 0.001f, false},   {100, 100, true},
                        {150, 100, true}, {37.5f, 37.5f, true}, {37.5f, 37.6f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chance << " / " << c.roll);
    // The lists are emptied for each case so that target 0 is the enemy just created, not one left
    // from the case before.
    battle->aktifKomutanListesi.clear();
    battle->aktifDusmanListesi.clear();
    battle->aktifCanEnemyGENEL = 0;
    KomutanKontrol* us = Unit(true, 100, 10, c.chance);
    KomutanKontrol* them = Unit(false, 1000, 1);
    Shot(0, c.roll);
    us->HitSomeOne();
    // One shot of 10 leaves 990 of 1000 health, a shot and its combo leave 980.
    EXPECT_FLOAT_EQ(them->currentHp, c.triggers ? 980 : 990) << "a combo is a second shot";
  }
}

TEST_F(AutoBattleTest, BothPoolsBelowOneInOneFrameIsOneLossAndTheTurnClockStops) {
  engine::Object* area = ui.world().CreateObject("Area");
  auto* anim = area->AddComponent<engine::Animator>();
  // The states the battle may play here: rest, the player side's attack and the two outcomes.
  for (const char* s : {"Base Layer.idleOperation", "Base Layer.BizSaldiriyoruz",
                        "Base Layer.EnemyKazandi", "Base Layer.BizKazandik"})
    anim->AddState({s, 1, false, {}});
  engine::Object* baseObject = ui.world().CreateObject("Base");
  baseObject->SetActive(false);
  auto* base = baseObject->AddComponent<BalikTut>();
  base->_sahneOperateAnimator = anim;
  battle->_balikTut = base;
  // Half a point on each side is already below one, so both sides are beaten in the same frame.
  // The player's defeat takes precedence and no win is counted.
  battle->aktifCanPlayerGENEL = 0.5f;
  battle->aktifCanEnemyGENEL = 0.5f;
  battle->savasbasladi = true;
  // If the clock still ran after the outcome, this overdue turn would replace the outcome's
  // animation with an attack, which the state check below would catch.
  battle->savastimer = 5;  // a turn is overdue
  ui.Frame();
  EXPECT_EQ(FishingScene::battlesLost, 1);
  EXPECT_EQ(FishingScene::battlesWon, 0);
  EXPECT_FALSE(battle->savasbasladi);
  EXPECT_EQ(anim->currentState(), "Base Layer.EnemyKazandi") << "no attack after the outcome";
  ui.Frame();
  EXPECT_EQ(FishingScene::battlesLost, 1) << "applied once";
}

}  // namespace
