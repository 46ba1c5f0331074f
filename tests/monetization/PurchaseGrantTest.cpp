/*
 * Delivers signed purchases to a running game and checks what they change in memory and in the
 * save file. Rows() states the expected change for a product and Fields() knows how to read the
 * values, so the table test can compare the fields before and after a delivery and catch a product
 * that alters something its row doesn't name. The rows share one game and its static state, so
 * their effects add up and their order matters. The two other tests cover grants that depend on
 * earlier state: the doubled first crystal pack and the conquest card.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/ProductCatalogue.h"
#include "monetization/inPurchase.h"
#include "services/TavkCloud.h"
#include "tests/monetization/MarketRig.h"

namespace {

using GM = GameManager;
using market_rig::Deliver;

// Every value a product can grant, with the save key it is kept under ("" for none).
struct Field {
  // Joins the tables: Row::change and the snapshot taken before a delivery look values up by this
  // text, so a misspelt name in a row would leave its change unchecked.
  const char* name;
  // A function rather than a value, because the same field is read again after the delivery.
  std::function<double()> read;
  const char* key;
};

// Reads a number without knowing how it was stored: the type is asked first, since some values are
// kept as int and others as float. The result for a missing key is so far from real amounts that a
// comparison with one fails, while a key missing both before and after a delivery compares as
// unchanged.
double Saved(const char* key) {
  engine::SaveStore& f = engine::SaveFile();
  // A key that doesn't exist has no type; value_or turns it into Text, which leads to the default
  // branch.
  switch (f.StoredType(key).value_or(engine::SaveType::Text)) {
    case engine::SaveType::Int:
      return f.Load<int>(key);
    case engine::SaveType::Float:
      return f.Load<float>(key);
    default:
      return -1e9;  // missing or of another type
  }
}

// Built once, at the first call; the lambdas look at the game's statics when they are called, so
// the list stays valid as values change. The entry "counted" has no key because its read already
// goes to the save file, and checking it against itself would prove nothing.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"crystals", [] { return GM::Crystal; }, "CRYSTAL"},
      {"counted", [] { return Saved("ToplananKristalSayisi"); }, ""},
      {"mcoin", [] { return GM::Mcoin; }, "Mcoin"},
      {"badges", [] { return GM::Rozetcoin; }, "Rozetcoin"},
      {"digs", [] { return GM::LootHakki; }, "LootHakki"},
      {"coupons", [] { return GM::ReklamKuponu; }, "ReklamKuponu"},
      {"chests", [] { return GM::Chest_Normal; }, "ChestNormal"},
      {"cardChest0", [] { return GM::KartChest[0]; }, "KartChest0"},
      {"cardChest1", [] { return GM::KartChest[1]; }, "KartChest1"},
      {"cardChest2", [] { return GM::KartChest[2]; }, "KartChest2"},
      {"cardChest3", [] { return GM::KartChest[3]; }, "KartChest3"},
      {"tickets", [] { return GM::OperasyonBileti(); }, "OperasyonBileti"},
      {"bank", [] { return GM::BankadaBirikenCrystal; }, "BankadaBirikenCrystal"},
      {"pass", [] { return GM::OperasyonPremium; }, "OperasyonPremium"},
      {"vipIncome", [] { return GM::vippackkazanc; }, "vippackkazanc"},
      {"vipOrders", [] { return GM::vippackorderhizi; }, "vippackorderhizi"},
      {"offlineIncome", [] { return GM::offlinepackkazanc; }, "offlinepackkazanc"},
      {"offlineHours", [] { return GM::offlinepacksaat; }, "offlinepacksaat"},
      {"medals", [] { return ConquestEvent::ConquestMedal; }, "ConquestMedal"},
      {"conquestPacks", [] { return ConquestEvent::adetinapp; }, "ConquestAlimHakki"},
      {"owedCards", [] { return ConquestEvent::BekleyenPaketKarti; }, "ConquestPaketKartBekleyen"},
  };
  return fields;
}

// One product's expected effect. An empty change is a statement too: the test then demands that
// none of the listed fields move.
struct Row {
  const std::string* id;
  std::map<std::string, double> change;  // by field name; every other field stays
  // Checked for existence, not for their value.
  std::vector<const char*> flags;        // keys that exist afterwards
  // Null for products that belong to no event page, in which case the check is skipped.
  bool* pending = nullptr;               // the event page's flag, set and kept
};

using P = inPurchase;
using ME = MerdivenEventManager;
using PE = PoliceEventManager;

// In catalogue order, from a save whose first crystal pack was bought long ago, with 50 crystals
// in the bank and no pass.
std::vector<Row> Rows() {
  // Changes are relative to the state the previous rows left. The income field, for example, gets
  // 2 from ViPPACK, 2 from GELiRYONETiCi_1 and 3 from GELiRYONETiCi_2, 7 in total, but each row
  // lists its own step. The golden pass has to come before the upgrade from silver, or the upgrade
  // would have something to grant. BUNDLEPACK and STARTPACK give crystals without a "counted"
  // entry, which asserts that those crystals stay out of that total.
  return {
      {&P::CRYSTAL_100, {{"crystals", 100}, {"counted", 100}}, {}},
      {&P::CRYSTAL_250, {{"crystals", 250}, {"counted", 250}}, {}},
      {&P::CRYSTAL_600, {{"crystals", 600}, {"counted", 600}}, {}},
      {&P::CRYSTAL_1000, {{"crystals", 1000}, {"counted", 1000}}, {}},
      {&P::CRYSTAL_2000, {{"crystals", 2000}, {"counted", 2000}}, {}},
      {&P::CRYSTAL_5000, {{"crystals", 5000}, {"counted", 5000}}, {}},
      {&P::CRYSTAL_BANK, {{"crystals", 50}, {"counted", 50}, {"bank", -50}}, {}},
      {&P::CHESTPACK1, {{"cardChest1", 4}, {"cardChest2", 5}}, {}},
      {&P::CHESTPACK2, {{"cardChest2", 6}, {"cardChest3", 4}}, {}},
      {&P::BUNDLEPACK, {{"badges", 1500}, {"mcoin", 2000}, {"crystals", 400}, {"digs", 100}}, {}},
      {&P::REKLAMKUPON, {{"coupons", 15}}, {}},
      {&P::MCOiN, {{"mcoin", 2500}}, {}},
      {&P::ROZETCOiN, {{"badges", 2000}}, {}},
      {&P::MERDiVEN_1, {}, {"MerdivenSatinAlim1"}, &ME::SatinAlim1Tamamlandi},
      {&P::MERDiVEN_2, {}, {"MerdivenSatinAlim2"}, &ME::SatinAlim2Tamamlandi},
      {&P::MERDiVEN_3, {}, {"MerdivenSatinAlim3"}, &ME::SatinAlim3Tamamlandi},
      {&P::MERDiVEN_4, {}, {"MerdivenSatinAlim4"}, &ME::SatinAlim4Tamamlandi},
      {&P::POLiS_1, {}, {"PolisSatinAlim1"}, &PE::SatinAlim1Tamamlandi},
      {&P::POLiS_2, {}, {"PolisSatinAlim2"}, &PE::SatinAlim2Tamamlandi},
      {&P::POLiS_3, {}, {"PolisSatinAlim3"}, &PE::SatinAlim3Tamamlandi},
      {&P::POLiS_4, {}, {"PolisSatinAlim4"}, &PE::SatinAlim4Tamamlandi},
      {&P::ViPPACK, {{"vipIncome", 2}, {"vipOrders", 1}}, {"NoAds"}},
      {&P::OFFPACK,
       {{"offlineIncome", 2}, {"offlineHours", 5}, {"crystals", 400}, {"counted", 400}},
       {"OfflinePack"}},
      {&P::STARTPACK,
       {{"badges", 200},
        {"mcoin", 250},
        {"crystals", 300},
        {"digs", 20},
        {"coupons", 4},
        {"chests", 2},
        {"cardChest1", 2},
        {"cardChest0", 2}},
       {"StarterPack"}},
      {&P::GELiRYONETiCi_1, {{"vipIncome", 2}}, {"GelirYonetici1Pack"}},
      {&P::GELiRYONETiCi_2, {{"vipIncome", 3}}, {"GelirYonetici2Pack"}},
      {&P::OFFLiNEYONETiCi_1, {{"offlineHours", 2}}, {"OfflineYonetici1Pack"}},
      {&P::OFFLiNEYONETiCi_2, {{"offlineHours", 4}}, {"OfflineYonetici2Pack"}},
      {&P::OFFLiNEYONETiCi_3, {{"offlineHours", 8}}, {"OfflineYonetici3Pack"}},
      {&P::OPERASYONPASS_Silver, {{"pass", 1}}, {}},
      {&P::OPERASYONPASS_Golden, {{"pass", 1}}, {}},
      // The golden pass is held: the upgrade from silver has nothing left to grant.
      {&P::OPERASYONPASS_SilvertoGolden, {}, {}},
      {&P::OPERASYONBiLET, {{"tickets", 20}}, {}},
      {&P::MCOiN_BiG, {{"mcoin", 25000}}, {}},
      {&P::ROZETCOiN_BiG, {{"badges", 20000}}, {}},
      // The conquest page has not named its card: the two copies are owed.
      {&P::CONQUESTPACK24hour,
       {{"medals", 800}, {"mcoin", 1000}, {"digs", 80}, {"conquestPacks", 1}, {"owedCards", 2}},
       {}},
      {&P::RADAREVENTPACK, {}, {"RadarSatinAlim"}, &ChallangeEventManager::satinalimyapildi},
  };
}

TEST(PurchaseGrantTest, EachProductGrantsItsRowAndSavesWhatItChanged) {
  TestGame::Setup setup;
  // Marks the first-pack bonus as used. Without it the first row would give 200 crystals instead
  // of 100.
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("kristalpromoted", 1); };
  TestGame game(setup);
  market_rig::LaunchToMarket(game);
  // Set after the launch, so that loading the save can't replace it. The bank row pays out these
  // 50 and leaves the bank at 0.
  GM::BankadaBirikenCrystal = 50;
  const std::vector<Row> rows = Rows();
  // A product added to the catalogue without a row stops the test here. Sizes are compared, not
  // ids.
  ASSERT_EQ(rows.size(), ProductCatalogue().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(*row.id);
    std::map<std::string, double> before;
    // Taken anew for each row, and of all fields rather than those the row names; this is what
    // exposes a grant to the wrong field.
    for (const Field& f : Fields())
      before[f.name] = f.read();
    // Cleared so that the 240 expected below must come from this delivery and not from the one
    // before.
    TavkCloud::timer = 0;
    Deliver(game, game.market().Signed(*row.id));
    for (const Field& f : Fields()) {
      // A field the row doesn't name is expected to change by 0.
      const auto it = row.change.find(f.name);
      const double expected = before[f.name] + (it == row.change.end() ? 0 : it->second);
      EXPECT_NEAR(f.read(), expected, 1e-4) << f.name;
      // The saved copy is compared just for fields that changed: an untouched one may never have
      // been written, and Saved would then return its missing value.
      if (it != row.change.end() && *f.key) {
        EXPECT_NEAR(Saved(f.key), f.read(), 1e-4) << f.key;
      }
    }
    for (const char* flag : row.flags)
      EXPECT_TRUE(engine::SaveFile().Exists(flag)) << flag;
    if (row.pending) {
      EXPECT_TRUE(*row.pending);
    }
    // Set at the delivery; the frame that confirmed it may have run on.
    EXPECT_NEAR(TavkCloud::timer, 240, 0.05) << "the backup check follows about 10 s later";
  }
  // Set by the bank row, early in the loop, and still set after the rows that follow.
  EXPECT_TRUE(inPurchase::bankpurchased);
  // There are 37 rows, and the upgrade to a pass already held is the one that doesn't count.
  EXPECT_EQ(inPurchase::purchasesGranted, 36) << "the upgrade to a pass held granted nothing";
}

// The save starts without the flag "kristalpromoted", so 250 becomes 500. The second pack is of
// another size and adds its plain 100, which brings the total to 600 and shows that the flag isn't
// kept per pack.
TEST(PurchaseGrantTest, TheFirstCrystalPackOfASaveFileGivesTwiceItsAmount) {
  TestGame game;
  market_rig::LaunchToMarket(game);
  const int start = GM::Crystal;
  Deliver(game, game.market().Signed(P::CRYSTAL_250));
  EXPECT_EQ(GM::Crystal, start + 500);
  // The running total takes the doubled amount, not the pack's nominal 250.
  EXPECT_EQ(engine::SaveFile().Load<int>("ToplananKristalSayisi"), 500);
  EXPECT_EQ(engine::SaveFile().Load<int>("kristalpromoted"), 1);
  Deliver(game, game.market().Signed(P::CRYSTAL_100));
  EXPECT_EQ(GM::Crystal, start + 600) << "one flag for all six packs";
  EXPECT_EQ(engine::SaveFile().Load<int>("ToplananKristalSayisi"), 600);
}

TEST(PurchaseGrantTest, TheConquestCardGoesToTheCardOfItsNumber) {
  TestGame::Setup setup;
  // Written before the launch so that the card loads with 3 copies; the pack's 2 make 5.
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("KartSayisi17", 3); };
  TestGame game(setup);
  market_rig::LaunchToMarket(game);
  // Naming the card sends the copies straight to it. With no card named, as in the table test,
  // they are recorded as owed instead.
  ConquestEvent::EventKartNumarasi = 17;
  // One purchase is left, so the first delivery brings the count to 0 and the second one meets the
  // lower limit.
  engine::SaveFile().Set("ConquestAlimHakki", 1);
  Deliver(game, game.market().Signed(P::CONQUESTPACK24hour));
  EXPECT_EQ(kartlar::Tumkartlar.at(17)->KartSayisi, 5) << "the card's own copies";
  EXPECT_EQ(engine::SaveFile().Load<int>("KartSayisi17"), 5);
  // The copies must not be given and owed at once.
  EXPECT_EQ(ConquestEvent::BekleyenPaketKarti, 0);
  EXPECT_EQ(ConquestEvent::adetinapp, 0);
  EXPECT_EQ(engine::SaveFile().Load<int>("ConquestAlimHakki"), 0);
  Deliver(game, game.market().Signed(P::CONQUESTPACK24hour));
  EXPECT_EQ(engine::SaveFile().Load<int>("ConquestAlimHakki"), 0) << "never below none left";
}

}  // namespace
