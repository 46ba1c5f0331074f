/*
 * Brings the game from its first frame to the shop scene. Run fills in the first-run keys when
 * their marker is missing, loads the save into the static fields of the game classes, then starts
 * music and adverts and loads the next scene. SetData has to come before GetData, which reads the
 * keys it writes; GetData in turn calls Events for the event counters. PermanentKeys is shared by
 * the writing and the loading side, so both handle the same upgrades.
 */
#include "core/LoadingPage.h"

#include <limits>

#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SaveReads.h"
#include "core/ShopFloorFormulas.h"
#include "core/SoundManager.h"
#include "core/StaffFormulas.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/PendingPacks.h"
#include "monetization/Promosyon.h"
#include "monetization/ShopUi.h"
#include "progression/SaatlikHediye.h"
#include "services/MenuGeneralSettings.h"
#include "services/VornikCloud.h"

using engine::SaveFile;
using engine::SystemLanguage;
using save_reads::Count;
using save_reads::InRange;
using save_reads::kMostCount;
using save_reads::Required;
using save_reads::RequiredDecimal;

namespace {

// The keys of the permanent upgrades, in the order of their fields.
struct PermanentKey {
  const char* key;
  // Points at a static field of GameManager, so it stays valid after the array that carried it is
  // gone.
  float* field;
};
// SetData writes 0 under each key and GetData loads each key into its field, so an upgrade added
// here is covered by both. The array size has to grow with it.
std::array<PermanentKey, 8> PermanentKeys() {
  return {{
      {"PermanentBankayuzde", &GameManager::Permanent_BankaYuzdesi},
      {"PermanentTipAlmayuzde", &GameManager::Permanent_TipAlmaYuzdesi},
      {"PermanentReklamKazanciyuzde", &GameManager::Permanent_ReklamKazanciArtisi},
      {"PermanentOfflineKazancyuzde", &GameManager::Permanent_OfflineKazancArtisi},
      {"PermanentTipKazancyuzde", &GameManager::Permanent_TipKazancYuzdeArtisi},
      {"PermanentOfflineSaatyuzde", &GameManager::Permanent_OfflineRewardSaati},
      {"PermanentReklamSaniyesiyuzde", &GameManager::Permanent_ReklamSaniyesiUzatma},
      {"PermanentMusteriHiziyuzde", &GameManager::Permanent_MusteriHiziYuzdesi},
  }};
}

// Writes only the keys that are missing: a save that lost its first-run marker keeps every value
// it still holds.
struct FirstRunValues {
  // Holds a reference to the store, not a copy, so each Set reaches the save file itself.
  engine::SaveStore& file;
  template <class T>
  void Set(std::string_view key, T value) {
    if (!file.Exists(key)) file.Set(key, std::move(value));
  }
};

// The current UTC time as ISO 8601 text. Some timers below are stored as a tick number instead,
// and the two forms can't be exchanged without changing their readers.
std::string Now() {
  return engine::UtcNow().ToIso8601();
}

}  // namespace

// The codes are places in the language array of Lang::Get, so the two must change together. They
// are also what the save holds under "Language", so renumbering them would switch the language of
// existing saves.
int LoadingPage::LanguageCode(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English:
      return 0;
    case SystemLanguage::Turkish:
      return 1;
    case SystemLanguage::Spanish:
      return 2;
    case SystemLanguage::Russian:
      return 3;
    case SystemLanguage::Portuguese:
      return 4;
    case SystemLanguage::German:
      return 5;
    case SystemLanguage::Indonesian:
      return 6;
    // 7 is left out because that place in Lang::Get belongs to Urdu.
    case SystemLanguage::Chinese:
      return 8;
    case SystemLanguage::French:
      return 9;
    case SystemLanguage::Italian:
      return 10;
    case SystemLanguage::Dutch:
      return 11;
    default:
      return 0;
  }
}

// Replaces a saved choice without asking, which is why SetData calls it only when no language is
// stored.
void LoadingPage::Diller() {
  GameManager::Language = LanguageCode(engine::Runtime::Current().systemInfo().language());
  SaveFile().Set("Language", GameManager::Language);
}

// Run calls this only while "ilkgiris" is missing. A key added here later therefore doesn't reach
// a save that already has the marker, and its reader needs a fallback of its own.
void LoadingPage::SetData() {
  using engine::TimeSpan;
  FirstRunValues f{SaveFile()};
  SaveFile().Batch([&] {
    // Goes through Diller instead of f.Set because the language in memory must change too: Run
    // shows the loading text before GetData has read the key.
    if (!SaveFile().Exists("Language")) Diller();
    f.Set("ilkgiris", 1);
    // Money is kept as text and read back through RequiredDecimal, unlike the whole-number
    // currencies below.
    f.Set("Para", "1000");
    f.Set("CRYSTAL", 0);
    f.Set("Mcoin", 25);
    f.Set("Rozetcoin", 0);
    f.Set("LootHakki", 50);
    f.Set("ReklamKuponu", 0);
    f.Set("Feedlendi", 0);
    f.Set("CalisanManagerSayisi", 1);
    // The f suffix makes this a float, the type GetData asks for; a plain 0 would be passed on as
    // an int.
    f.Set("CalisanKosuHizi", 0.0f);
    f.Set("KasaSayisi", 1);
    f.Set("OtobusGelmeSaniyesi", 60.0f);
    f.Set("OtobusUpgradeSayisi", 1);
    f.Set("ParkYeriSayisi", 0);
    f.Set("ChestNormal", 0);
    f.Set("ChestGolden", 0);
    // Writes "KartChest0" to "KartChest3", the same keys GetData puts together in its own loop.
    for (int i = 0; i < 4; ++i)
      f.Set("KartChest" + std::to_string(i), 0);
    f.Set("ilkcloudbilgisi", 0);
    f.Set("ChestTimer", Now());
    f.Set("timesavedOffline", Now());
    f.Set("EarnTimerPUS", Now());
    f.Set("Bekleme_PromosyonTimerPus", Now());
    f.Set("PromosyonTimer", Now());
    f.Set("CokieEarnTimerPUS", Now());
    f.Set("CokieEarnerLastOdulint", 4);
    f.Set("GunlukHediyeDays", 0);
    // Dated 25 hours back, so more than a full day has already passed since this date on the first
    // start.
    f.Set("GunlukLastRewardDate", (engine::UtcNow() - TimeSpan::FromHours(25)).ToIso8601());
    // Ten minutes in the past and stored as ticks, not as text.
    f.Set("OrderCountdownStartTime", (engine::UtcNow() - TimeSpan::FromMinutes(10)).ticks);
    f.Set("Promosyon", -1);

    f.Set("Bekleme_PromosyonMinDeger", 9);
    f.Set("PromosyonLastOdulint", 1);
    f.Set("EarnerLastOdulint", 1);
    f.Set("EarnBoosted", 0.0f);
    f.Set("CookieKazanc", 0.0f);
    f.Set("ToplamSatisSayisi", 0);
    f.Set("ToplananKristalSayisi", 0);
    f.Set("YapilanPromosyonSayisi", 0);
    f.Set("AcilmisToplamKutu", 0);
    f.Set("ToplamYapilanKazi", 0);
    f.Set("ToplamOperasyonGidis", 0);
    for (const auto& p : PermanentKeys())
      f.Set(p.key, 0.0f);
    f.Set("BankadaBirikenCrystal", 0);
    // A number kept as text; GetData parses it into 64 bits.
    f.Set("OynadigiTumZamanSaniyesi", "1");
    f.Set("normalchestreklamhakki", 3);
    f.Set("BulundugumBolum", 1);
    f.Set("GuideDone", false);
    f.Set("EfektOnOf", false);
    f.Set("TitresimOnOf", false);
    f.Set("MuzikOnOf", false);
    f.Set("BildirimOnOf", false);
    f.Set("RewardOperasyonCountdownStartTime", engine::UtcNow().ticks);
    f.Set("OperasyonCapaLevel", 1);
    f.Set("OperasyonKarakterLevel", 1);
    f.Set("OperasyonKarakterExp", 0);
    f.Set("SimdiyeKadarTutulanBalik", 1);
    f.Set("OperasyonLevelCountdownStartTime", engine::UtcNow().ticks);
    f.Set("OperasyonTimingBasladi", 0);
    f.Set("SetUserConsent", true);
  });
}

// Runs as a batch because it writes as well as reads: a missing "OperasyonBileti" and the keys
// that Events adds are stored on the way. The second argument of the reads is the fallback, so it
// should be changed together with the default in SetData where both name the key.
void LoadingPage::GetData() {
  using GM = GameManager;
  auto& f = SaveFile();
  f.Batch([&] {
    // The limits leave negative amounts and infinity outside the range.
    GM::Para =
        InRange("Para", RequiredDecimal("Para", 1000), 0.0, std::numeric_limits<double>::max());
    GM::Crystal = InRange("CRYSTAL", Required("CRYSTAL", 0), 0, kMostCount);
    GM::Mcoin = Count("Mcoin", 0);
    GM::Rozetcoin = Count("Rozetcoin", 0);
    GM::ReklamKuponu = Count("ReklamKuponu", 0);
    GM::LootHakki = Count("LootHakki", 0);
    // SetData has no default for this key, so the starting 3 is given and saved here. A stored 0
    // still counts as present and is not topped up.
    if (f.Exists("OperasyonBileti")) {
      GM::OperasyonBileti(Count("OperasyonBileti", 0));
    } else {
      f.Set("OperasyonBileti", 3);
      GM::OperasyonBileti(3);
    }
    GM::Token_2xEarningAdet = Count("Token_2xEarningAdet", 0);
    GM::Token_5xEarningAdet = Count("Token_5xEarningAdet", 0);
    GM::Token_ProccesAdet = Count("Token_ProccesAdet", 0);
    GM::Token_TopluParaAdet = Count("Token_TopluParaAdet", 0);

    GM::CalisanManagerSayisi =
        InRange("CalisanManagerSayisi", Required("CalisanManagerSayisi", 1), 0, kMostCount);
    GM::CalisanKosuHizi = Required("CalisanKosuHizi", 0.0f);
    // The lower limit is 1, not 0 as for the managers above, so a count of no desks lies outside
    // the range.
    GM::KasaSayisi =
        InRange("KasaSayisi", Required("KasaSayisi", 1), 1, staff_formulas::kMostDesks);
    // The range reaches one upgrade step below kFastestBusSeconds, so a saved time that is one
    // step past that mark still lies inside it.
    GM::OtobusGelmeSaniyesi =
        InRange("OtobusGelmeSaniyesi", Required("OtobusGelmeSaniyesi", 60.0f),
                shop_floor_formulas::kFastestBusSeconds - shop_floor_formulas::kBusUpgradeStep,
                shop_floor_formulas::kFirstBusSeconds);
    GM::ParkYeriSayisi =
        save_reads::IntInRange("ParkYeriSayisi", 0, 0, shop_floor_formulas::kMaxParkingPlaces);
    GM::YapilanToplamSatis = Count("ToplamSatisSayisi", 0);
    GM::ToplamOrderSayisi = Count("ToplamOrderSayisi", 0);
    GM::KazanilanOperasyonSayisi = Count("SimdiyeKadarTutulanBalik", 1);
    GM::OperasyonPremium = Count("OperasyonPremium", 1);

    GM::KazancBooster = f.Load("EarnBoosted", 0.0f);
    GM::SpeedBooster = f.Load("SpeedBooster", 0.0f);
    GM::CookieKazanc = Required("CookieKazanc", 0.0f);
    GM::BonusToken2x = f.Load("BonusToken2x", 0.0f);
    GM::BonusToken5x = f.Load("BonusToken5x", 0.0f);
    GM::BonusToken30Percent = f.Load("BonusToken30Percent", 0.0f);

    // Without the key, the id already in memory stays as it is.
    if (f.Exists("PlayerOperasyonUniqueid")) {
      GM::PlayerOperasyonUniqueid = f.Load("PlayerOperasyonUniqueid", GM::PlayerOperasyonUniqueid);
    }
    if (f.Exists("Playername")) GM::Playername = f.Load("Playername", GM::Playername);
    GM::Reputation(Count("Reputation", 1000));
    GM::agegectim = false;

    GM::Chest_Normal = InRange("ChestNormal", Required("ChestNormal", 0), 0, kMostCount);
    GM::Chest_Golden = InRange("ChestGolden", Required("ChestGolden", 0), 0, kMostCount);
    for (int i = 0; i < 4; ++i)
      GM::KartChest[static_cast<std::size_t>(i)] = Count("KartChest" + std::to_string(i), 0);
    GM::EventChest = Count("EventChest", 0);

    // The fallback is the device language, chosen as in Diller, not plain English. Texts fetched
    // after this point follow the saved code.
    GM::Language =
        Required("Language", LanguageCode(engine::Runtime::Current().systemInfo().language()));

    // The fallbacks differ on purpose of use: this one and vippackorderhizi start from 1, the
    // other two from 0.
    GM::offlinepackkazanc = f.Load("offlinepackkazanc", 1.0f);
    GM::offlinepacksaat = f.Load("offlinepacksaat", 0.0f);
    GM::vippackkazanc = f.Load("vippackkazanc", 0.0f);
    GM::vippackorderhizi = f.Load("vippackorderhizi", 1.0f);

    GM::GuideDone = Required("GuideDone", false);
    // Writes through the pointer into the GameManager field, although p itself belongs to a
    // temporary array.
    for (const auto& p : PermanentKeys())
      *p.field = Required(p.key, 0.0f);

    GM::BankadaBirikenCrystal =
        InRange("BankadaBirikenCrystal", Required("BankadaBirikenCrystal", 0), 0, kMostCount);
    ShopUi::normalchestreklamhakki =
        InRange("normalchestreklamhakki", Required("normalchestreklamhakki", 3), 0, kMostCount);
    GM::PromosyonluUrunNumarasi = Required("Promosyon", -1);
    GM::BulunduguBolum = Required("BulundugumBolum", 1);
    Promosyon::PromosyonluUrunKendiNumarasi = f.Load("PromosyonluUrunKendiNumarasi", -1);

    GM::SetCardMultipliersNeutral();
    // The list is static and outlives a scene, so entries from an earlier run have to go before
    // the shop fills it again.
    CalisanManager::MusaitCalisan.clear();

    MenuGeneralSettings::EfektOnOf = f.Load("EfektOnOf", false);
    MenuGeneralSettings::TitresimOnOf = f.Load("TitresimOnOf", false);
    MenuGeneralSettings::MuzikOnOf = f.Load("MuzikOnOf", false);
    MenuGeneralSettings::BildirimOnOf = f.Load("BildirimOnOf", false);

    // Called inside the batch, so the keys it writes belong to the same batch as the ones above.
    Events();

    GM::Rated = Required("Feedlendi", 0);
    // Only the presence of the key counts; its value is not read, and without it the flag is left
    // alone.
    if (f.Exists("Cloudacilmis")) MenuGeneralSettings::Cloudacilmistir = true;

    // Text that is no number gives an empty result: "abc" logs the warning and goes on as 1. A
    // parsed number still has to pass the range below.
    auto counter = engine::ParseInt64(Required("OynadigiTumZamanSaniyesi", std::string("1")));
    if (!counter) engine::Log::Warning("the play counter does not parse; starting again from 1");
    VornikCloud::OynadigiTumZamanSaniyesi =
        InRange("OynadigiTumZamanSaniyesi", counter.value_or(1), save_reads::kLowestPlayCounter,
                save_reads::kHighestPlayCounter);
  });
}

// Besides loading counters, this writes the keys that are missing, so it can run on a save made
// before an event had any keys.
void LoadingPage::Events() {
  auto& f = SaveFile();
  ConquestEvent::ConquestKazanilanSavas = Count("ConquestKazanilanSavas", 0);
  ConquestEvent::ConquestMedal = Count("ConquestMedal", 0);
  ConquestEvent::TamamlananConquest = Count("TamamlananConquest", 0);

  if (!f.Exists("samurayalindi")) f.Set("samurayalindi", 0);
  // These times are only given a starting "0" here, as text; a stored one is kept and nothing is
  // loaded from them.
  for (const char* key : {"conquesteventtimesaved", "radareventtimesaved", "merdiveneventtimesaved",
                          "Policeeventtimesaved", "Chesteventtimesaved"}) {
    if (!f.Exists(key)) f.Set(key, "0");
  }

  using CEM = ChallangeEventManager;
  // This one key stands for the whole group. If it is there, the counters are loaded; if not, the
  // values now in memory are saved as the starting point.
  if (f.Exists("ChallangeEventTamamlanan")) {
    CEM::Event_Materyali = Count("ChallangeEventEvent_Materyali", 0);
    // c is a copy, but its value member points at the real counter, so the assignment reaches it.
    for (auto c : CEM::TaskCounters())
      *c.value = Count(c.key, 0);
    CEM::Event_ListOdulKacta = Count("ChallangeEventTamamlanan", 0);
  } else {
    f.Set("ChallangeEventEvent_Materyali", CEM::Event_Materyali);
    for (auto c : CEM::TaskCounters())
      f.Set(c.key, *c.value);
    f.Set("ChallangeEventTamamlanan", 0);
  }

  MerdivenEventManager::MerdivenMateryali = Count("MerdivenMateryali", 0);
  MerdivenEventManager::MerdivenSeviyesi = Count("MerdivenSeviyesi", 0);
  MerdivenEventManager::upgsayisi = Count("MedivenEventExpSayisi", 0);
  MerdivenEventManager::OdulKacaKadarToplandi = Count("MerdivenEventKacta", 0);
  MerdivenEventManager::MerdivenEventTamamlandi = Count("MerdivenEventTamamlandi", 0);

  PoliceEventManager::PoliceMateryali = Count("PoliceMateryali", 0);
  PoliceEventManager::PoliceSeviyesi = Count("PoliceSeviyesi", 0);
  PoliceEventManager::upgsayisi = Count("PoliceEventExpSayisi", 0);
  PoliceEventManager::OdulKacaKadarToplandi = Count("PoliceEventKacta", 0);
  PoliceEventManager::PoliceEventTamamlandi = Count("PoliceEventTamamlandi", 0);
  // Event packs bought while their page could not pay them.
  pending_packs::Load();

  // An unreadable window start counts as none: a new window starts now.
  std::optional<engine::DateTime> window;
  // The window stays empty both when the key gives no text and when the text is not a date.
  if (auto text = f.TryLoad<std::string>("saatlikOdulReset")) {
    window = engine::DateTime::ParseIso8601(*text);
  }
  // A readable start is kept and not written again, so restarting the game does not move the
  // window.
  if (window) {
    SaatlikHediye::lastLoginTime = *window;
  } else {
    SaatlikHediye::lastLoginTime = engine::UtcNow();
    f.Set("saatlikOdulReset", SaatlikHediye::lastLoginTime.ToIso8601());
  }
  SaatlikHediye::totalSecondsSpentInGame = f.Load("saatlikOdulSaniyeToplam", 0.0f);
}

void LoadingPage::Awake() {
  engine::Screen::set_fullScreen(true);
  engine::Screen::set_vSyncCount(1);
}

void LoadingPage::Start() {
  StartCoroutine(Run());
}

// The waits add up to 1.8 s (0.4, 0.3, 0.3 and 0.8) before the shop scene begins to load. Labels
// and the sound manager may be absent; their steps are then skipped.
engine::Routine LoadingPage::Run() {
  GameManager::UserUniqueid.clear();
  co_await engine::WaitSeconds(0.4);

  if (_version) _version->text = "Brellik v" + engine::Runtime::Current().systemInfo().appVersion();
  // The marker is tested, not the single keys, so a normal start skips the defaults altogether.
  if (!SaveFile().Exists("ilkgiris")) SetData();
  if (_text) _text->text = Lang::Get().loading();
  co_await engine::WaitSeconds(0.3);

  GetData();
  // Comes after GetData, which has loaded the music setting by then.
  if (SoundManager::instance) {
    SoundManager::instance->BackgroundMusic({SoundManager::_muzik});
  }
  GameManager::loadingfirst = true;
  co_await engine::WaitSeconds(0.3);

  engine::Runtime::Current().adverts().Initialize();
  co_await engine::WaitSeconds(0.8);

  // Must stay behind GetData, since the shop scene works with the static values loaded there.
  engine::Scenes().LoadSceneAsync("Sahne");
}
