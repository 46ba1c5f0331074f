/*
 * Checks the rules for cards: loading from the save, unlocking and levelling, operation levels,
 * chest pools and the bonus multipliers. A test writes saved keys, makes cards with Card, calls
 * Start, and uses Run where time has to pass. Cards are numbered from 0 in the order they are
 * made, and that number ends their save keys, so moving a Card call changes which keys it reads.
 * Currencies and multipliers are statics of GameManager, and many checks compare them with the
 * save.
 */
#include <array>
#include <string>

#include "events/ChallangeEventManager.h"
#include "tests/collection/CollectionRig.h"

namespace {

using GM = GameManager;
using K = kart::Kalite;
using O = kart::Ozellik;

// The twelve multipliers in bonus-kind order.
std::array<float, 12> Multipliers() {
  // The positions must match the numeric values of the bonus kinds, because the tests cast a loop
  // index to the kind and use the same index here. For example, kazanc is 2 and its multiplier is
  // the third entry.
  return {
      GM::Kart_AracHizlandirma,     GM::Kart_KasiyerHizlandirma,    GM::Kart_KazancArtisi,
      GM::Kart_OrderKazancArtisi,   GM::Kart_PromosyonSuresiUzatma, GM::Kart_OfflineKazancArtisi,
      GM::Kart_MusteriHiziYuzdesi,  GM::Kart_OtobusSuresiArtisi,    GM::Kart_CalisanHiziYuzdesi,
      GM::Kart_ReklamKazanciArtisi, GM::Kart_KristalBankasiArtisi,  GM::Kart_KiralikAracHiziArtisi};
}

class CardCollectionTest : public CollectionRig {};

TEST_F(CardCollectionTest, WithNoCardOwnedEveryMultiplierIsExactlyOneHalfASecondAfterTheStart) {
  // All the cards have a step of 0.05 but none is owned, so the multipliers must come out as
  // exactly 1.
  for (int kind = 0; kind < 12; ++kind)
    Card(K::rare, static_cast<O>(kind), 0.05f);
  Start();
  for (float m : Multipliers())
    EXPECT_EQ(m, 0) << "not yet: the process-start value until the routine runs";
  Run(0.5);
  for (float m : Multipliers())
    EXPECT_EQ(m, 1.f);
}

TEST_F(CardCollectionTest, EachOwnedCardAddsItsStepTimesItsLevelToItsKindAndTwoCardsAddUp) {
  // A copies key marks a card as owned even when its value is 0, and the bonus uses the level, not
  // the copies. Kind 4 has step 0.05 and level 4 % 3 + 1 = 2, so its multiplier is 1.1.
  for (int kind = 0; kind < 12; ++kind) {
    save().Set("KartSayisi" + std::to_string(kind), 0);
    save().Set("kartLevel" + std::to_string(kind), kind % 3 + 1);
    Card(K::epic, static_cast<O>(kind), 0.01f * static_cast<float>(kind + 1));
  }
  // A second card of kind 2 (sale value), at level 4.
  save().Set("KartSayisi12", 0);
  save().Set("kartLevel12", 4);
  Card(K::rare, O::kazanc, 0.05f);
  Start();
  Run(0.6);
  const std::array<float, 12> m = Multipliers();
  for (int kind = 0; kind < 12; ++kind) {
    float expected = 1 + 0.01f * static_cast<float>(kind + 1) * static_cast<float>(kind % 3 + 1);
    // Kind 2 has two cards whose bonuses are added, not multiplied: 1 + 0.03 * 3 + 0.05 * 4 =
    // 1.29.
    if (kind == 2) expected += 0.05f * 4;
    EXPECT_FLOAT_EQ(m[kind], expected) << "kind " << kind;
  }
}

TEST_F(CardCollectionTest, UnlockingKeepsSurplusCopiesJoinsTheOwnedListAndIsNoRadarUpgrade) {
  GM::RadarEventAktif = true;
  kart& card = Card(K::rare, O::kazanc, 0.1f);
  kart& event = Card(K::eventer, O::kasalar, 0.01f);
  Start();
  // Three copies arrive. Unlocking takes one copy and 15 coins, which leaves two copies for the
  // next level.
  card.kartChestlendiXli(3);
  EXPECT_EQ(card.Level, 0) << "a copy never unlocks a card by itself";
  EXPECT_EQ(save().Load<int>("KartSayisi0"), 3);
  GM::Mcoin = 15;
  card.Upgradeit();
  EXPECT_EQ(card.Level, 1);
  EXPECT_EQ(card.KartSayisi, 2);
  EXPECT_EQ(GM::Mcoin, 0);
  EXPECT_EQ(save().Load<int>("kartLevel0"), 1);
  EXPECT_EQ(save().Load<int>("KartSayisi0"), 2);
  EXPECT_EQ(save().Load<int>("Mcoin"), 0);
  ASSERT_EQ(kartlar::AktifKartlar.size(), 1u);
  EXPECT_EQ(kartlar::AktifKartlar[0].get(), &card);
  EXPECT_TRUE(card._obj->activeSelf()) << "the commander's figure shows once owned";
  // Unlocking is not reported as a commander upgrade even though the radar event is on; only the
  // step from level 1 to 2 is.
  EXPECT_EQ(ChallangeEventManager::Event_UpgradedManager, 0);
  EXPECT_FLOAT_EQ(GM::Kart_KazancArtisi, 1.1f) << "recomputed at once";

  // The next level reports one commander upgrade; an event card of rarity 3 pays 51 coins.
  GM::Mcoin = 107;
  // Going from level 1 to 2 takes both remaining copies and all 107 coins.
  card.Upgradeit();
  EXPECT_EQ(card.Level, 2);
  EXPECT_EQ(card.KartSayisi, 0);
  EXPECT_EQ(ChallangeEventManager::Event_UpgradedManager, 1);
  EXPECT_EQ(save().Load<int>("Event_UpgradedManager"), 1);
  event.kartChestlendi();
  GM::Mcoin = 51;
  event.Upgradeit();
  EXPECT_EQ(event.Level, 1);
  EXPECT_EQ(GM::Mcoin, 0);
  EXPECT_EQ(kartlar::AktifKartlar.size(), 2u);
}

TEST_F(CardCollectionTest, ARefusedLevelChangesAndSavesNothing) {
  struct Case {
    const char* what;
    int level, copies, coins;
  };
  // Each row fails for one reason only. Level 2 costs 2 copies and 107 coins, so the first row is
  // one copy short and the second one coin short. The third has plenty of both but is already at
  // level 10.
  const Case cases[] = {
      {"copies short", 1, 1, 1000000},
      {"coins short", 1, 50, 106},
      {"at the top level", 10, 1000, 1000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row's index comes from pointer subtraction, which works only while c is a reference into
    // the array and not a copy.
    const std::string n = std::to_string(&c - cases);
    save().Set("KartSayisi" + n, c.copies);
    save().Set("kartLevel" + n, c.level);
    Card(K::rare, O::otopark, 0.01f);
  }
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t i = static_cast<std::size_t>(&c - cases);
    kart& card = *kartlar::Tumkartlar[i];
    GM::Mcoin = c.coins;
    // The whole save is compared, so a stray write to any key would be noticed, not just one to
    // this card's keys.
    const engine::SaveStore::Contents before = save().Snapshot();
    card.Upgradeit();
    EXPECT_EQ(card.Level, c.level);
    EXPECT_EQ(card.KartSayisi, c.copies);
    EXPECT_EQ(GM::Mcoin, c.coins);
    EXPECT_EQ(save().Snapshot(), before);
  }
}

TEST_F(CardCollectionTest, TheOperationLevelCostsBadgeCoinsUpToLevelHundred) {
  save().Set("KartSayisi0", 0);
  save().Set("kartOperasyonLevel0", 99);
  kart& card = Card(K::epic, O::otopark, 0.01f);
  card.Start_Hp = 10;
  card.Start_Str = 4;
  card.Start_Stun = 0.5f;
  Start();
  // Each value is the card's starting value times its operation level: 10 * 99, 4 * 99 and 0.5 *
  // 99.
  EXPECT_EQ(card.Hp(), 990);
  EXPECT_EQ(card.Str(), 396);
  EXPECT_FLOAT_EQ(card.Stun(), 49.5f);
  // The step from 99 to 100 costs 300, so 299 is refused and 310 leaves 10.
  GM::Rozetcoin = 299;
  card.UpgradeOperasyon();
  EXPECT_EQ(card.Operasyon_Level, 99) << "300 needed";
  GM::Rozetcoin = 310;
  card.UpgradeOperasyon();
  EXPECT_EQ(card.Operasyon_Level, 100);
  EXPECT_EQ(GM::Rozetcoin, 10);
  EXPECT_EQ(save().Load<int>("kartOperasyonLevel0"), 100);
  EXPECT_EQ(save().Load<int>("Rozetcoin"), 10);
  GM::Rozetcoin = 1000;
  card.UpgradeOperasyon();
  EXPECT_EQ(card.Operasyon_Level, 100) << "the top";
  EXPECT_EQ(GM::Rozetcoin, 1000);
}

TEST_F(CardCollectionTest, ChestPoolsHoldTheCardsOfTheirRarityWhoseFirstAgeHasComeButNoEventCard) {
  // The current age is 3 and the last argument of Card is the card's first age. Ages 1 to 3 enter
  // the pools, with 3 itself included, while the rare card of age 4 stays out.
  GM::BulunduguBolum = 3;
  kart& rare1 = Card(K::rare, O::otopark, 0.01f, 1);
  kart& rare3 = Card(K::rare, O::otopark, 0.01f, 3);
  Card(K::rare, O::otopark, 0.01f, 4);
  kart& epic = Card(K::epic, O::otopark, 0.01f, 2);
  kart& legend = Card(K::legendery, O::otopark, 0.01f, 1);
  kart& event = Card(K::eventer, O::otopark, 0.01f, 1);
  Start();
  EXPECT_EQ(kartlar::All_rare_karts, (kartlar::Cards{&rare1, &rare3}));
  EXPECT_EQ(kartlar::All_epic_karts, kartlar::Cards{&epic});
  EXPECT_EQ(kartlar::All_legend_karts, kartlar::Cards{&legend});
  EXPECT_EQ(kartlar::Tumkartlar.size(), 6u);
  EXPECT_EQ(rare1._kaliteLang, "Rare");
  EXPECT_EQ(legend._kaliteLang, "Legendary");
  EXPECT_EQ(event._kaliteLang, "");
  // Numbers run over all cards and not within a rarity, so the second card made has number 1.
  EXPECT_EQ(rare3.kartNum, 1);
  EXPECT_EQ(event.kaliteNum, 3);
  // A card of a later age can still be owned and levelled.
  kart& ahead = *kartlar::Tumkartlar[2];
  // The age limits only the chest pools: a copy given directly can still be unlocked for the usual
  // 15 coins.
  ahead.kartChestlendi();
  GM::Mcoin = 15;
  ahead.Upgradeit();
  EXPECT_EQ(ahead.Level, 1);
}

TEST_F(CardCollectionTest, ACardLoadsItsSavedStateWithinItsRangesAndWritesItForTheNextAge) {
  // Loading keeps values within their ranges: level 14 becomes 10 and operation level 0 becomes 1,
  // while the 7 copies are kept as they are.
  save().Set("KartSayisi0", 7);
  save().Set("kartLevel0", 14);
  save().Set("kartOperasyonLevel0", 0);
  save().Set("kartOperasyonChoosen0", true);
  save().Set("kartLevel1", 5);  // no copies key: a card never granted
  kart& a = Card(K::rare, O::kazanc, 0.02f);
  kart& b = Card(K::rare, O::kazanc, 0.02f);
  Start();
  EXPECT_EQ(a.Level, 10);
  EXPECT_EQ(a.KartSayisi, 7);
  EXPECT_EQ(a.Operasyon_Level, 1);
  EXPECT_TRUE(a.choosenforOperation);
  EXPECT_EQ(a.OzellikNum, 2);
  EXPECT_EQ(a.OzellikNedirString, "Increases the prices of the guns");
  // The saved level 5 is ignored because ownership depends on the copies key.
  EXPECT_EQ(b.Level, 0);
  EXPECT_FALSE(b._obj->activeSelf());

  // The badge coins and the operation level are changed in memory only, so finding 33 and 4 in the
  // save afterwards shows that AgeGecildi wrote them.
  GM::Rozetcoin = 33;
  a.Operasyon_Level = 4;
  save().Set("kartOperasyonChoosen0", false);
  a.AgeGecildi();
  EXPECT_EQ(save().Load<int>("kartLevel0"), 10);
  EXPECT_EQ(save().Load<int>("KartSayisi0"), 7);
  EXPECT_EQ(save().Load<int>("kartOperasyonLevel0"), 4);
  EXPECT_EQ(save().Load<int>("Rozetcoin"), 33);
}

}  // namespace
