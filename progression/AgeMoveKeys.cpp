/*
 * Builds, on first use, the list of rules that decides what a save key becomes when the player
 * moves to the next age. A rule holds functions rather than finished values: `value` works out the
 * new content from `Old` or from the game's memory at the moment it is called, and `apply` sets
 * the matching memory. AgeGecis fills `Old` for the rules that ReadsOld picks, then collects the
 * main block's values before it applies the grants. That order matters, because the grants and
 * table E read live fields.
 */
#include "progression/AgeMoveKeys.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SaveReads.h"
#include "engine/Engine.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/PendingPacks.h"
#include "monetization/ShopUi.h"
#include "progression/PermanentUpgrades.h"
#include "progression/PowerUpTimers.h"
#include "progression/SaatlikHediye.h"
#include "services/MenuGeneralSettings.h"
#include "services/VornikCloud.h"

namespace age_move {

std::optional<engine::SaveValue> Old::Typed(std::string_view key,
                                            const engine::SaveValue& like) const {
  // Only the type is compared, through the variant's index; the content of `like` plays no part.
  // With `like` = 0, a stored int 7 comes back as 7, while a stored text "7" counts as missing.
  auto it = values.find(key);
  if (it == values.end() || it->second.index() != like.index()) return std::nullopt;
  return it->second;
}

namespace {

using GM = GameManager;
using engine::SaveValue;
using Value = std::optional<SaveValue>;
using Maker = std::function<SaveValue()>;

std::string Now() {
  return engine::UtcNow().ToIso8601();
}

// The number follows the stem without a separator: N("EsyaLevel", 3) gives "EsyaLevel3".
std::string N(const char* stem, int n) {
  return stem + std::to_string(n);
}

// A grant never takes a count past what the save can mean.
int Granted(int old, int amount) {
  // The old count is capped before the amount is added, so the sum cannot pass kMostCount on the
  // way. With an amount of 50, 120 gives 170, -3 gives 50 and kMostCount - 10 gives kMostCount.
  return std::min(std::max(old, 0), save_reads::kMostCount - amount) + amount;
}

struct Builder {
  std::vector<KeyRule> rules;

  // The defaults describe the commonest rule: main block, no memory to set, an int in the file. A
  // table C or D key of another type has to pass its own `stored`.
  void Add(std::string key, Table table, std::function<Value(const Old&)> value,
           std::function<void()> apply = {}, Group group = Group::Main, SaveValue stored = 0) {
    rules.push_back(
        {std::move(key), table, group, std::move(value), std::move(apply), std::move(stored)});
  }

  // The new value starts from the running game's field, not from the old file. `value` and `apply`
  // make the same calculation, so `value` has to be called first: after `apply` it would include
  // the amount twice.
  void Grant(const char* key, int* field, int amount) {
    Add(
        key, Table::A, [field, amount](const Old&) -> Value { return Granted(*field, amount); },
        [field, amount] { *field = Granted(*field, amount); });
  }
  // The maker runs at each call, so a reset to a time is stamped when the move collects its values
  // and not when the list was built. A rule without `apply` changes the file only; the move tests
  // for that before it calls.
  void Reset(const char* key, Maker value, std::function<void()> apply = {}) {
    Add(
        key, Table::B, [value](const Old&) -> Value { return value(); }, std::move(apply));
  }
  // Table C: written as `value` when the old file held the key.
  void IfExisted(std::string key, SaveValue value, Group group = Group::Main) {
    // The lambda needs its own copy. The order in which arguments are evaluated is not fixed, so
    // `key` may already have been moved from when the capture is made.
    const std::string k = key;
    // Presence alone decides: a flag that the old file holds as 0 still comes out as `value`, and
    // an absent one stays absent.
    Add(
        std::move(key), Table::C,
        [k, value](const Old& old) -> Value { return old.Has(k) ? Value(value) : std::nullopt; },
        {}, group, value);
  }
  // Table D: the old value, or `fallback` (the first-run value) when it is missing or damaged.
  void Copy(std::string key, Maker fallback, Group group = Group::Main) {
    const std::string k = key;
    Add(
        std::move(key), Table::D,
        [k, fallback](const Old& old) -> Value {
          // One call supplies both the expected type and the default, so the two cannot disagree.
          // For "GunlukHediyeDays" a stored 4 stays 4, while a missing key or a text gives 0.
          const SaveValue first = fallback();
          return old.Typed(k, first).value_or(first);
        },
        {}, group, fallback());
  }
  // Table E: what the running game holds.
  void Memory(std::string key, Maker value) {
    Add(std::move(key), Table::E, [value](const Old&) -> Value { return value(); });
  }
  // The address is kept, not the value, so the rule sees the field as it is when the move runs.
  // The field must live as long as the list, which is until the program ends. Its C++ type also
  // sets the type in the file.
  template <class T>
  void MemoryOf(std::string key, const T* field) {
    Memory(std::move(key), [field] { return SaveValue{*field}; });
  }
  // A booster start text; an empty one is written as absent.
  void TimerText(std::string key, const std::string* field) {
    Add(std::move(key), Table::E,
        [field](const Old&) -> Value { return field->empty() ? Value() : Value(*field); });
  }
  // The new contents replace the whole file, so leaving a key out is enough to delete it. The rule
  // only puts the key on record; the move skips table F before asking for a value.
  void Dropped(std::string key) {
    Add(std::move(key), Table::F, [](const Old&) -> Value { return std::nullopt; });
  }
};

void TableA(Builder& b) {
  b.Grant("ChestNormal", &GM::Chest_Normal, 2);
  b.Grant("CRYSTAL", &GM::Crystal, 50);
  b.Grant("Rozetcoin", &GM::Rozetcoin, 25);
  b.Grant("LootHakki", &GM::LootHakki, 15);
  // The move passes over this rule both when it writes and when it grants. It writes the key
  // itself at the end of the batch and raises the field only after the save has succeeded, so a
  // failed save leaves the age number alone.
  b.Add(
      "BulundugumBolum", Table::A, [](const Old&) -> Value { return GM::BulunduguBolum + 1; },
      [] { ++GM::BulunduguBolum; });
}

void TableB(Builder& b) {
  // Wraps a fixed value as a maker. The literal's type is the type saved, so 60.0f, 1 and true are
  // not interchangeable, and a plain "1000" is spelled as std::string to be stored as text.
  auto is = [](SaveValue v) { return [v] { return v; }; };
  b.Reset("ilkgiris", is(1));
  // Money is saved as text but held in memory as a number, hence the two forms of the same 1000.
  b.Reset("Para", is(std::string("1000")), [] { GM::Para = 1000; });
  b.Reset("CalisanManagerSayisi", is(1), [] { GM::CalisanManagerSayisi = 1; });
  b.Reset("CalisanKosuHizi", is(0.0f), [] { GM::CalisanKosuHizi = 0; });
  b.Reset("KasaSayisi", is(1), [] { GM::KasaSayisi = 1; });
  b.Reset("OtobusGelmeSaniyesi", is(60.0f), [] { GM::OtobusGelmeSaniyesi = 60; });
  b.Reset("OtobusUpgradeSayisi", is(1));
  b.Reset("ParkYeriSayisi", is(0), [] { GM::ParkYeriSayisi = 0; });
  b.Reset("ToplamSatisSayisi", is(0), [] { GM::YapilanToplamSatis = 0; });
  b.Reset("Promosyon", is(-2), [] { GM::PromosyonluUrunNumarasi = -2; });
  // The start lies an hour back: a move at 14:00 UTC writes 13:00.
  b.Reset("Bekleme_PromosyonTimerPus", [] {
    return SaveValue{(engine::UtcNow() - engine::TimeSpan::FromHours(1)).ToIso8601()};
  });
  b.Reset("Bekleme_PromosyonMinDeger", is(9));
  b.Reset("PromosyonLastOdulint", is(1));
  // This time is saved as a tick count, unlike the ISO text of the promotion timer, and lies ten
  // minutes in the past.
  b.Reset("OrderCountdownStartTime",
          [] { return SaveValue{(engine::UtcNow() - engine::TimeSpan::FromMinutes(10)).ticks}; });
  b.Reset("timesavedOffline", [] { return SaveValue{Now()}; });
  b.Reset("GuideDone", is(true));
  for (const char* key : {"ToplananKristalSayisi", "YapilanPromosyonSayisi", "AcilmisToplamKutu",
                          "ToplamYapilanKazi", "ToplamOperasyonGidis"})
    b.Reset(key, is(0));
}

// Most of these rules depend on the old file, so a condition that fails must give nullopt: the key
// then stays out of the new file, which is different from writing a zero.
void TableC(Builder& b) {
  for (const char* key : {"NoAds", "OfflinePack", "StarterPack", "GelirYonetici1Pack",
                          "GelirYonetici2Pack", "OfflineYonetici1Pack", "OfflineYonetici2Pack",
                          "OfflineYonetici3Pack", "kristalpromoted", "ReviewTiklandi"})
    b.IfExisted(key, 1);
  b.IfExisted("Cloudacilmis", true);
  // Consent to the privacy notice is the player's own answer: it is kept, never made up.
  b.Add(
      "PrivacyPolicyAccepted", Table::C,
      [](const Old& old) -> Value {
        // A stored false stays false here, where IfExisted would turn it into true. A player who
        // has not answered gets no key at all.
        if (!old.Has("PrivacyPolicyAccepted")) return std::nullopt;
        return old.Typed("PrivacyPolicyAccepted", true).value_or(true);
      },
      {}, Group::Main, true);
  for (int n = 1; n <= 14; ++n)
    b.IfExisted(N("GunlukHediye", n), 1);
  for (const PermanentUpgrades::KindInfo& kind : PermanentUpgrades::Kinds()) {
    const std::string price = std::string("Permanent") + kind.name + "CRYSTALprice";
    const std::string level = std::string("Permanent") + kind.name + "level";
    // A price that is an int other than 0 decides for both keys of a kind. Price 120 with level 3
    // keeps both; price 0 with level 3 keeps neither.
    auto kept = [price](const Old& old) {
      auto p = old.Typed(price, 0);
      return p && std::get<int>(*p) != 0;
    };
    b.Add(
        price, Table::C,
        [price, kept](const Old& old) -> Value {
          return kept(old) ? old.Typed(price, 0) : std::nullopt;
        },
        {}, Group::Permanent, 0);
    b.Add(
        level, Table::C,
        [level, kept](const Old& old) -> Value {
          // The level has a default because the price alone decides: a kept price with no readable
          // level writes level 0.
          return kept(old) ? Value(old.Typed(level, 0).value_or(0)) : std::nullopt;
        },
        {}, Group::Permanent);
  }
  // A slot is kept or dropped as a whole, and its level decides. If "OperasyonLevel2" is 5, all
  // nine keys of slot 2 are written, with a zero for a missing one; if it is 0 or absent, none is.
  for (int i = 0; i < 4; ++i) {
    const std::string levelKey = N("OperasyonLevel", i);
    // `b` may be captured by reference because this helper is used only inside the loop. The
    // rule's own lambda outlives the loop and so copies what it needs.
    auto slot = [&b, levelKey](std::string key, SaveValue zero) {
      b.Add(
          key, Table::C,
          [key, zero, levelKey](const Old& old) -> Value {
            auto level = old.Typed(levelKey, 0);
            if (!level || std::get<int>(*level) <= 0) return std::nullopt;
            return old.Typed(key, zero).value_or(zero);
          },
          {}, Group::Slots, zero);
    };
    for (const char* stem : {"OperasyonGUCitemNum", "OperasyonHPitemNum"})
      slot(N(stem, i), 0);
    // These four are floats, so they need a float zero: with an int zero, Typed would reject the
    // stored values and the slot would lose them.
    for (const char* stem : {"OperasyonSANSitemNum", "OperasyonREGENitemNum",
                             "OperasyonCOMBOitemNum", "OperasyonSTUNitemNum"})
      slot(N(stem, i), 0.0f);
    for (const char* stem : {"OperasyonRarity", "OperasyonLevel", "OperasyoniconNum"})
      slot(N(stem, i), 0);
  }
  // The id and the name come from memory, and the name decides for both, so an id is not written
  // without a name.
  b.Add(
      "PlayerOperasyonUniqueid", Table::C,
      [](const Old&) -> Value {
        return GM::Playername.empty() ? Value() : Value(GM::PlayerOperasyonUniqueid);
      },
      {}, Group::Main, std::string());
  b.Add(
      "Playername", Table::C,
      [](const Old&) -> Value { return GM::Playername.empty() ? Value() : Value(GM::Playername); },
      {}, Group::Main, std::string());
}

void TableD(Builder& b) {
  // Times are saved in two forms, ISO text and ticks. The fallback has to match the form its key
  // uses, or a good old value would be taken for damaged and replaced.
  auto now = [] { return SaveValue{Now()}; };
  auto ticksNow = [] { return SaveValue{engine::UtcNow().ticks}; };
  auto is = [](SaveValue v) { return [v] { return v; }; };
  b.Copy("ChestTimer", now);
  b.Copy("EarnTimerPUS", now);
  b.Copy("GunlukHediyeDays", is(0));
  // The fallback lies 25 hours back, just over a day: a move on Tuesday at 10:00 writes Monday at
  // 09:00.
  b.Copy("GunlukLastRewardDate", [] {
    return SaveValue{(engine::UtcNow() - engine::TimeSpan::FromHours(25)).ToIso8601()};
  });
  b.Copy("RewardOperasyonCountdownStartTime", ticksNow);
  b.Copy("OperasyonLevelCountdownStartTime", ticksNow);
  b.Copy("OperasyonTimingBasladi", is(0));
  b.Copy("OperasyonCapaLevel", is(0));
  b.Copy("OperasyonKarakterLevel", is(1));
  b.Copy("OperasyonKarakterExp", is(0));
  b.Copy("SetUserConsent", is(true));
  b.Copy("ilkcloudbilgisi", is(0));
  // The office group is put into the file in a separate step after the main contents have replaced
  // it, though within the same batch.
  for (int n = 0; n < 8; ++n) {
    b.Copy(N("EsyaLevel", n), is(0), Group::Office);
    b.Copy(N("EsyaAlinmis", n), is(false), Group::Office);
  }
  for (const char* key :
       {"_chest1kacadetkaldi", "_chest2kacadetkaldi", "_chest3kacadetkaldi", "_chest4kacadetkaldi",
        "_ekipman1kacadetkaldi", "_ekipman2kacadetkaldi", "_kristalkacadetkaldi",
        "_mcoinkacadetkaldi", "_kazikacadetkaldi", "_rozetkacadetkaldi"})
    b.Copy(key, is(0));
  // Stricter than Copy: anything but a stored int 1 becomes 0, so a 2 is not carried over.
  b.Add("samurayalindi", Table::D, [](const Old& old) -> Value {
    auto v = old.Typed("samurayalindi", 0);
    return v && std::get<int>(*v) == 1 ? 1 : 0;
  });
  for (const char* key : {"conquesteventtimesaved", "radareventtimesaved", "merdiveneventtimesaved",
                          "Policeeventtimesaved", "Chesteventtimesaved"})
    b.Copy(key, is(std::string("0")));
  // The range includes both ends, which makes eleven keys.
  for (int n = 0; n <= 10; ++n)
    b.Copy(N("ChallangeEventToplanmaSayisiKim", n), is(0));
  b.Copy("saatlikOdulReset", now);
  b.Copy("SaatlikHediyeCollectedOrNot",
         is(engine::BoolArray(static_cast<std::size_t>(SaatlikHediye::kGifts), false)));
}

// The old file is not consulted here, so progress that is in memory but not yet saved still
// reaches the new age. The rules are in the main block, whose values are collected before the
// memory resets run.
void TableE(Builder& b) {
  b.Memory("Reputation", [] { return SaveValue{GM::Reputation()}; });
  b.Memory("OperasyonBileti", [] { return SaveValue{GM::OperasyonBileti()}; });
  b.MemoryOf("ChestGolden", &GM::Chest_Golden);
  b.MemoryOf("Mcoin", &GM::Mcoin);
  b.MemoryOf("EventChest", &GM::EventChest);
  b.MemoryOf("ReklamKuponu", &GM::ReklamKuponu);
  b.MemoryOf("BankadaBirikenCrystal", &GM::BankadaBirikenCrystal);
  b.MemoryOf("Language", &GM::Language);
  b.MemoryOf("OperasyonPremium", &GM::OperasyonPremium);
  // The element addresses are taken once, while the list is built, so the elements must stay where
  // they are afterwards.
  for (int n = 0; n < 4; ++n)
    b.MemoryOf(N("KartChest", n), &GM::KartChest[static_cast<std::size_t>(n)]);
  b.MemoryOf("Token_2xEarningAdet", &GM::Token_2xEarningAdet);
  b.MemoryOf("Token_5xEarningAdet", &GM::Token_5xEarningAdet);
  b.MemoryOf("Token_ProccesAdet", &GM::Token_ProccesAdet);
  b.MemoryOf("Token_TopluParaAdet", &GM::Token_TopluParaAdet);
  b.MemoryOf("BonusToken2x", &GM::BonusToken2x);
  b.MemoryOf("BonusToken5x", &GM::BonusToken5x);
  b.MemoryOf("BonusToken30Percent", &GM::BonusToken30Percent);
  b.MemoryOf("CookieKazanc", &GM::CookieKazanc);
  b.MemoryOf("EarnBoosted", &GM::KazancBooster);
  // The percentages are written unconditionally, unlike the prices and levels of the same kinds in
  // table C.
  for (const PermanentUpgrades::KindInfo& kind : PermanentUpgrades::Kinds())
    b.MemoryOf(std::string("Permanent") + kind.name + "yuzde", kind.field);
  b.MemoryOf("offlinepackkazanc", &GM::offlinepackkazanc);
  b.MemoryOf("offlinepacksaat", &GM::offlinepacksaat);
  b.MemoryOf("vippackkazanc", &GM::vippackkazanc);
  b.MemoryOf("vippackorderhizi", &GM::vippackorderhizi);
  // Key and field names differ here and in several rows below. The key is what existing saves
  // contain, so it must not be renamed to match the field.
  b.MemoryOf("SimdiyeKadarTutulanBalik", &GM::KazanilanOperasyonSayisi);
  b.MemoryOf("Feedlendi", &GM::Rated);
  using P = PowerUpTimers;
  // The start text may be left out while its companion number is still written.
  b.TimerText("CokieEarnTimerPUS", &P::cokie_EarnTimerPus);
  b.MemoryOf("CokieEarnerLastOdulint", &P::cokie_EarnKacMinDeger);
  b.TimerText("Token2xTimerPUS", &P::token2x_EarnTimerPus);
  b.MemoryOf("Token2xTimerLastOdulint", &P::token2x_EarnKacMinDeger);
  b.TimerText("Token5xTimerPUS", &P::token5x_EarnTimerPus);
  b.MemoryOf("Token5xTimerLastOdulint", &P::token5x_EarnKacMinDeger);
  b.TimerText("Token30ProccesTimerPUS", &P::token30Procces_EarnTimerPus);
  b.MemoryOf("Token30ProccesTimerLastOdulint", &P::token30Procces_EarnKacMinDeger);
  b.MemoryOf("EarnerLastOdulint", &P::EarnKacMinDeger);
  b.MemoryOf("saatlikOdulSaniyeToplam", &SaatlikHediye::totalSecondsSpentInGame);
  // Saved as text, so the number is converted first.
  b.Memory("OynadigiTumZamanSaniyesi",
           [] { return SaveValue{std::to_string(VornikCloud::OynadigiTumZamanSaniyesi)}; });
  b.MemoryOf("TitresimOnOf", &MenuGeneralSettings::TitresimOnOf);
  b.MemoryOf("EfektOnOf", &MenuGeneralSettings::EfektOnOf);
  b.MemoryOf("MuzikOnOf", &MenuGeneralSettings::MuzikOnOf);
  b.MemoryOf("BildirimOnOf", &MenuGeneralSettings::BildirimOnOf);
  b.MemoryOf("normalchestreklamhakki", &ShopUi::normalchestreklamhakki);
  b.MemoryOf("ConquestKazanilanSavas", &ConquestEvent::ConquestKazanilanSavas);
  b.MemoryOf("ConquestMedal", &ConquestEvent::ConquestMedal);
  b.MemoryOf("TamamlananConquest", &ConquestEvent::TamamlananConquest);
  using CEM = ChallangeEventManager;
  b.MemoryOf("ChallangeEventEvent_Materyali", &CEM::Event_Materyali);
  b.MemoryOf("ChallangeEventTamamlanan", &CEM::Event_ListOdulKacta);
  for (const CEM::Counter& c : CEM::TaskCounters())
    b.MemoryOf(std::string(c.key), c.value);
  using ME = MerdivenEventManager;
  b.MemoryOf("MerdivenMateryali", &ME::MerdivenMateryali);
  b.MemoryOf("MerdivenSeviyesi", &ME::MerdivenSeviyesi);
  b.MemoryOf("MedivenEventExpSayisi", &ME::upgsayisi);
  b.MemoryOf("MerdivenEventKacta", &ME::OdulKacaKadarToplandi);
  b.MemoryOf("MerdivenEventTamamlandi", &ME::MerdivenEventTamamlandi);
  using PE = PoliceEventManager;
  b.MemoryOf("PoliceMateryali", &PE::PoliceMateryali);
  b.MemoryOf("PoliceSeviyesi", &PE::PoliceSeviyesi);
  b.MemoryOf("PoliceEventExpSayisi", &PE::upgsayisi);
  b.MemoryOf("PoliceEventKacta", &PE::OdulKacaKadarToplandi);
  b.MemoryOf("PoliceEventTamamlandi", &PE::PoliceEventTamamlandi);
}

// Adding or removing a name here does not change what the move writes: a key that no other rule,
// collection or carried list names is lost anyway.
void TableF(Builder& b) {
  for (const char* key : {"EklentiKuruldu0",
                          "EklentiUpgradeSayisi0",
                          "EklentiCooldown0",
                          "EklentiMilestoneSayisi0",
                          "EklentiSiradakiMileStone0",
                          "TezgahEklentiNo0Tezgah0",
                          "CalisanAcik0",
                          "upgKasiyer0",
                          "SaniyelikToplamKazancPara",
                          "ToplamOrderSayisi",
                          "GorevManagerSiradakiMilestoneUpg",
                          "GorevTaskManagerUpg",
                          "TaskManagerListint",
                          "TaskManagerMilestone",
                          "MiniGorevSiraKac",
                          "ikincibolumratesordu",
                          "guidechestverildi",
                          "ilkgorevodulbuyuk",
                          "SpeedBooster",
                          "PoligonTime",
                          "OperasyonFishingCountdownStartTime",
                          "kartOperasyonSeat0",
                          "kartOperasyonChoosen0",
                          "enemyDataNormal",
                          "LeaderboardList",
                          "LeaderboardtimeReset",
                          "PvpTimeYakindakiDusmanlarReset",
                          "PvpReklamPvpBiletiHakki",
                          "PvpReklamPvpBiletiTime",
                          "ConquestAlimHakki",
                          "ConquestPaketTime",
                          "conquestinfo",
                          "PromosyonTimer",
                          "PromosyonluUrunKendiNumarasi"})
    b.Dropped(key);
}

}  // namespace

const std::vector<KeyRule>& Rules() {
  // A local static is initialized once, even with several threads, so callers share one list and
  // may keep references into it.
  static const std::vector<KeyRule> rules = [] {
    Builder b;
    TableA(b);
    TableB(b);
    TableC(b);
    TableD(b);
    TableE(b);
    TableF(b);
    // A member of a local is not moved automatically on return; without std::move the whole list
    // would be copied.
    return std::move(b.rules);
  }();
  return rules;
}

// A rule in another table must not look into `Old`, since its key is not read there and would seem
// to be missing.
bool ReadsOld(const KeyRule& rule) {
  return rule.table == Table::C || rule.table == Table::D;
}

// Order records match by prefix, the others by their full name. The move appends these entries
// after the rules' values, so a key named in a table as well would stand in the contents twice.
bool CarriedAlongside(std::string_view key) {
  if (key.starts_with("SatinAlimSiparis") || key == "ConquestPaketKartBekleyen") return true;
  for (const pending_packs::Pack& p : pending_packs::All())
    if (key == p.key) return true;
  return false;
}

}  // namespace age_move
