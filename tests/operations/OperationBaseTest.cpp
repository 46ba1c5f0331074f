/*
 * Runs the operation base inside a booted game. A case writes its save through Boot, goes in with
 * Enter, then acts on the BalikTut object or taps the page. Results are read in several places:
 * the object's fields, the GameManager statics, the save and the labels on screen. The save has to
 * be prepared in Boot's callback, because that runs as part of the launch, before the base is
 * opened.
 */
#include <string>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "engine/random/Random.h"
#include "engine/ui/Label.h"
#include "operations/BalikTut.h"
#include "tests/operations/OperationRig.h"

namespace {

namespace fx = operation_fixture;
using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

// What a player reads on a label, without its tags.
std::string Plain(const std::string& id) {
  return page_canvas::Element(id)->GetComponent<engine::Label>()->plainText();
}

// at() throws for a number outside the card list, and a negative one becomes a huge index and
// throws too.
const kart& Card(int n) {
  return *kartlar::Tumkartlar.at(static_cast<std::size_t>(n));
}

class OperationBaseTest : public OperationRig {};

TEST_F(OperationBaseTest, TheTotalsSumTheSlotsRaisedByTheOfficeAndTheSeatedCards) {
  Boot([](engine::SaveStore& s) {
    fx::OwnCard(s, 0);
    fx::OwnCard(s, 5, 1, 2);  // operation level 2: twice its battle values
    fx::Seat(s, 0, 0);
    fx::Seat(s, 2, 5);  // seats 1 and 3 stay empty
    fx::DigSlots(s, 25, 100, 2.5f, 1, 0.5f, 0.25f);
  });
  // Set after Boot, which resets the statics, and before Enter, so that the totals read below
  // include both. The first raises power by 10 %, the second chance from 10 to 12; health and
  // regeneration stay at the plain sum.
  GM::Ofis_Strbonus = 10;
  GM::Ofis_Kazancbonus = 20;
  Enter();
  const BalikTut& base = Base();
  const auto& t = base.SahipOldugumitemlerToplami;
  EXPECT_FLOAT_EQ(t[0], 110) << "4 x 25, and 10 % more from the office";
  EXPECT_FLOAT_EQ(t[1], 400);
  EXPECT_FLOAT_EQ(t[2], 12);
  EXPECT_FLOAT_EQ(t[3], 4);
  const kart& a = Card(0);
  const kart& b = Card(5);
  // Each seated card brings the whole base attack plus its own percentage, so two cards count the
  // 110 twice. With Str() at 10 and 20 that would be 121 + 132 = 253. Regeneration instead counts
  // the base once.
  const float attack = 110 + 110 * a.Str() / 100.f + 110 + 110 * b.Str() / 100.f;
  const float regen = 4 + 0.25f * (a.Regen() + b.Regen());
  EXPECT_FLOAT_EQ(base.GetKartData_STR(t[0]), attack);
  EXPECT_EQ(BalikTut::Bulut_Toplamdatalarim[0], std::trunc(attack));
  EXPECT_FLOAT_EQ(BalikTut::Bulut_Toplamdatalarim[2], regen) << "a quarter of the seated cards";
  EXPECT_EQ(Text("Operations/Info/Totals/Title"), "EQUIPMENTS IN USE AND DATA");
  EXPECT_EQ(Plain("Operations/Info/Totals/Power"),
            "POWER: " + std::to_string(static_cast<int>(attack)));
  EXPECT_EQ(Plain("Operations/Info/Totals/Chance"), "CHANCE: %12.00");
  EXPECT_EQ(Text("Operations/Info/Level"), "1 Level");
}

TEST_F(OperationBaseTest, ExperienceRaisesOneLevelACallAndDropsTheSurplus) {
  Boot([](engine::SaveStore& s) {
    s.Set("OperasyonKarakterExp", 4);
    s.Set("OperasyonKarakterLevel", 1);
  });
  Enter();
  BalikTut& base = Base();
  base.ExpAlindi(3);
  EXPECT_EQ(base.KarakterLevel, 2);
  EXPECT_EQ(base.KarakterExp, 0) << "7 of 5: the surplus of 2 is dropped";
  EXPECT_EQ(save().Load("OperasyonKarakterLevel", 0), 2);
  // The default of -1 makes a missing key fail, since 0 is the value expected.
  EXPECT_EQ(save().Load("OperasyonKarakterExp", -1), 0);
  EXPECT_EQ(Text("Operations/Info/Level"), "2 Level");
  EXPECT_FLOAT_EQ(base._sliderLevelKarakter->maxValue(), 10);
  EXPECT_TRUE(Shown("Operations/LevelUp"));
  EXPECT_EQ(Text("Operations/LevelUp/Text"), "REACHED A NEW LEVEL");
  base.ExpAlindi(500);
  EXPECT_EQ(base.KarakterLevel, 3) << "one level a call";
  // Experience is 0 here because the call with 500 dropped its surplus too, so 29 and then 1 reach
  // exactly 30, and reaching the limit is enough.
  base.KarakterLevel = 6;
  base.ExpAlindi(29);
  EXPECT_EQ(base.KarakterLevel, 6) << "30 from level 6 on";
  base.ExpAlindi(1);
  EXPECT_EQ(base.KarakterLevel, 7);
  game->Advance(3);
  EXPECT_FALSE(Shown("Operations/LevelUp")) << "the notice puts itself away";
}

// The comparison is strict: a chance of 100 loses to a draw of 100, and only 101 beats it.
TEST_F(OperationBaseTest, TheRewardsCrystalComesWhenTheChanceIsAboveTheDraw) {
  Boot();
  Enter();
  BalikTut& base = Base();
  struct Case {
    float chance;
    int draw;
    bool crystal;
  };
  const Case cases[] = {{0, 0, false}, {100, 100, false}, {100, 99, true}, {101, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chance << " / " << c.draw);
    base.SahipOldugumitemlerToplami[2] = c.chance;
    // Read again for each case, since the same game runs through all four and the crystals and
    // money add up.
    const int crystals = GM::Crystal;
    const int collected = save().Load("ToplananKristalSayisi", 0);
    const double money = GM::Para;
    engine::ScriptedRandom draws;
    draws.PushInt(c.draw);
    engine::Random::SetSource(&draws);
    base.GiveMoneyCrystalExp();
    // Cleared before draws goes out of scope at the end of this pass; otherwise the game would
    // keep a dangling source.
    engine::Random::SetSource(nullptr);
    EXPECT_EQ(GM::Crystal, crystals + (c.crystal ? 1 : 0));
    EXPECT_EQ(save().Load("CRYSTAL", -1), GM::Crystal);
    EXPECT_EQ(save().Load("ToplananKristalSayisi", 0), collected + (c.crystal ? 1 : 0));
    // The money is paid whether or not the crystal comes.
    EXPECT_DOUBLE_EQ(GM::Para, money + GM::toplamsaniyelikkazanc + 3 * GM::BulunduguBolum);
  }
}

TEST_F(OperationBaseTest, TheBattleWaitsForALeaderAndFourFilledDigSlots) {
  struct Case {
    bool leader;
    int slots;
    bool battle;
  };
  for (Case c : {Case{false, 4, false}, Case{true, 3, false}, Case{true, 4, true}}) {
    SCOPED_TRACE(testing::Message() << c.leader << " / " << c.slots);
    Boot([&](engine::SaveStore& s) {
      fx::OwnCard(s, 0);
      if (c.leader) fx::Seat(s, 0, 0);
      fx::DigSlots(s, 10, 50);
      // DigSlots has filled all four slots; a slot without its OperasyonLevel key counts as empty,
      // whatever its other keys hold.
      for (int n = c.slots; n < 4; ++n)
        s.Delete("OperasyonLevel" + std::to_string(n));
    });
    Enter();
    EXPECT_EQ(Usable("Operations/Buttons/BattleButton"), c.battle);
    EXPECT_TRUE(Usable("Operations/Buttons/LeaveButton")) << "leaving needs nothing";
    // Called directly because the button is unusable in two of the cases. With a leader and three
    // slots the page still opens, so the slots only hold back the button.
    Base().FishingFirstPage(true);
    EXPECT_EQ(Shown("Operations/EnemyPage"), c.leader) << "the pre-battle page needs a leader";
  }
}

TEST_F(OperationBaseTest, EnteringHidesTheLeaveButtonForHalfASecondAndLeavingPutsTheAreaAway) {
  Boot();
  // Not Enter(), which lets a full second pass and would miss the time when the leave button is
  // hidden. The checks fall at 0.2 and after 0.7 seconds.
  ASSERT_TRUE(game->Tap("BottomBar/OperationsButton"));
  EXPECT_TRUE(PageReferences::OperasyonBolgesindeyim);
  EXPECT_TRUE(Shown("Operations"));
  game->Advance(0.2);
  EXPECT_FALSE(Shown("Operations/Buttons/LeaveButton"));
  game->Advance(0.5);
  // The pass page pops up on the first visit of a run.
  ASSERT_TRUE(Tap("Operations/PassPage/Window/CloseButton"));
  ASSERT_TRUE(Tap("Operations/Buttons/LeaveButton"));
  game->Advance(0.2);
  EXPECT_FALSE(Shown("Operations"));
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(PageReferences::OperasyonBolgesindeyim);
  EXPECT_FALSE(Base().OperationsOBJ->activeSelf());
  game->Advance(0.5);
  Enter();
  EXPECT_TRUE(Base().OperationsOBJ->activeSelf()) << "a second visit";
}

TEST_F(OperationBaseTest, TheSkipButtonShowsTheAdvertOrCouponIconUnlessAdvertsAreRemoved) {
  struct Case {
    int coupons;
    bool noAds;
    const char* text;
  };
  for (Case c : {Case{0, false, "<sprite=2>Skip"}, Case{2, false, "<sprite=7>Skip"},
                 Case{2, true, "Skip"}}) {
    Boot([&](engine::SaveStore& s) {
      s.Set("ReklamKuponu", c.coupons);
      if (c.noAds) s.Set("NoAds", true);
    });
    Enter();
    // Compares the raw text, as Plain() would strip the sprite tag that tells the icons apart.
    EXPECT_EQ(Base()._fishingreklamizle->text, c.text);
  }
}

}  // namespace
