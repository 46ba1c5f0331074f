/*
 * Covers the base outside the battle itself: digging items into slots, free shovels, the shovel
 * upgrade, the chests a win earns, and the reward track with its passes. Most tests prepare a
 * save, boot, enter the base and act through taps, then compare the page, the running values and
 * the save file. Restart followed by a clock change shows that waits are recomputed from saved UTC
 * stamps and that the base is rebuilt from its keys.
 */
#include <string>

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/inPurchase.h"
#include "operations/BalikChestOpen.h"
#include "operations/BalikMalzemesiKucuk.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonOdulilerlemesi.h"
#include "progression/GuideManagerNew.h"
#include "tests/operations/OperationRig.h"

namespace {

namespace fx = operation_fixture;
using GM = GameManager;
using engine::TimeSpan;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

constexpr const char* kLoot = "Operations/Loot/Window";
constexpr const char* kShovels = "Operations/ShovelPage/Window";

// A leader seated at commander level `level`; the free shovels claimed just now, so only the
// fixture's shovels count.
std::function<void(engine::SaveStore&)> Leader(int shovels, int level = 1) {
  return [=](engine::SaveStore& s) {
    fx::OwnCard(s, 0);
    fx::Seat(s, 0, 0);
    s.Set("LootHakki", shovels);
    s.Set("OperasyonKarakterLevel", level);
    // The stamp is taken while the save is being prepared, so the three-hour wait for free shovels
    // has just begun and the entry adds none to the count.
    s.Set("RewardOperasyonCountdownStartTime", engine::UtcNow().ticks);
  };
}

class DigAndChestTest : public OperationRig {
 protected:
  // Taps the dig button and waits for the loot page.
  void Dig() {
    // A failed ASSERT in a helper returns from the helper alone; the test that called it goes on.
    // The same holds for Keep, Win and Leave.
    ASSERT_TRUE(Tap("Operations/Buttons/DigButton"));
    game->RunUntil([] { return Shown("Operations/Loot"); }, 5, "the dug item");
  }
  void Keep() { ASSERT_TRUE(Tap(std::string(kLoot) + "/UseButton")); }
  // Wins a battle and waits for the chest choice.
  void Win() {
    StartBattle();
    RunBattleToItsEnd();
    // Expects exactly one win in the run, so this helper suits the first battle of a test and not
    // a second one.
    ASSERT_EQ(FishingScene::battlesWon, 1);
    ASSERT_TRUE(Shown("Operations/ChestChoice"));
  }
};

TEST_F(DigAndChestTest, TheFirstFourDigsFillTheSlotsInOrderTheFifthMayBeLeft) {
  Boot(Leader(5));
  Enter();
  GuideManagerNew::butonkontrol = true;  // the tutorial's relays are live: it waits on the dig
  EXPECT_EQ(Text("Operations/Buttons/DigButton/Rights"), "5");
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE("dig " + std::to_string(n));
    Dig();
    // While slots are empty, each dig finds the item for the next empty one, so dig n lands in
    // slot n and the result does not depend on the draw.
    EXPECT_EQ(Base().bulunanitem, n);
    EXPECT_FALSE(Usable(std::string(kLoot) + "/LeaveButton")) << "a slot's first item stays";
    EXPECT_TRUE(Base().isLooting);
    Keep();
    EXPECT_FALSE(Shown("Operations/Loot"));
    const auto kept = BalikMalzemesiKucuk::Load(n);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rarity, Base().bulunanRareType);
    // Health is cut to a whole number when it is saved, so the found value has to be truncated
    // before the two are compared.
    EXPECT_FLOAT_EQ(kept->values[1], std::trunc(Base().BulunanItemData[1]));
    EXPECT_EQ(Text("Operations/Slots/Slot" + std::to_string(n) + "/Level"), "1 Level");
    EXPECT_EQ(BalikTut::GuideicinLootTamam, n == 3) << "the tutorial's dig step: the last slot";
  }
  EXPECT_TRUE(BalikTut::DigSlotsFilled());
  EXPECT_TRUE(Usable("Operations/Buttons/BattleButton")) << "four slots open the battles";
  Dig();
  EXPECT_TRUE(Usable(std::string(kLoot) + "/LeaveButton"));
  const int slot = Base().bulunanitem;
  const auto before = BalikMalzemesiKucuk::Load(slot);
  // Leaving: the question when the found item is better, a second leave discards it.
  const bool better = Base().bulunanitemdahaiyi > 0;
  ASSERT_TRUE(Tap(std::string(kLoot) + "/LeaveButton"));
  if (better) {
    EXPECT_TRUE(Shown(std::string(kLoot) + "/Question"));
    ASSERT_TRUE(Tap(std::string(kLoot) + "/Question/Window/LeaveButton"));
  }
  EXPECT_FALSE(Shown("Operations/Loot"));
  EXPECT_FALSE(Base().isLooting);
  EXPECT_EQ(BalikMalzemesiKucuk::Load(slot)->values, before->values) << "the slot keeps its item";
  EXPECT_EQ(save().Load("ToplamYapilanKazi", 0), 5);
  EXPECT_EQ(GM::LootHakki, 0);
  // The fallback of -1 tells a saved 0 from a missing key.
  EXPECT_EQ(save().Load("LootHakki", -1), 0);
  // No shovel left: the pop-up, and nothing spent.
  ASSERT_TRUE(Tap("Operations/Buttons/DigButton"));
  EXPECT_TRUE(Shown("Operations/NoShovels"));
  EXPECT_EQ(save().Load("ToplamYapilanKazi", 0), 5);
  ASSERT_TRUE(Tap("Operations/NoShovels/Window/CloseButton"));
  EXPECT_FALSE(Shown("Operations/NoShovels"));
}

TEST_F(DigAndChestTest, SlotKeysAreWrittenTogetherAndReadBack) {
  Boot(Leader(0));
  // Power is saved as an integer, so 120.9 comes back as 120, while fractions such as 0.4 keep
  // their value.
  const BalikMalzemesiKucuk::Kept item{{120.9f, 300, 2.5f, 0.4f, 1.25f, 0}, 7, 4, 13};
  BalikMalzemesiKucuk::Save(2, item);
  const auto back = BalikMalzemesiKucuk::Load(2);
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->values[0], 120) << "power is kept whole";
  EXPECT_FLOAT_EQ(back->values[3], 0.4f);
  EXPECT_EQ(back->level, 7);
  EXPECT_EQ(back->rarity, 4);
  EXPECT_EQ(back->iconNum, 13);
  EXPECT_EQ(save().Load<int>("OperasyonGUCitemNum2"), 120);
  // Slot 1 was never written. The level key decides whether a slot holds an item, so Load gives an
  // empty result here and not an item full of zeros.
  EXPECT_FALSE(BalikMalzemesiKucuk::Load(1)) << "no level key, no item";
}

TEST_F(DigAndChestTest,
       WithoutAClaimStampTheVisitGrantsTenShovelsAndTheNextTenComeThreeHoursLater) {
  // Leader is not used here because it writes the very stamp this test needs to be missing. The 2
  // saved shovels and the 10 granted at the entry make 12.
  Boot([](engine::SaveStore& s) {
    fx::OwnCard(s, 0);
    fx::Seat(s, 0, 0);
    s.Set("LootHakki", 2);
    s.Delete("RewardOperasyonCountdownStartTime");  // a save from before the free shovels
  });
  Enter();
  EXPECT_EQ(GM::LootHakki, 12);
  EXPECT_EQ(save().Load<int>("LootHakki"), 12);
  ASSERT_TRUE(Tap("Operations/Buttons/ShovelButton"));
  EXPECT_FALSE(Shown(std::string(kShovels) + "/Free/ClaimButton"));
  // The grant also starts the next wait, so a moment later the three hours already read as 2h 59m.
  EXPECT_EQ(Text(std::string(kShovels) + "/Free/Time"), "2h 59m");
  // The stamp is the truth: three hours of UTC time later, with the game closed.
  Restart();
  game->clock().Advance(TimeSpan::FromHours(3));
  Enter();
  EXPECT_EQ(GM::LootHakki, 12) << "claimable, not granted by itself";
  ASSERT_TRUE(Tap("Operations/Buttons/ShovelButton"));
  // Once the time has passed, the shovels wait for this tap: 12 becomes 22, and the claim button
  // goes away again as a new wait begins.
  ASSERT_TRUE(Tap(std::string(kShovels) + "/Free/ClaimButton"));
  EXPECT_EQ(GM::LootHakki, 22);
  EXPECT_FALSE(Shown(std::string(kShovels) + "/Free/ClaimButton"));
  EXPECT_EQ(Text("Operations/Buttons/DigButton/Rights"), "22");
}

TEST_F(DigAndChestTest, TheShovelUpgradeWaitsHalfAnHourOfUtcTime) {
  Boot([](engine::SaveStore& s) {
    Leader(0)(s);
    // Enough for one upgrade: the price of 50 leaves 10, so a second charge would show in the
    // checks that follow.
    s.Set("CRYSTAL", 60);
  });
  Enter();
  ASSERT_TRUE(Tap("Operations/Buttons/ShovelButton"));
  const std::string w = kShovels;
  EXPECT_EQ(Text(w + "/Upgrade/Button/Price"), "<sprite=1>50");
  EXPECT_EQ(Text(w + "/Now/Chance0"), "Common +70%");
  EXPECT_EQ(Text(w + "/Next/Chance0"), "+60%") << "the next level's weights, which the dig uses";
  ASSERT_TRUE(Tap(w + "/Upgrade/Button"));
  EXPECT_EQ(GM::Crystal, 10);
  EXPECT_EQ(save().Load<int>("CRYSTAL"), 10);
  // The saved mark that an upgrade is under way. It goes back to 0 when the wait is over, so that
  // a later start does not raise the level again.
  EXPECT_EQ(save().Load<int>("OperasyonTimingBasladi"), 1);
  EXPECT_TRUE(Shown(w + "/Waiting"));
  EXPECT_EQ(Text(w + "/Waiting/Time"), "29:59");
  EXPECT_EQ(Base().CapaLevel, 1) << "the level rises when the wait ends";
  // Pressing again while it waits asks for the skip advert and charges nothing.
  ASSERT_TRUE(Tap(w + "/Waiting/SkipButton"));
  EXPECT_EQ(GM::Crystal, 10);

  // A clock set back never makes the wait longer than its length.
  Restart();
  // The upgrade's stamp now lies two hours ahead. Without a limit the wait would come to two and a
  // half hours; it has to stay within the 30 minutes.
  game->clock().Advance(TimeSpan::FromHours(-2));
  Enter();
  EXPECT_TRUE(Base().isCountingDown);
  EXPECT_LE(Base().countdownDuration, TimeSpan::FromMinutes(30));
  EXPECT_GT(Base().countdownDuration, TimeSpan::FromMinutes(29.9));
  // Closed for 31 minutes past the stamp: one level, on the first activation, no countdown.
  Restart();
  // The clock stands two hours behind, so 151 minutes bring it to 31 past the stamp, one more than
  // the wait needs.
  game->clock().Advance(TimeSpan::FromMinutes(151));
  Enter();
  EXPECT_EQ(Base().CapaLevel, 2);
  EXPECT_FALSE(Base().isCountingDown);
  EXPECT_EQ(save().Load<int>("OperasyonCapaLevel"), 2);
  EXPECT_EQ(save().Load<int>("OperasyonTimingBasladi"), 0);
  // A further second of frames would show a level being raised twice, once at the entry and once
  // by the running countdown.
  game->Advance(1);
  EXPECT_EQ(Base().CapaLevel, 2) << "exactly once";
}

TEST_F(DigAndChestTest, ThreeAdvertSkipsCompleteTheWaitInTheNextFrame) {
  Boot([](engine::SaveStore& s) {
    Leader(0)(s);
    s.Set("CRYSTAL", 60);
    // With this key an advert pays without being shown, so the three taps can follow each other
    // directly.
    s.Set("NoAds", 1);  // adverts pay at once
  });
  Enter();
  ASSERT_TRUE(Tap("Operations/Buttons/ShovelButton"));
  const std::string w = kShovels;
  ASSERT_TRUE(Tap(w + "/Upgrade/Button"));
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(Tap(w + "/Waiting/SkipButton"));
  EXPECT_EQ(Base().CapaLevel, 2);
  EXPECT_TRUE(Shown(w + "/Upgrade"));
  // The wait is over, so the upgrade button is back with the price of the next level, 120 after
  // the first one's 50.
  EXPECT_EQ(Text(w + "/Upgrade/Button/Price"), "<sprite=1>120");
}

TEST_F(DigAndChestTest, DigFightWinOpenTheChestAndTheBaseIsTheSameAfterARestart) {
  Boot(Leader(4, 40));
  Enter();
  for (int n = 0; n < 4; ++n) {
    Dig();
    Keep();
  }
  const int winsBefore = GM::KazanilanOperasyonSayisi;
  // Read after the four digs, which used up the four shovels, so the three the win pays are seen
  // from 0.
  const int shovels = GM::LootHakki;
  Win();
  // The first step of the shipped track pays three shovels at the standard pass.
  EXPECT_EQ(GM::LootHakki, shovels + 3);
  EXPECT_EQ(GM::KazanilanOperasyonSayisi, winsBefore + 1);
  EXPECT_EQ(OperasyonOdulilerlemesi::stepsPaid, 1);
  ASSERT_TRUE(Tap("Operations/ChestChoice/Window/Normal/Button"));
  EXPECT_FALSE(Shown("Operations/ChestChoice"));
  EXPECT_TRUE(Shown("Operations/ChestArea"));
  EXPECT_TRUE(Shown("Operations/ChestArea/Chest/Normal"));
  EXPECT_FALSE(Shown("Operations/ChestArea/Chest/Rare"));
  // Both balances are read before the chest is tapped, because the tap pays at once.
  const int badges = GM::Rozetcoin;
  const int crystals = GM::Crystal;
  ASSERT_TRUE(Tap("Operations/ChestArea/Chest"));
  // Everything the roll reveals is paid at once, before the rewards come out.
  const auto shown =
      dig_formulas::ChestReveals(dig_formulas::kNormalChest, Base()._chestsc->diceRoll);
  EXPECT_EQ(GM::Rozetcoin, badges + (shown[2] ? 10 : 0));
  EXPECT_EQ(GM::Crystal, crystals + (shown[1] ? 3 : 0));
  EXPECT_EQ(save().Load<int>("Rozetcoin"), GM::Rozetcoin);
  // The tap still lands on the chest, but the count of opened chests stays at one and no reward is
  // paid twice.
  ASSERT_TRUE(Tap("Operations/ChestArea/Chest")) << "a second tap does nothing";
  EXPECT_EQ(BalikChestOpen::chestsOpened, 1);
  game->RunUntil([] { return Shown("Operations/ChestArea/CloseButton"); }, 5, "the rewards");
  EXPECT_EQ(GM::Rozetcoin, badges + (shown[2] ? 10 : 0)) << "revealing pays nothing more";
  // Closing the area pays the experience, so it is read just before. If the 3 points complete a
  // level, the counter is expected at 0 instead.
  const int exp = Base().KarakterExp;
  ASSERT_TRUE(Tap("Operations/ChestArea/CloseButton"));
  EXPECT_FALSE(Shown("Operations/ChestArea"));
  EXPECT_TRUE(Base().KarakterExp == exp + 3 || Base().KarakterExp == 0) << "+3, or a level up";

  // The saved keys give the same base after a restart.
  dig_formulas::Values slots[4];
  for (int n = 0; n < 4; ++n)
    slots[n] = BalikMalzemesiKucuk::Load(n)->values;
  // The totals are derived from what is seated and what the slots hold. Equal totals after the
  // restart mean that the saved keys are enough to rebuild them.
  const auto totals = Base().SahipOldugumitemlerToplami;
  Restart();
  Enter();
  EXPECT_EQ(Base().SahipOldugumitemlerToplami, totals);
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(BalikMalzemesiKucuk::Load(n)->values, slots[n]);
  EXPECT_EQ(GM::KazanilanOperasyonSayisi, winsBefore + 1);
  EXPECT_FALSE(Shown("Operations/ChestChoice")) << "a chest is chosen once";
}

TEST_F(DigAndChestTest, TheRareChestOpensThroughItsAdvertAndALateRewardOpensNothing) {
  Boot([](engine::SaveStore& s) {
    Leader(0)(s);
    // Strong slots make the win, which Win requires, a matter of course.
    fx::DigSlots(s, 200, 2000);
    s.Set("NoAds", 1);  // adverts pay at once
  });
  Enter();
  Win();
  ASSERT_TRUE(Tap("Operations/ChestChoice/Window/Rare/Button"));
  EXPECT_TRUE(Shown("Operations/ChestArea/Chest/Rare"));
  EXPECT_FALSE(Shown("Operations/ChestArea/Chest/Normal"));
  // The chest must draw from the rare table, not just look rare, since the table decides what a
  // roll reveals.
  EXPECT_EQ(Base()._chestsc->table, dig_formulas::kRareChest);
  const int granted = RewardAdsManager::rewardsGranted;
  // The choice is already spent when this advert answers. The number of granted rewards must not
  // rise, or one win would open two chests.
  Base()._ads->ShowRewardBasedVideo(12);  // an advert answering after the choice
  game->Advance(0.1);
  EXPECT_EQ(RewardAdsManager::rewardsGranted, granted) << "no second chest";
  EXPECT_FALSE(Base().ChestChoicePending());
}

}  // namespace

namespace {

constexpr const char* kPass = "Operations/PassPage/Window";

class RewardTrackTest : public OperationRig {
 protected:
  void Leave() {
    ASSERT_TRUE(Tap("Operations/Buttons/LeaveButton"));
    // The area closes over some frames, so its absence is awaited before the bottom bar is given
    // time to return; the next Enter needs that bar.
    game->RunUntil([] { return !Shown("Operations"); }, 2, "the shop");
    // The bottom bar comes back after the area is put away.
    game->Advance(1);
  }
};

TEST_F(RewardTrackTest, TheStripShowsSevenStepsAroundTheNextWin) {
  Boot([](engine::SaveStore& s) { s.Set("SimdiyeKadarTutulanBalik", 11); });
  Enter();
  // Ten steps on the shipped track: the eleventh win pays the first step again.
  EXPECT_EQ(Text("Operations/Track/Step0/Count"), "8");
  EXPECT_EQ(Text("Operations/Track/Step3/Count"), "11");
  EXPECT_EQ(Text("Operations/Track/Step6/Count"), "14");
  EXPECT_EQ(Text("Operations/Track/Next/Amount"), "x3") << "three shovels at the standard pass";
  Restart();
  // Set in the running game after the restart, before the entry fills the strip. Around a count of
  // 1, the first three places would stand for -2, -1 and 0, so they are hidden.
  GM::KazanilanOperasyonSayisi = 1;
  Enter();
  for (int k = 0; k < 3; ++k)
    EXPECT_FALSE(Shown("Operations/Track/Step" + std::to_string(k))) << k;
  EXPECT_TRUE(Shown("Operations/Track/Step3"));
}

TEST_F(RewardTrackTest, AGoldenPassTriplesEveryStepButTheZonesPartOfTheMoney) {
  Boot([](engine::SaveStore& s) {
    s.Set("OperasyonPremium", 3);
    s.Set("SimdiyeKadarTutulanBalik", 3);  // the third step: money
  });
  Enter();
  EXPECT_FALSE(Shown("Operations/PassPage")) << "never pops up once golden";
  EXPECT_EQ(Text("Operations/Track/Next/Amount"), "3/min");
  const double money = GM::Para;
  GM::toplamsaniyelikkazanc = 10;
  Base().PayRewardTrack();
  // An income of 10 a second over 60 seconds is 600, and the golden pass makes it 1800. The 100
  // for each zone is added after the tripling. No frame runs between reading the money and this
  // check, so no other income gets in.
  EXPECT_DOUBLE_EQ(GM::Para, money + 10 * 60 * 3 + 100 * GM::BulunduguBolum);
  // PayRewardTrack chooses the step by the current count of wins, so going back to 1 selects the
  // shovels: 3 tripled make 9.
  GM::KazanilanOperasyonSayisi = 1;  // the first step: shovels
  const int shovels = GM::LootHakki;
  Base().PayRewardTrack();
  EXPECT_EQ(GM::LootHakki, shovels + 9);
  EXPECT_EQ(save().Load<int>("LootHakki"), shovels + 9);
}

TEST_F(RewardTrackTest, ThePassPageDoesNotPopUpInTheTutorialsShowcase) {
  Boot();
  GuideManagerNew::OnGosterimUrunleriGosterme = true;
  // The bar is tapped directly here, and the two seconds after the base appears give a late pop-up
  // the time to show itself.
  ASSERT_TRUE(game->Tap("BottomBar/OperationsButton"));
  game->RunUntil([] { return Shown("Operations"); }, 2, "the base");
  game->Advance(2);
  EXPECT_FALSE(Shown("Operations/PassPage"));
}

TEST_F(RewardTrackTest, ThePassPagePopsUpOnceARunAndBuysThePassesThroughTheMarket) {
  Boot();
  ASSERT_TRUE(inPurchase::IsInitialized());
  ASSERT_TRUE(game->Tap("BottomBar/OperationsButton"));
  game->RunUntil([] { return Shown("Operations/PassPage"); }, 2, "the pass page");
  EXPECT_EQ(Text(std::string(kPass) + "/BadgeText"), "STANDARD PASS");
  ASSERT_TRUE(Tap(std::string(kPass) + "/Silver/BuyButton"));
  // The pass arrives with the market's delivery and not with the tap, so it is awaited. The value
  // 2 stands for silver and 3 for golden.
  game->RunUntil([] { return GM::OperasyonPremium == 2; }, 2, "the silver pass");
  EXPECT_EQ(save().Load<int>("OperasyonPremium"), 2);
  ASSERT_TRUE(Tap(std::string(kPass) + "/CloseButton"));
  game->Advance(1);
  Leave();
  Enter();
  EXPECT_FALSE(Shown("Operations/PassPage")) << "once a run";
  ASSERT_TRUE(Tap("Operations/Track/PassButton"));
  EXPECT_EQ(Text(std::string(kPass) + "/BadgeText"), "SILVER PASS");
  EXPECT_FALSE(Shown(std::string(kPass) + "/Silver"));
  // The silver purchase is cleared from the record, so the size check below counts the golden one
  // alone.
  game->market().purchases.clear();
  ASSERT_TRUE(Tap(std::string(kPass) + "/Golden/BuyButton"));
  game->RunUntil([] { return GM::OperasyonPremium == 3; }, 2, "the golden pass");
  ASSERT_EQ(game->market().purchases.size(), 1u);
  // The golden button sells the step up from silver here, because a silver pass is already owned.
  EXPECT_EQ(game->market().purchases[0], inPurchase::OPERASYONPASS_SilvertoGolden);
  // A silver pass delivered again grants nothing: the pass only rises.
  game->market().Deliver(game->market().Signed(inPurchase::OPERASYONPASS_Silver));
  game->Advance(0.5);
  EXPECT_EQ(GM::OperasyonPremium, 3);
  EXPECT_EQ(save().Load<int>("OperasyonPremium"), 3);
  ASSERT_TRUE(Tap(std::string(kPass) + "/CloseButton"));
  // The button can still be pressed with the golden pass, but the page stays shut.
  ASSERT_TRUE(Tap("Operations/Track/PassButton"));
  EXPECT_FALSE(Shown("Operations/PassPage")) << "nothing left to buy";
}

}  // namespace
