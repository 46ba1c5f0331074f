#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "operations/OperationFormulas.h"

namespace {

namespace of = operation_formulas;

TEST(OperationFormulasTest, TheNextCommanderLevelTakesFiveMoreUpToThirty) {
  const int expected[] = {5, 5, 10, 15, 20, 25, 30, 30, 30};
  for (int level = 0; level < static_cast<int>(std::size(expected)); ++level)
    EXPECT_EQ(of::MaxExp(level), expected[level]) << "level " << level;
  EXPECT_EQ(of::MaxExp(2000000000), 30);
}

// The authored enemies, unit attack 10 w and health 100 w for the win count w.
std::vector<engine::Vec2> Listed() {
  std::vector<engine::Vec2> list;
  for (int w = 0; w < of::kListedEnemies; ++w)
    list.push_back({10.f * w + 5, 100.f * w + 40});
  return list;
}

TEST(OperationFormulasTest, TheFirstTenEnemiesAreAuthoredWithChancesThatGrowWithTheWins) {
  engine::ScriptedRandom none;
  engine::Random::SetSource(&none);  // no draw below ten wins
  const of::EnemyValues at0 = of::EnemyData(0, 3, Listed(), 500, 900);
  EXPECT_EQ(at0, (of::EnemyValues{5, 40, 0, 0, 0}));
  const of::EnemyValues at9 = of::EnemyData(9, 3, Listed(), 500, 900);
  EXPECT_FLOAT_EQ(at9[0], 95);
  EXPECT_FLOAT_EQ(at9[1], 940);
  EXPECT_FLOAT_EQ(at9[2], 0.14f * 9);
  EXPECT_FLOAT_EQ(at9[3], 0.22f * 9);
  EXPECT_FLOAT_EQ(at9[4], 0.18f * 9);
}

TEST(OperationFormulasTest, FromTenWinsTheEnemyGrowsWithTheWinsTheLevelAndTheSquad) {
  struct Case {
    int wins, level;
    float power, health;
    float attack, hp;            // the attack and health formulas
    float comboFloor, comboTop;  // the bounds of the combo draw; stun and regeneration alike
  };
  const Case cases[] = {
      // 0.093 × 10 × 2 + 0.8 × 50; 0.43 × 10 × 2 + 0.88 × 200; the floor 0.05 × 10 + 2 = 2.5,
      // × 0.02 = 0.05, is raised to 0.3; the top (1 + 2) × 0.4.
      {10, 2, 50, 200, 0.093f * 10 * 2 + 40, 0.43f * 10 * 2 + 176, 0.3f, 1.2f},
      // 0.465 × 50 × 4; 2.15 × 50 × 4; floor (2.5 + 4) × 0.02 = 0.13 → 0.3; top 9 × 0.4.
      {50, 4, 0, 0, 0.465f * 50 * 4, 2.15f * 50 * 4, 0.3f, 3.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wins);
    engine::ScriptedRandom draws;
    draws.PushFloat(c.comboFloor);  // the lowest combo the draw allows
    draws.PushFloat(0.5f);          // stun
    draws.PushFloat(0.6f);          // regeneration
    engine::Random::SetSource(&draws);
    const of::EnemyValues e = of::EnemyData(c.wins, c.level, Listed(), c.power, c.health);
    EXPECT_EQ(draws.remaining(), 0u) << "three draws, combo first";
    EXPECT_NEAR(e[0], c.attack, 1e-3f * c.attack);
    EXPECT_NEAR(e[1], c.hp, 1e-3f * c.hp);
    EXPECT_FLOAT_EQ(e[2], c.comboFloor);
    EXPECT_FLOAT_EQ(e[3], 0.5f);
    EXPECT_FLOAT_EQ(e[4], 0.6f);
    EXPECT_FLOAT_EQ(of::EnemyChanceFloor(c.wins, c.level, 0.02f), c.comboFloor);
    EXPECT_FLOAT_EQ(of::EnemyChanceCeiling(c.wins, c.level, 0.4f), c.comboTop);
    // A draw outside the bounds is a fault the scripted source reports.
    engine::ScriptedRandom outside;
    outside.PushFloat(c.comboTop + 0.5f);
    engine::Random::SetSource(&outside);
    EXPECT_ANY_THROW(of::EnemyData(c.wins, c.level, Listed(), c.power, c.health));
  }
  engine::Random::SetSource(nullptr);
  // The floor of a chance draw stays within 0.3 and 4 however far the wins go.
  EXPECT_FLOAT_EQ(of::EnemyChanceFloor(1000, 10, 0.4f), 4);
}

TEST(OperationFormulasTest, TheCooldownRunsFromElevenWinsForTwoAndAHalfToSixMinutes) {
  struct Case {
    int wins;
    bool applies;
    double minutes;
  };
  const Case cases[] = {{10, false, 2.3}, {11, true, 2.5}, {12, true, 2.7},
                        {28, true, 5.9},  {29, true, 6},   {40, true, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(of::CooldownApplies(c.wins), c.applies) << c.wins;
    EXPECT_NEAR(of::CooldownLength(c.wins).TotalMinutes(), c.minutes, 1e-6) << c.wins;
  }
  using engine::TimeSpan;
  EXPECT_EQ(of::CooldownLeft(11, TimeSpan::FromSeconds(30)), TimeSpan::FromSeconds(120));
  EXPECT_EQ(of::CooldownLeft(11, TimeSpan::FromMinutes(3)), TimeSpan{});
  // A start in the future (a clock set back) leaves the whole wait, never more.
  EXPECT_EQ(of::CooldownLeft(40, -TimeSpan::FromHours(5)), TimeSpan::FromMinutes(6));
  EXPECT_EQ(of::CountdownText(TimeSpan::FromSeconds(150.9)), "02:30");
  EXPECT_EQ(of::CountdownText(TimeSpan::FromSeconds(-3)), "00:00");
}

}  // namespace
