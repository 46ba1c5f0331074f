/*
 * Checks the step from one age to the next by comparing what goes in with what comes out. The
 * input is the old save plus the static game fields; the output is the new save file, read back
 * from disk, and the same fields and preferences afterwards. Get must run before Set, whose result
 * says whether the file was replaced. The rule table supplies both the keys to lay down and the
 * keys to expect, so a rule added there is covered by the key comparison without a change here.
 */
#include "progression/AgeGecis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "progression/AgeMoveKeys.h"
#include "progression/PowerUpTimers.h"
#include "services/TavkCloud.h"
#include "tests/support/BareRuntime.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using GM = GameManager;
using age_move::Rules;
using age_move::Table;
using engine::SaveStore;
using engine::SaveValue;

// A value of the same type as `like` that no start-of-age default holds.
SaveValue Changed(const SaveValue& like) {
  // The visitor answers with the type it was given, because a copy is compared by type as well as
  // value. A type added to SaveValue needs its own overload here. The float 2.5 has an exact
  // binary form, so plain equality works after a trip through the file, and a bool array keeps its
  // length and turns all true.
  struct Visit {
    SaveValue operator()(int) const { return 7; }
    SaveValue operator()(float) const { return 2.5f; }
    SaveValue operator()(bool b) const { return !b; }
    SaveValue operator()(std::int64_t) const { return std::int64_t{638000000000000000}; }
    SaveValue operator()(const std::string&) const {
      return std::string("2026-01-02T03:04:05.0000000Z");
    }
    SaveValue operator()(const engine::BoolArray& a) const {
      return engine::BoolArray(a.size(), true);
    }
    SaveValue operator()(const engine::IntList&) const { return engine::IntList{1}; }
    SaveValue operator()(const engine::Records&) const { return engine::Records{}; }
  };
  return std::visit(Visit{}, like);
}

// The move's reading and writing on a bare runtime: the old age's save file laid down by the
// test, the memory the running game would hold, and the new file read back from disk.
class AgeGecisTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    // The old runtime is destroyed before the next one is built on the same folder. Assigning
    // alone would build the new one first and have both alive at once.
    runtime.reset();
    runtime = MakeBareRuntime(dir.path());
    // The component lives in the runtime's world, so this pointer is good only until the next
    // reset.
    move = runtime->world().CreateObject("Gecis")->AddComponent<AgeGecis>();
    // A test that wants another age must set it after Start, which puts it back to 1.
    GM::BulunduguBolum = 1;
  }
  fs::path File() const { return dir.path() / engine::Runtime::kSaveFileName; }
  // Returns true once the new file is in place and false when it could not be written.
  bool Move() {
    move->Get();
    return move->Set();
  }
  // The new file as it lies on disk.
  std::map<std::string, SaveValue> OnDisk() const {
    std::string problem;
    auto contents = SaveStore::ReadFile(File(), &problem);
    // ASSERT macros need a function returning void, so a failed read is recorded here and the
    // caller gets an empty map.
    EXPECT_TRUE(contents) << problem;
    std::map<std::string, SaveValue> out;
    if (contents)
      for (auto& [k, v] : *contents)
        out.emplace(k, v);
    return out;
  }

  TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  AgeGecis* move = nullptr;
};

// An old save holding a value for every key the move knows, and keys it must carry; the new file
// holds exactly the keys of tables A to E (and the carried ones), none of table F, and the
// copies are the old values.
TEST_F(AgeGecisTest, TheNewFileHoldsExactlyTheKeysOfTablesAToE) {
  SaveStore& s = engine::SaveFile();
  s.Batch([&] {
    // Tables C and D get recognisable values to be copied or judged. Table F gets values so that
    // its absence later means the move dropped them. Keys of the remaining tables are not laid
    // down, yet they are expected on disk, so the move has to supply them.
    for (const auto& rule : Rules()) {
      if (rule.table == Table::C || rule.table == Table::D) s.Put(rule.key, Changed(rule.stored));
      if (rule.table == Table::F || rule.table == Table::B) s.Set(rule.key, 1);
    }
    // Written after the loop so that it replaces whatever the loop stored under this key. That is
    // why the copy check further down leaves it out.
    s.Set("samurayalindi", 1);
    s.Set("SatinAlimSiparisorder-1", 1);
    s.Set("MerdivenSatinAlim2", 1);
    s.Set("kartOperasyonSeat3", 2);
  });
  // These amounts are taken from memory. In the new file 10 crystals become 60, 1 chest becomes 3,
  // 5 Rozetcoin become 30 and 3 LootHakki become 18, while Mcoin stays at 33.
  GM::Crystal = 10;
  GM::Chest_Normal = 1;
  GM::Rozetcoin = 5;
  GM::LootHakki = 3;
  GM::Mcoin = 33;
  GM::Playername = "Ayla";
  GM::PlayerOperasyonUniqueid = "id-1";
  // Three boosters running; the fourth's empty start text is written as absent.
  for (std::string* timer :
       {&PowerUpTimers::cokie_EarnTimerPus, &PowerUpTimers::token2x_EarnTimerPus,
        &PowerUpTimers::token30Procces_EarnTimerPus})
    *timer = "2026-01-02T03:04:05.0000000Z";

  ASSERT_TRUE(Move());
  const auto disk = OnDisk();
  // The two purchase keys are added by hand because they are carried over without coming from the
  // rule list.
  std::set<std::string> expected = {"SatinAlimSiparisorder-1", "MerdivenSatinAlim2"};
  for (const auto& rule : Rules())
    if (rule.table != Table::F) expected.insert(rule.key);
  // This is the booster whose start text was left empty above.
  expected.erase("Token5xTimerPUS");
  std::set<std::string> found;
  for (const auto& [k, v] : disk)
    found.insert(k);
  // Comparing whole sets catches a surplus key as well as a missing one.
  EXPECT_EQ(found, expected);

  for (const auto& rule : Rules()) {
    SCOPED_TRACE(rule.key);
    auto it = disk.find(rule.key);
    // A missing key has already been reported by the set comparison, and going on would read past
    // the end of the map.
    if (it == disk.end()) continue;
    if (rule.table == Table::D && rule.key != "samurayalindi") {
      EXPECT_EQ(it->second, Changed(rule.stored)) << "copied from the old file";
    }
  }
  struct Expect {
    const char* key;
    SaveValue value;
  };
  // The types count too: Para must be text, OtobusGelmeSaniyesi a float and Cloudacilmis a bool.
  // The last two entries show values from the old file coming through unchanged.
  const Expect values[] = {
      {"CRYSTAL", 60},
      {"ChestNormal", 3},
      {"Rozetcoin", 30},
      {"LootHakki", 18},
      {"BulundugumBolum", 2},
      {"Para", std::string("1000")},
      {"KasaSayisi", 1},
      {"CalisanManagerSayisi", 1},
      {"ParkYeriSayisi", 0},
      {"ToplamSatisSayisi", 0},
      {"Promosyon", -2},
      {"GuideDone", true},
      {"ilkgiris", 1},
      {"OtobusGelmeSaniyesi", 60.0f},
      {"NoAds", 1},
      {"Cloudacilmis", true},
      {"GunlukHediye14", 1},
      {"samurayalindi", 1},
      {"Mcoin", 33},
      {"Playername", std::string("Ayla")},
      {"PlayerOperasyonUniqueid", std::string("id-1")},
      {"PermanentBankaCRYSTALprice", 7},
      {"OperasyonREGENitemNum3", 2.5f},
  };
  for (const Expect& e : values) {
    SCOPED_TRACE(e.key);
    ASSERT_TRUE(disk.contains(e.key));
    EXPECT_EQ(disk.at(e.key), e.value);
  }
}

TEST_F(AgeGecisTest, MemoryStartsTheNewAge) {
  // Every field starts away from its new-age value, so one the move forgets to reset shows up.
  GM::Para = 5e9;
  GM::YapilanToplamSatis = 1200;
  GM::ToplamOrderSayisi = 9;
  GM::KasaSayisi = 4;
  GM::CalisanManagerSayisi = 6;
  GM::ParkYeriSayisi = 3;
  GM::OtobusGelmeSaniyesi = 20;
  GM::Crystal = 10;
  // Multipliers must return to 1 and bonuses to 0, their neutral values. Only some are disturbed
  // here, but all of them are checked below.
  GM::Kart_KazancArtisi = GM::Kart_CalisanHiziYuzdesi = 1.4f;
  GM::Ofis_Strbonus = GM::Ofis_Kazancbonus = 0.3f;
  engine::Prefs().SetInt("anything", 1);

  ASSERT_TRUE(Move());
  EXPECT_EQ(GM::Para, 1000);
  EXPECT_EQ(GM::YapilanToplamSatis, 0);
  EXPECT_EQ(GM::ToplamOrderSayisi, 0);
  EXPECT_EQ(GM::KasaSayisi, 1);
  EXPECT_EQ(GM::CalisanManagerSayisi, 1);
  EXPECT_EQ(GM::ParkYeriSayisi, 0);
  EXPECT_EQ(GM::OtobusGelmeSaniyesi, 60);
  EXPECT_EQ(GM::PromosyonluUrunNumarasi, -2);
  EXPECT_EQ(GM::Crystal, 60);
  EXPECT_EQ(GM::BulunduguBolum, 2);
  for (float m :
       {GM::Kart_KazancArtisi, GM::Kart_AracHizlandirma, GM::Kart_KasiyerHizlandirma,
        GM::Kart_OrderKazancArtisi, GM::Kart_PromosyonSuresiUzatma, GM::Kart_ReklamKazanciArtisi,
        GM::Kart_OfflineKazancArtisi, GM::Kart_OtobusSuresiArtisi, GM::Kart_KristalBankasiArtisi,
        GM::Kart_KiralikAracHiziArtisi, GM::Kart_MusteriHiziYuzdesi, GM::Kart_CalisanHiziYuzdesi})
    EXPECT_EQ(m, 1);
  for (float b : {GM::Ofis_Strbonus, GM::Ofis_Hpbonus, GM::Ofis_Stunbonus, GM::Ofis_Combobonus,
                  GM::Ofis_Regenbonus, GM::Ofis_Kazancbonus})
    EXPECT_EQ(b, 0);
  EXPECT_FALSE(engine::Prefs().HasKey("anything")) << "the stored preferences are cleared";
  // The counter goes up only for a completed move; after the failed one in the last test it is
  // still 0.
  EXPECT_EQ(AgeGecis::moves, 1);
}

// Each condition of table C both ways, and the first-run values of damaged or missing copies.
TEST_F(AgeGecisTest, KeptOnTheirConditionsAndDamagedCopiesTakeFirstRunValues) {
  using Save = std::function<void(SaveStore&)>;
  // An empty `old` means that nothing is laid down, and an empty `written` means that the key must
  // be absent from the new file.
  struct Case {
    const char* name;
    Save old;
    std::string playername;
    const char* key;
    std::optional<SaveValue> written;  // nothing: not in the new file
  };
  // Flags go by whether the key exists, not by its value: NoAds stored as 0 comes out as 1, and
  // Cloudacilmis stored as false comes out as true. A counter holding text is treated like a
  // missing one and takes its first-run value, 0.
  const Case cases[] = {
      {"a purchase flag that existed", [](SaveStore& s) { s.Set("NoAds", 0); }, "", "NoAds", 1},
      {"a purchase flag never set", {}, "", "NoAds", std::nullopt},
      {"the cloud switched on once", [](SaveStore& s) { s.Set("Cloudacilmis", false); }, "",
       "Cloudacilmis", true},
      {"a daily day claimed", [](SaveStore& s) { s.Set("GunlukHediye3", 0); }, "", "GunlukHediye3",
       1},
      {"a daily day not claimed", {}, "", "GunlukHediye4", std::nullopt},
      {"an upgrade bought",
       [](SaveStore& s) {
         // A price other than 0 marks the upgrade as bought, so its level 2 is kept.
         s.Set("PermanentTipAlmaCRYSTALprice", 40);
         s.Set("PermanentTipAlmalevel", 2);
       },
       "", "PermanentTipAlmalevel", 2},
      {"an upgrade priced 0",
       [](SaveStore& s) {
         // The same level with a price of 0 is dropped, just as it is when the price key is
         // missing.
         s.Set("PermanentTipAlmaCRYSTALprice", 0);
         s.Set("PermanentTipAlmalevel", 2);
       },
       "", "PermanentTipAlmalevel", std::nullopt},
      {"an upgrade never shown", [](SaveStore& s) { s.Set("PermanentTipAlmalevel", 2); }, "",
       "PermanentTipAlmalevel", std::nullopt},
      {"a slot at level 1",
       [](SaveStore& s) {
         // Level 1 is the lowest at which a slot keeps its item values; at 0, or with no level
         // key, 0.35 is left behind.
         s.Set("OperasyonLevel2", 1);
         s.Set("OperasyonREGENitemNum2", 0.35f);
       },
       "", "OperasyonREGENitemNum2", 0.35f},
      {"a slot at level 0",
       [](SaveStore& s) {
         s.Set("OperasyonLevel2", 0);
         s.Set("OperasyonREGENitemNum2", 0.35f);
       },
       "", "OperasyonREGENitemNum2", std::nullopt},
      {"a slot without a level", [](SaveStore& s) { s.Set("OperasyonREGENitemNum2", 0.35f); }, "",
       "OperasyonREGENitemNum2", std::nullopt},
      {"a named player", {}, "Ayla", "PlayerOperasyonUniqueid", std::string("id-9")},
      {"a player without a name", {}, "", "PlayerOperasyonUniqueid", std::nullopt},
      {"the privacy notice accepted", [](SaveStore& s) { s.Set("PrivacyPolicyAccepted", true); },
       "", "PrivacyPolicyAccepted", true},
      {"the privacy notice never answered", {}, "", "PrivacyPolicyAccepted", std::nullopt},
      {"the samurai taken", [](SaveStore& s) { s.Set("samurayalindi", 1); }, "", "samurayalindi",
       1},
      {"the samurai not taken", [](SaveStore& s) { s.Set("samurayalindi", 0); }, "",
       "samurayalindi", 0},
      {"a damaged day counter", [](SaveStore& s) { s.Set("GunlukHediyeDays", "x"); }, "",
       "GunlukHediyeDays", 0},
      {"a missing commander level", {}, "", "OperasyonKarakterLevel", 1},
      {"missing online gifts", {}, "", "SaatlikHediyeCollectedOrNot", engine::BoolArray(7, false)},
      {"a missing consent", {}, "", "SetUserConsent", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each move leaves the new age's contents in the store, so it is emptied before the next case.
    engine::SaveFile().ReplaceAll({});
    // Calling an empty std::function throws, hence the check.
    if (c.old) c.old(engine::SaveFile());
    // The previous case moved the age on to 2.
    GM::BulunduguBolum = 1;
    GM::Playername = c.playername;
    // The id is present in every case, so only the player's name decides whether it is written.
    GM::PlayerOperasyonUniqueid = "id-9";
    ASSERT_TRUE(Move());
    const auto disk = OnDisk();
    auto it = disk.find(c.key);
    if (!c.written) {
      EXPECT_EQ(it, disk.end());
      continue;
    }
    ASSERT_NE(it, disk.end());
    EXPECT_EQ(it->second, *c.written);
  }
}

// A save file that cannot be written: the move reports failure, the file on disk is as it was,
// and memory and the save's contents in memory stay those of the current age.
TEST_F(AgeGecisTest, AFailedReplacementLeavesThePlayerInTheCurrentAge) {
  // The running store is gone before a second one writes to the same file.
  runtime.reset();
  {
    // The inner block destroys this store before the file's bytes are read below.
    SaveStore s(File());
    s.Set("EklentiKuruldu0", true);
    s.Set("Para", "5000");
    s.Set("BulundugumBolum", 3);
  }
  std::ifstream in(File(), std::ios::binary);
  // The bytes are kept rather than the parsed contents, so even a rewrite with equal values that
  // changed the layout would be noticed.
  const std::vector<char> before{std::istreambuf_iterator<char>(in), {}};
  in.close();
  // The folder is made read-only, not just the file. Some accounts ignore such permissions, and
  // there the failure cannot be provoked, so the test is skipped.
  ReadOnlyPath readOnly(dir.path());
  if (!readOnly.holds()) GTEST_SKIP() << "this machine cannot make a path read-only";
  Start();
  // Start has just set the age to 1; memory has to match the saved age 3 again before the move.
  GM::BulunduguBolum = 3;
  GM::Para = 5000;
  GM::Crystal = 10;
  engine::Prefs().SetInt("anything", 1);

  // By the time failure is reported, neither the fields, the save contents in memory nor the
  // preferences may have changed. Anyone reordering the move must keep to this, or a full disk
  // would leave memory in one age and the file in another.
  EXPECT_FALSE(Move());
  EXPECT_EQ(GM::BulunduguBolum, 3);
  EXPECT_EQ(GM::Para, 5000);
  EXPECT_EQ(GM::Crystal, 10);
  EXPECT_EQ(AgeGecis::moves, 0);
  EXPECT_TRUE(engine::SaveFile().Exists("EklentiKuruldu0"));
  EXPECT_EQ(engine::SaveFile().Load<std::string>("Para"), "5000");
  EXPECT_TRUE(engine::Prefs().HasKey("anything"));
  std::ifstream after(File(), std::ios::binary);
  EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(after), {}), before);
}

}  // namespace
