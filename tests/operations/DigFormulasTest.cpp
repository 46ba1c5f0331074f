/*
 * Checks the dig formulas as plain functions, without starting a game: inputs go in and exact
 * results come out. Where a formula draws random numbers, a Scripted object becomes the random
 * source and the case pushes the draws beforehand, in the order the formula takes them. Afterwards
 * remaining() must be 0, so a formula that draws too little fails even if its result is right. The
 * other cases pass the roll as an argument or need none.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/random/Random.h"
#include "operations/DigFormulas.h"

namespace {

namespace df = dig_formulas;

// Scripted draws for the duration of a case.
struct Scripted {
  // The source is a pointer to a member, so this object must outlive the calls under test. The
  // destructor body clears the pointer before draws itself is destroyed.
  Scripted() { engine::Random::SetSource(&draws); }
  ~Scripted() { engine::Random::SetSource(nullptr); }
  engine::ScriptedRandom draws;
};

// The roll walks down the weights: an entry is taken when the remainder is at most its weight,
// otherwise that weight is subtracted and the next one tried. On {70, 22, 6, 2, 0}, 70.5 leaves
// 0.5, which fits in 22, so the rarity is 2. On the last table 101 leaves 7 against a weight of 6,
// so no entry fits.
TEST(DigFormulasTest, TheRarityRollPerShovelTable) {
  struct Case {
    const char* what;
    df::Weights weights;
    float roll;
    int rarity;
  };
  const Case cases[] = {
      {"all common", {100, 0, 0, 0, 0}, 100, 1},
      {"all legendary", {0, 0, 0, 0, 100}, 37, 5},
      {"a roll of exactly 0 matches a weight of 0", {0, 0, 0, 0, 100}, 0, 1},
      {"on an entry's edge", {70, 22, 6, 2, 0}, 70, 1},
      {"just past it", {70, 22, 6, 2, 0}, 70.5f, 2},
      {"the last non-zero entry", {70, 22, 6, 2, 0}, 100, 4},
      {"a remainder above every entry takes the last non-zero one", {70, 22, 6, 2, 0}, 100.01f, 4},
      {"the remainder on a legendary table", {25, 32, 25, 12, 6}, 101, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(df::RarityOf(c.weights, c.roll), c.rarity);
  }
  Scripted s;
  s.draws.PushFloat(99);  // 29 after common, 7 after good, 1 after rare
  EXPECT_EQ(df::RollRarity({70, 22, 6, 2, 0}), 4);
  EXPECT_EQ(s.draws.remaining(), 0u);
}

// The six floats in value order, each at the value given.
void SixFloats(engine::ScriptedRandom& r, const df::Values& x) {
  for (float v : x)
    r.PushFloat(v);
}

// Rarity is the multiplier. Power and health drop the draw's fraction first, so 10.7 counts as 10
// and 100.2 as 100; the other four keep theirs.
TEST(DigFormulasTest, TheDugItemsValuesBySlot) {
  // Rarity 2, level 3, all ranks 0: no gate holds, so no lucky draw is made.
  const df::Ranks open{0, 0, 0, 0};
  const df::Values draws{10.7f, 100.2f, 0.5f, 0.3f, 0.45f, 0.6f};
  struct Case {
    int slot;
    df::Values expected;
  };
  // power 2 x 10 + 9, health 2 x 100 + 52, chance 0.5 x 2 + 1, regen 0.6, combo 0.9, stun 1.2.
  const Case cases[] = {
      {0, {29, 252, 2, 0, 0.9f, 0}},
      {1, {29, 252, 2, 0.6f, 0, 0}},  // four places taken before stun
      {2, {29, 0, 0, 0, 0.9f, 1.2f}},
      {3, {0, 252, 2, 0.6f, 0.9f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    Scripted s;
    SixFloats(s.draws, draws);
    const df::Values v = df::RollValues(2, 3, c.slot, open);
    for (std::size_t k = 0; k < v.size(); ++k)
      EXPECT_FLOAT_EQ(v[k], c.expected[k]) << "value " << k;
    // All six floats are used up on each slot, even for values the slot leaves at 0, so skipping a
    // draw for an unused value would shift the ones after it.
    EXPECT_EQ(s.draws.remaining(), 0u);
    int nonZero = 0;
    for (float x : v)
      nonZero += x != 0;
    EXPECT_LE(nonZero, 4);
  }
}

// A rank equal to the rarity already gates, as chance shows here. A gated value takes its float
// first and then one int for luck, and that int is drawn even when the pass is gone.
TEST(DigFormulasTest, AGateTheRarityIsTooLowForPassesOnlyThroughTheOneLuckyDraw) {
  // Rarity 1 on slot 1; health ranks 2 and chance ranks 1: both gated.
  const df::Ranks ranks{0, 2, 1, 0};
  {
    Scripted s;
    s.draws.PushFloat(3);      // power
    s.draws.PushFloat(20);     // health
    s.draws.PushInt(9);        // lucky: health is written
    s.draws.PushFloat(1.5f);   // chance
    s.draws.PushInt(9);        // lucky again, but the pass is taken
    s.draws.PushFloat(0.2f);   // regeneration
    s.draws.PushFloat(0.15f);  // combo (not on slot 1)
    s.draws.PushFloat(0.3f);   // stun
    const df::Values v = df::RollValues(1, 1, 1, ranks);
    EXPECT_FLOAT_EQ(v[0], 12);
    EXPECT_FLOAT_EQ(v[1], 72) << "1 x 20 + 52, through the lucky pass";
    EXPECT_FLOAT_EQ(v[2], 0) << "the pass is used once a dig";
    EXPECT_FLOAT_EQ(v[3], 0.2f);
    EXPECT_FLOAT_EQ(v[5], 0.3f);
    EXPECT_EQ(s.draws.remaining(), 0u);
  }
  {
    Scripted s;
    s.draws.PushFloat(3);
    s.draws.PushFloat(20);
    s.draws.PushInt(4);  // not lucky: no health
    s.draws.PushFloat(1.5f);
    // The failed draw for health did not use up the pass, so chance can still take it.
    s.draws.PushInt(9);  // lucky chance: without the +1
    s.draws.PushFloat(0.2f);
    s.draws.PushFloat(0.15f);
    s.draws.PushFloat(0.3f);
    const df::Values v = df::RollValues(1, 1, 1, ranks);
    EXPECT_FLOAT_EQ(v[1], 0);
    EXPECT_FLOAT_EQ(v[2], 1.5f) << "a lucky chance lacks the +1 a normal one has";
    EXPECT_EQ(s.draws.remaining(), 0u);
  }
}

// Each of the six values adds 1 if the first set is higher, takes 1 off if it is lower and adds
// nothing on a tie. The first pair wins on power and health and loses on chance and regeneration:
// 2 - 2 = 0.
TEST(DigFormulasTest, TheBetterCountComparesValueByValue) {
  EXPECT_EQ(df::BetterCount({10, 20, 1, 0, 0, 0}, {5, 10, 2, 0.4f, 0, 0}), 0);
  EXPECT_EQ(df::BetterCount({10, 0, 0, 0.4f, 0, 0}, {0, 0, 0, 0, 0, 0}), 2);
  EXPECT_EQ(df::BetterCount({0, 0, 0, 0.3f, 0, 0}, {0, 0, 0, 0.4f, 0, 0}), -1)
      << "0.4 compares as 0.4, not as 0";
}

TEST(DigFormulasTest, TheShovelLevelAgainstItsTable) {
  // The second argument is the table's length. Level 0 is not a usable level, so a length of 5
  // gives levels 1 to 4.
  EXPECT_EQ(df::ClampShovelLevel(0, 5), 1);
  EXPECT_EQ(df::ClampShovelLevel(4, 5), 4);
  EXPECT_EQ(df::ClampShovelLevel(9, 5), 4) << "the highest level is the length - 1";
  EXPECT_TRUE(df::CanUpgrade(3, 5));
  EXPECT_FALSE(df::CanUpgrade(4, 5));
}

TEST(DigFormulasTest, WaitsAndTheirTexts) {
  using engine::TimeSpan;
  const TimeSpan wait = df::kUpgradeWait;
  EXPECT_EQ(df::WaitLeft(wait, TimeSpan::FromMinutes(12)), TimeSpan::FromMinutes(18));
  EXPECT_EQ(df::WaitLeft(wait, TimeSpan::FromMinutes(31)).ticks, 0);
  EXPECT_EQ(df::WaitLeft(wait, TimeSpan::FromMinutes(-90)), wait)
      << "a clock set back never makes the wait longer";
  // Seconds are cut, not rounded, so a wait with 59 seconds left already reads 0h 0m.
  EXPECT_EQ(df::HoursMinutes(TimeSpan::FromMinutes(179.5), "h", "m"), "2h 59m");
  EXPECT_EQ(df::HoursMinutes(TimeSpan::FromSeconds(59), "h", "m"), "0h 0m");
}

// One roll can reveal several entries, and a lower roll does not simply reveal more: on the normal
// chest 95 hides the first entry and shows the second, while 40 does the reverse.
TEST(DigFormulasTest, TheChestsReveals) {
  struct Case {
    const char* what;
    df::ChestTable table;
    float roll;
    std::array<bool, 5> shown;
  };
  const Case cases[] = {
      {"normal, 95", df::kNormalChest, 95, {false, true, true, true, false}},
      {"normal, 40", df::kNormalChest, 40, {true, false, false, true, false}},
      {"normal, 0 reveals all five", df::kNormalChest, 0, {true, true, true, true, true}},
      {"rare, 99", df::kRareChest, 99, {true, false, true, true, true}},
      {"rare, 70", df::kRareChest, 70, {true, true, false, true, true}},
      {"nothing revealed takes the last non-zero weight",
       {10, 0, 0, 0, 0},
       50,
       {true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(df::ChestReveals(c.table, c.roll), c.shown);
  }
  EXPECT_DOUBLE_EQ(df::ChestMoney(10, 3), 2300);
}

TEST(DigFormulasTest, TheTracksStepsAndAmounts) {
  // The entry is (wins - 1) modulo the track length, so 10 wins give 9 and 11 wins give 0.
  EXPECT_EQ(df::TrackEntry(11, 10), 0) << "the track repeats every N wins";
  EXPECT_EQ(df::TrackEntry(1, 10), 0);
  EXPECT_EQ(df::TrackEntry(0, 10), 0) << "no wins yet counts as the first step";
  EXPECT_EQ(df::TrackEntry(10, 10), 9);
  using K = df::TrackKind;
  struct Case {
    K kind;
    int pass;
    int amount;
    const char* text;
  };
  const Case cases[] = {
      {K::Yok, 3, 0, ""},        {K::Kristal, 1, 3, "x3"}, {K::Kazi, 3, 9, "x9"},
      {K::Mcoin, 2, 10, "x10"},  {K::Rozet, 3, 12, "x12"}, {K::Chest4, 3, 3, "x3"},
      {K::Ekipman2, 2, 2, "x2"}, {K::Para, 3, 3, "3/min"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(df::kTrackKindNames[static_cast<std::size_t>(c.kind)]);
    if (c.kind != K::Para) {
      EXPECT_EQ(df::TrackAmount(c.kind, c.pass), c.amount);
    }
    EXPECT_EQ(df::TrackAmountText(c.kind, c.pass, "min"), c.text);
  }
  // A golden pass triples the seconds of income, not the zone's part.
  EXPECT_DOUBLE_EQ(df::TrackMoney(10, 3, 4), 10 * 60 * 3 + 400);
}

}  // namespace
