// What the start-up makes of a save file: every key it reads comes back as written, values
// outside their range are clamped and named, a file without the first-run marker keeps what it
// holds, a first start repairs nothing, and money that would overflow is still saved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/LoadingPage.h"
#include "core/SaveReads.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/Promosyon.h"
#include "monetization/ShopUi.h"
#include "progression/SaatlikHediye.h"
#include "services/MenuGeneralSettings.h"
#include "services/VornikCloud.h"
#include "tests/support/TestGame.h"

namespace {

using engine::SaveStore;
using GM = GameManager;

// The lines the game logged while `f` ran, at warning level and above.
std::vector<std::string> Warnings(const std::function<void()>& f) {
  // The sink lambda writes into this local vector by reference, so the lines can be collected only
  // while this function is running. Everything `f` does has to happen inside the call for its
  // warnings to be seen.
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    // Levels are compared by their order, which keeps Warning and whatever ranks above it. The
    // view is copied into an owned string, because the text it points at belongs to the logger and
    // need not outlive the call.
    if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
  });
  f();
  // An empty sink replaces the lambda before the function returns. Left in place, it would hold a
  // reference to a vector that is gone, and the next logged line would write through it.
  engine::Log::SetSink({});
  return lines;
}

// One key the load reads: the value written, and where the load puts it.
struct Loaded {
  // Only the pointer is kept, so the text must outlive the row and end in a zero, since failure
  // messages print it as a C string.
  const char* key;
  std::function<void(SaveStore&)> write;
  // A function rather than a pointer, because the values live in statics of different types and
  // some are reached through a call, as with `GM::Reputation()`. All are compared as double, so a
  // true flag reads as 1.
  std::function<double()> read;
  double expected;
};

// The type of `value` decides how the key is stored: 11 goes in as an int, 0.5f as a float, true
// as a bool. A string literal is captured as a pointer, which is fine for literals because they
// live as long as the program.
template <class T>
std::function<void(SaveStore&)> Put(const char* key, T value) {
  return [key, value](SaveStore& s) { s.Set(key, value); };
}

// Builds the table in two parts: rows written by hand, then one row for each task counter the
// event manager lists, so a counter added there is covered without a change here. The readers
// fetch the statics when called, not when the table is built, so the table may be made before the
// load.
std::vector<Loaded> EveryKeyTheLoadReads() {
  using CEM = ChallangeEventManager;
  using MS = MenuGeneralSettings;
  // Key and static often have different names, such as "EarnBoosted" and `KazancBooster`, and each
  // row pins such a pair. Para and the play time are written as text. The play time 987654321012
  // does not fit in 32 bits, so a load that narrowed it would be noticed. Where a float has no
  // exact decimal value the expected number is a float too: 1.3f widened to double is not the
  // double 1.3, and the comparison would tell them apart.
  std::vector<Loaded> rows = {
      {"Para", Put("Para", "123456.5"), [] { return GM::Para; }, 123456.5},
      {"CRYSTAL", Put("CRYSTAL", 11), [] { return GM::Crystal; }, 11},
      {"Mcoin", Put("Mcoin", 12), [] { return GM::Mcoin; }, 12},
      {"Rozetcoin", Put("Rozetcoin", 13), [] { return GM::Rozetcoin; }, 13},
      {"ReklamKuponu", Put("ReklamKuponu", 14), [] { return GM::ReklamKuponu; }, 14},
      {"LootHakki", Put("LootHakki", 15), [] { return GM::LootHakki; }, 15},
      {"OperasyonBileti", Put("OperasyonBileti", 16), [] { return GM::OperasyonBileti(); }, 16},
      {"Token_2xEarningAdet", Put("Token_2xEarningAdet", 17),
       [] { return GM::Token_2xEarningAdet; }, 17},
      {"Token_5xEarningAdet", Put("Token_5xEarningAdet", 18),
       [] { return GM::Token_5xEarningAdet; }, 18},
      {"Token_ProccesAdet", Put("Token_ProccesAdet", 19), [] { return GM::Token_ProccesAdet; }, 19},
      {"Token_TopluParaAdet", Put("Token_TopluParaAdet", 20),
       [] { return GM::Token_TopluParaAdet; }, 20},
      {"CalisanManagerSayisi", Put("CalisanManagerSayisi", 3),
       [] { return GM::CalisanManagerSayisi; }, 3},
      {"CalisanKosuHizi", Put("CalisanKosuHizi", 0.5f), [] { return GM::CalisanKosuHizi; }, 0.5},
      {"KasaSayisi", Put("KasaSayisi", 3), [] { return GM::KasaSayisi; }, 3},
      {"OtobusGelmeSaniyesi", Put("OtobusGelmeSaniyesi", 42.5f),
       [] { return GM::OtobusGelmeSaniyesi; }, 42.5},
      {"ParkYeriSayisi", Put("ParkYeriSayisi", 21), [] { return GM::ParkYeriSayisi; }, 21},
      {"ToplamSatisSayisi", Put("ToplamSatisSayisi", 22), [] { return GM::YapilanToplamSatis; },
       22},
      {"ToplamOrderSayisi", Put("ToplamOrderSayisi", 23), [] { return GM::ToplamOrderSayisi; }, 23},
      {"SimdiyeKadarTutulanBalik", Put("SimdiyeKadarTutulanBalik", 24),
       [] { return GM::KazanilanOperasyonSayisi; }, 24},
      {"OperasyonPremium", Put("OperasyonPremium", 2), [] { return GM::OperasyonPremium; }, 2},
      {"EarnBoosted", Put("EarnBoosted", 3.5f), [] { return GM::KazancBooster; }, 3.5},
      {"SpeedBooster", Put("SpeedBooster", 2.f), [] { return GM::SpeedBooster; }, 2},
      {"CookieKazanc", Put("CookieKazanc", 4.f), [] { return GM::CookieKazanc; }, 4},
      {"BonusToken2x", Put("BonusToken2x", 2.f), [] { return GM::BonusToken2x; }, 2},
      {"BonusToken5x", Put("BonusToken5x", 5.f), [] { return GM::BonusToken5x; }, 5},
      {"BonusToken30Percent", Put("BonusToken30Percent", 1.3f),
       [] { return GM::BonusToken30Percent; }, 1.3f},
      {"Reputation", Put("Reputation", 1234), [] { return GM::Reputation(); }, 1234},
      {"ChestNormal", Put("ChestNormal", 25), [] { return GM::Chest_Normal; }, 25},
      {"ChestGolden", Put("ChestGolden", 26), [] { return GM::Chest_Golden; }, 26},
      {"KartChest0", Put("KartChest0", 27), [] { return GM::KartChest[0]; }, 27},
      {"KartChest3", Put("KartChest3", 28), [] { return GM::KartChest[3]; }, 28},
      {"EventChest", Put("EventChest", 29), [] { return GM::EventChest; }, 29},
      {"Language", Put("Language", 7), [] { return GM::Language; }, 7},
      {"offlinepackkazanc", Put("offlinepackkazanc", 2.f), [] { return GM::offlinepackkazanc; }, 2},
      {"offlinepacksaat", Put("offlinepacksaat", 6.f), [] { return GM::offlinepacksaat; }, 6},
      {"vippackkazanc", Put("vippackkazanc", 1.f), [] { return GM::vippackkazanc; }, 1},
      {"vippackorderhizi", Put("vippackorderhizi", 2.f), [] { return GM::vippackorderhizi; }, 2},
      {"GuideDone", Put("GuideDone", true), [] { return GM::GuideDone; }, 1},
      {"PermanentBankayuzde", Put("PermanentBankayuzde", 5.f),
       [] { return GM::Permanent_BankaYuzdesi; }, 5},
      {"PermanentMusteriHiziyuzde", Put("PermanentMusteriHiziyuzde", 7.f),
       [] { return GM::Permanent_MusteriHiziYuzdesi; }, 7},
      {"BankadaBirikenCrystal", Put("BankadaBirikenCrystal", 30),
       [] { return GM::BankadaBirikenCrystal; }, 30},
      {"normalchestreklamhakki", Put("normalchestreklamhakki", 2),
       [] { return ShopUi::normalchestreklamhakki; }, 2},
      {"Promosyon", Put("Promosyon", 2), [] { return GM::PromosyonluUrunNumarasi; }, 2},
      {"BulundugumBolum", Put("BulundugumBolum", 4), [] { return GM::BulunduguBolum; }, 4},
      {"PromosyonluUrunKendiNumarasi", Put("PromosyonluUrunKendiNumarasi", 5),
       [] { return Promosyon::PromosyonluUrunKendiNumarasi; }, 5},
      {"EfektOnOf", Put("EfektOnOf", true), [] { return MS::EfektOnOf; }, 1},
      {"TitresimOnOf", Put("TitresimOnOf", true), [] { return MS::TitresimOnOf; }, 1},
      {"MuzikOnOf", Put("MuzikOnOf", true), [] { return MS::MuzikOnOf; }, 1},
      {"BildirimOnOf", Put("BildirimOnOf", true), [] { return MS::BildirimOnOf; }, 1},
      {"Feedlendi", Put("Feedlendi", 1), [] { return GM::Rated; }, 1},
      {"Cloudacilmis", Put("Cloudacilmis", 1), [] { return MS::Cloudacilmistir; }, 1},
      {"OynadigiTumZamanSaniyesi", Put("OynadigiTumZamanSaniyesi", "987654321012"),
       [] { return static_cast<double>(VornikCloud::OynadigiTumZamanSaniyesi); }, 987654321012.0},
      {"ConquestKazanilanSavas", Put("ConquestKazanilanSavas", 31),
       [] { return ConquestEvent::ConquestKazanilanSavas; }, 31},
      {"ConquestMedal", Put("ConquestMedal", 32), [] { return ConquestEvent::ConquestMedal; }, 32},
      {"TamamlananConquest", Put("TamamlananConquest", 33),
       [] { return ConquestEvent::TamamlananConquest; }, 33},
      {"ChallangeEventEvent_Materyali", Put("ChallangeEventEvent_Materyali", 34),
       [] { return CEM::Event_Materyali; }, 34},
      {"ChallangeEventTamamlanan", Put("ChallangeEventTamamlanan", 4),
       [] { return CEM::Event_ListOdulKacta; }, 4},
      {"MerdivenMateryali", Put("MerdivenMateryali", 35),
       [] { return MerdivenEventManager::MerdivenMateryali; }, 35},
      {"MedivenEventExpSayisi", Put("MedivenEventExpSayisi", 36),
       [] { return MerdivenEventManager::upgsayisi; }, 36},
      {"MerdivenEventTamamlandi", Put("MerdivenEventTamamlandi", 1),
       [] { return MerdivenEventManager::MerdivenEventTamamlandi; }, 1},
      {"PoliceSeviyesi", Put("PoliceSeviyesi", 37),
       [] { return PoliceEventManager::PoliceSeviyesi; }, 37},
      {"PoliceEventKacta", Put("PoliceEventKacta", 38),
       [] { return PoliceEventManager::OdulKacaKadarToplandi; }, 38},
      {"saatlikOdulSaniyeToplam", Put("saatlikOdulSaniyeToplam", 99.5f),
       [] { return SaatlikHediye::totalSecondsSpentInGame; }, 99.5},
  };
  // The running numbers in the rows above end at 38, so the counters start at 41 and go up by one.
  // Two counters swapped by the load would therefore show up as two wrong values.
  int n = 40;
  for (const auto& c : CEM::TaskCounters()) {
    const int value = ++n;
    // The pointer is copied out so that the reader below does not capture `c`, a reference that
    // ends with each turn of the loop. Reading through it later gives the value after the load.
    int* field = c.value;
    // The writer takes its own copy of the key as a string. The cast is needed because an int
    // variable inside braces does not convert to double implicitly.
    rows.push_back({c.key.data(),
                    [key = std::string(c.key), value](SaveStore& s) { s.Set(key, value); },
                    [field] { return *field; }, static_cast<double>(value)});
  }
  return rows;
}

// Every key the start-up reads, each written with a value of its own that no default has, comes
// back into its static.
TEST(SaveRepair, EveryKeyTheLoadReadsComesBackAsWritten) {
  // The rows are all written before a single load, so a key that landed in another key's static
  // would spoil that row's value as well as its own.
  TestGame game;
  const std::vector<Loaded> rows = EveryKeyTheLoadReads();
  // The first-run values go in before the rows, so that the table's values are the ones left in
  // the save when it is loaded.
  LoadingPage::SetData();
  for (const Loaded& row : rows)
    row.write(game.save());
  // An empty list shows that every value in the table lies within its range. KasaSayisi, for
  // example, is written as 3, and the clamping test below puts its limits at 1 and 4. A new row
  // with a value out of range fails here first.
  const auto warnings = Warnings([] { LoadingPage::GetData(); });
  EXPECT_THAT(warnings, ::testing::IsEmpty());
  for (const Loaded& row : rows)
    EXPECT_DOUBLE_EQ(row.read(), row.expected) << row.key;
}

// The game is built, run and destroyed inside the captured function, so warnings from its
// construction and shutdown are collected along with those of the launch.
TEST(SaveRepair, AFirstStartRepairsNothing) {
  std::vector<std::string> warnings = Warnings([] {
    TestGame game;
    game.LaunchToShop();
    game.Advance(5);
  });
  // Only lines containing "save key" matter here. Other warnings a start may log are dropped, so
  // that they cannot fail a test about repairs.
  std::erase_if(warnings, [](const std::string& w) { return w.find("save key") == w.npos; });
  EXPECT_THAT(warnings, ::testing::IsEmpty());
}

// Values a damaged or edited file may hold beyond what their field can mean are clamped into
// range (so that nothing overflows later) and each clamp names its key.
TEST(SaveRepair, ValuesOutsideTheirRangeAreClampedAndNamed) {
  // Each row is loaded on its own, which is why a key may appear twice, once for each end of its
  // range: KasaSayisi 9 becomes 4 and 0 becomes 1. The lower limit is not 0 everywhere: a play
  // time of -7 becomes 1. The largest 64-bit number comes down to 2 to the power of 62, which a
  // double holds exactly and which leaves room for more seconds to be added.
  constexpr int kMost = save_reads::kMostCount;
  const std::vector<Loaded> rows = {
      {"Para", Put("Para", "-5"), [] { return GM::Para; }, 0},
      {"CRYSTAL", Put("CRYSTAL", -20), [] { return GM::Crystal; }, 0},
      {"Mcoin", Put("Mcoin", INT_MAX), [] { return GM::Mcoin; }, kMost},
      {"KasaSayisi", Put("KasaSayisi", 9), [] { return GM::KasaSayisi; }, 4},
      {"KasaSayisi", Put("KasaSayisi", 0), [] { return GM::KasaSayisi; }, 1},
      {"ParkYeriSayisi", Put("ParkYeriSayisi", INT_MAX), [] { return GM::ParkYeriSayisi; }, 120},
      {"OtobusGelmeSaniyesi", Put("OtobusGelmeSaniyesi", 1e9f),
       [] { return GM::OtobusGelmeSaniyesi; }, 60},
      {"OtobusGelmeSaniyesi", Put("OtobusGelmeSaniyesi", -3.f),
       [] { return GM::OtobusGelmeSaniyesi; }, 9.8f},
      {"ToplamSatisSayisi", Put("ToplamSatisSayisi", INT_MAX),
       [] { return GM::YapilanToplamSatis; }, kMost},
      {"ChestNormal", Put("ChestNormal", INT_MIN), [] { return GM::Chest_Normal; }, 0},
      {"Event_KaziYap", Put("Event_KaziYap", INT_MAX),
       [] { return ChallangeEventManager::Event_KaziYap; }, kMost},
      {"OynadigiTumZamanSaniyesi", Put("OynadigiTumZamanSaniyesi", "9223372036854775807"),
       [] { return static_cast<double>(VornikCloud::OynadigiTumZamanSaniyesi); },
       static_cast<double>(std::int64_t{1} << 62)},
      {"OynadigiTumZamanSaniyesi", Put("OynadigiTumZamanSaniyesi", "-7"),
       [] { return static_cast<double>(VornikCloud::OynadigiTumZamanSaniyesi); }, 1},
  };
  TestGame game;
  for (const Loaded& row : rows) {
    // The save is emptied for each row. Otherwise the bad value of the row before would still be
    // there and would add a second warning to this one.
    game.save().ReplaceAll({});
    LoadingPage::SetData();
    game.save().Set("ChallangeEventTamamlanan", 0);
    row.write(game.save());
    const auto warnings = Warnings([] { LoadingPage::GetData(); });
    EXPECT_DOUBLE_EQ(row.read(), row.expected) << row.key;
    // `ElementsAre` with one matcher demands exactly one warning, so a silent clamp fails, and so
    // does a row that makes the load complain about some other key.
    EXPECT_THAT(warnings, ::testing::ElementsAre(::testing::HasSubstr(row.key))) << row.key;
  }
}

// A file that lost its first-run marker is not a new player: the defaults fill only the keys
// that are missing.
TEST(SaveRepair, WithoutTheFirstRunMarkerOnlyMissingKeysGetTheirDefaults) {
  // The values are put in before the launch and "ilkgiris" is not among them, so the start-up
  // meets a save that has content but no marker. Mcoin is left out on purpose, as the missing key.
  TestGame game({.prepareSave = [](SaveStore& s) {
    s.Set("Para", "5000");
    s.Set("CalisanManagerSayisi", 3);
    s.Set("KasaSayisi", 2);
    s.Set("ParkYeriSayisi", 7);
    s.Set("Language", 9);
  }});
  game.LaunchToShop();
  EXPECT_EQ(GM::Para, 5000);
  EXPECT_EQ(GM::CalisanManagerSayisi, 3);
  EXPECT_EQ(GM::KasaSayisi, 2);
  EXPECT_EQ(GM::ParkYeriSayisi, 7);
  EXPECT_EQ(GM::Language, 9);
  EXPECT_EQ(GM::Mcoin, 25) << "a missing key gets its first-run value";
  // The store is checked as well as the static, since a default written over the saved value would
  // only be noticed at the next start.
  EXPECT_EQ(game.save().Load<int>("KasaSayisi"), 2);
  EXPECT_TRUE(game.save().Exists("ilkgiris"));
}

// A station level beyond the highest is clamped, and money at the largest amount the wallet
// holds keeps growing no further: it is saved as that amount, never as 0.
TEST(SaveRepair, RunawayLevelsAndMoneyAreSavedAsFiniteAmounts) {
  // The first station is marked as built so that it can sell, and its three levels are as high as
  // an int goes. Any arithmetic on them without a clamp would overflow.
  TestGame game({.prepareSave = [](SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("EklentiUpgradeSayisi0", INT_MAX);
    s.Set("EklentiCooldown0", INT_MAX);
    s.Set("EklentiMilestoneSayisi0", INT_MAX);
  }});
  // The clamps log warnings, which are expected here and not checked, so a sink that discards them
  // keeps the output quiet.
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  game.LaunchToShop();
  // Set after the launch, because loading the save would replace it. Sales then add to a full
  // wallet, where a plain sum could reach infinity.
  GM::Para = std::numeric_limits<double>::max();
  ASSERT_TRUE(game.RunUntil([] { return GM::YapilanToplamSatis >= 2; }, 600, "two sales"));
  // Nothing here asks for a save. The amounts read below have to be written by the game itself
  // while it runs.
  game.Advance(31);
  engine::Log::SetSink({});
  // Exact equality rules out both infinity and any smaller amount. The same check on the parsed
  // text further down also shows that no digits were lost in writing the number.
  EXPECT_EQ(GM::Para, std::numeric_limits<double>::max());
  auto saved = engine::ParseDouble(game.save().Load<std::string>("Para"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, std::numeric_limits<double>::max());
  // The income has no fixed expected value, only the demand that it parses and is finite, which
  // would fail if the station's levels drove it to infinity.
  auto income = engine::ParseDouble(game.save().Load<std::string>("SaniyelikToplamKazancPara"));
  ASSERT_TRUE(income);
  EXPECT_TRUE(std::isfinite(*income));
}

}  // namespace
