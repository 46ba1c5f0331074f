/*
 * Checks what the game holds in memory and in its save after a first start, after loading an
 * existing save and after a reload in the same process. Some tests boot a TestGame and run frames
 * until a scene or a key appears; the load tests skip the scenes and call LoadingPage's SetData
 * and GetData directly through LoadWith. The results land in static fields of GameManager and
 * other classes, which belong to the process, so a test has to load or set what it then reads.
 */
#include <gtest/gtest.h>

#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/LoadingPage.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "monetization/Promosyon.h"
#include "monetization/ShopUi.h"
#include "progression/SaatlikHediye.h"
#include "services/MenuGeneralSettings.h"
#include "services/VornikCloud.h"
#include "tests/support/TestGame.h"

namespace {

using engine::DateTime;
using engine::SaveStore;
using engine::SystemLanguage;
using engine::TimeSpan;
using GM = GameManager;

TEST(FirstStart, WritesTheFirstRunTableAndLoadsItBack) {
  TestGame game({.language = SystemLanguage::German});
  // Taken before the launch, because the saved dates below are measured back from it; their
  // tolerances cover the clock time the launch itself uses.
  const DateTime launch = game.clock().UtcNow();
  game.LaunchToShop();
  SaveStore& s = game.save();

  EXPECT_EQ(GM::Para, 1000);
  EXPECT_EQ(GM::Crystal, 0);
  EXPECT_EQ(GM::Mcoin, 25);
  EXPECT_EQ(GM::LootHakki, 50);
  EXPECT_EQ(GM::KasaSayisi, 1);
  EXPECT_EQ(GM::CalisanManagerSayisi, 1);
  EXPECT_EQ(GM::OtobusGelmeSaniyesi, 60.f);
  EXPECT_EQ(GM::BulunduguBolum, 1);
  EXPECT_EQ(GM::Language, 5);
  EXPECT_EQ(GM::OperasyonBileti(), 3);
  EXPECT_EQ(GM::Reputation(), 1000);
  EXPECT_EQ(GM::OperasyonPremium, 1);
  EXPECT_EQ(GM::PromosyonluUrunNumarasi, -1);
  EXPECT_EQ(ShopUi::normalchestreklamhakki, 3);
  EXPECT_EQ(Promosyon::PromosyonluUrunKendiNumarasi, -1);
  EXPECT_FALSE(GM::GuideDone);
  for (bool off : {MenuGeneralSettings::EfektOnOf, MenuGeneralSettings::TitresimOnOf,
                   MenuGeneralSettings::MuzikOnOf, MenuGeneralSettings::BildirimOnOf}) {
    EXPECT_FALSE(off) << "every setting starts switched on";
  }
  EXPECT_EQ(GM::Kart_KazancArtisi, 1.f);
  EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 1);

  // Types and forms of the table's keys.
  EXPECT_EQ(s.Load<int>("ilkgiris"), 1);
  EXPECT_EQ(s.Load<int>("Language"), 5);
  // Para and OynadigiTumZamanSaniyesi are numbers in memory but text in the save, so the load has
  // to parse them; the other numbers here are stored as numbers.
  EXPECT_EQ(s.Load<std::string>("Para"), "1000");
  EXPECT_EQ(s.Load<std::string>("OynadigiTumZamanSaniyesi"), "1");
  EXPECT_EQ(s.Load<float>("OtobusGelmeSaniyesi"), 60.f);
  EXPECT_EQ(s.Load<float>("PermanentMusteriHiziyuzde"), 0.f);
  EXPECT_EQ(s.Load<int>("CokieEarnerLastOdulint"), 4);
  EXPECT_EQ(s.Load<bool>("SetUserConsent"), true);
  EXPECT_EQ(s.Load<bool>("GuideDone"), false);
  auto lastGift = DateTime::ParseIso8601(s.Load<std::string>("GunlukLastRewardDate"));
  ASSERT_TRUE(lastGift);
  // The gift date lies 25 hours before the launch, so more than a day has already passed at the
  // first start. The tolerance of 0.01 hours is 36 seconds.
  EXPECT_NEAR((launch - *lastGift).TotalHours(), 25, 0.01);
  auto orders = DateTime{s.Load<std::int64_t>("OrderCountdownStartTime")};
  // This key holds a raw integer from which a DateTime is built, not ISO 8601 text like the gift
  // date. The tolerance of 0.1 minutes is 6 seconds.
  EXPECT_NEAR((launch - orders).TotalMinutes(), 10, 0.1);
  EXPECT_TRUE(DateTime::ParseIso8601(s.Load<std::string>("timesavedOffline")));
  EXPECT_EQ(s.Load<int>("OperasyonBileti"), 3) << "created by the load";
  EXPECT_FALSE(s.Exists("Reputation")) << "its default is not written";
}

TEST(FirstStart, TheLoadingWordIsWrittenAfterTheLanguageIsKnown) {
  TestGame game({.language = SystemLanguage::Turkish});
  game.Launch();
  // Stops as soon as the first-run table shows up in the save, so the check below sees the
  // language at that early moment and not after the whole load.
  game.RunUntil([] { return engine::SaveFile().Exists("ilkgiris"); }, 2, "the first-run defaults");
  EXPECT_EQ(GM::Language, 1) << "the language is set before the loading label is written";
}

// A language without a code of its own falls back to 0, the code of English. Plain Chinese gives
// 8, while the simplified and traditional variants give 0, and no case yields 7.
TEST(SystemLanguage, MapsToTheLanguageCodes) {
  struct Case {
    SystemLanguage language;
    int code;
  };
  for (Case c : {Case{SystemLanguage::English, 0}, Case{SystemLanguage::Turkish, 1},
                 Case{SystemLanguage::Spanish, 2}, Case{SystemLanguage::Russian, 3},
                 Case{SystemLanguage::Portuguese, 4}, Case{SystemLanguage::German, 5},
                 Case{SystemLanguage::Indonesian, 6}, Case{SystemLanguage::Chinese, 8},
                 Case{SystemLanguage::French, 9}, Case{SystemLanguage::Italian, 10},
                 Case{SystemLanguage::Dutch, 11}, Case{SystemLanguage::Urdu, 0},
                 Case{SystemLanguage::Japanese, 0}, Case{SystemLanguage::ChineseSimplified, 0},
                 Case{SystemLanguage::ChineseTraditional, 0}, Case{SystemLanguage::Unknown, 0}}) {
    EXPECT_EQ(LoadingPage::LanguageCode(c.language), c.code) << static_cast<int>(c.language);
  }
  // The encoding after the dot and the modifier after the @ do not affect the result. The region
  // matters for Chinese, where TW and CN pick a variant, but pt_BR is plain Portuguese. A locale
  // that names no language gives Unknown.
  EXPECT_EQ(engine::LanguageFromLocale("zh"), SystemLanguage::Chinese);
  EXPECT_EQ(engine::LanguageFromLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(engine::LanguageFromLocale("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(engine::LanguageFromLocale("pt_BR.UTF-8"), SystemLanguage::Portuguese);
  EXPECT_EQ(engine::LanguageFromLocale("nl_BE@euro"), SystemLanguage::Dutch);
  EXPECT_EQ(engine::LanguageFromLocale("C"), SystemLanguage::Unknown);
}

// Runs the load of an existing save: the first-run table written, then `change` applied.
void LoadWith(TestGame& game, const std::function<void(SaveStore&)>& change) {
  // The order matters: a change made before SetData could be overwritten by the table, and one
  // made after GetData would not reach the statics. No frames run, so the statics can be read as
  // soon as this returns.
  LoadingPage::SetData();
  change(game.save());
  LoadingPage::GetData();
}

// The two missing keys are treated differently: the ticket count is written back to the save with
// its default of 3, while the reputation takes 1000 in memory and its key stays absent.
TEST(Load, TicketsAreCreatedWhenMissingAndReputationDefaultsWithoutAKey) {
  TestGame game;
  LoadWith(game, [](SaveStore& s) {
    s.Delete("OperasyonBileti");
    s.Delete("Reputation");
  });
  EXPECT_EQ(GM::OperasyonBileti(), 3);
  EXPECT_EQ(game.save().Load<int>("OperasyonBileti"), 3);
  EXPECT_EQ(GM::Reputation(), 1000);
  EXPECT_FALSE(game.save().Exists("Reputation"));

  // Negative saved values come out as 0: -4 tickets and a reputation of -20 both load as 0, not as
  // the defaults 3 and 1000 that a missing key gives.
  LoadWith(game, [](SaveStore& s) {
    s.Set("OperasyonBileti", -4);
    s.Set("Reputation", -20);
  });
  EXPECT_EQ(GM::OperasyonBileti(), 0) << "the setters store 0 for a negative value";
  EXPECT_EQ(GM::Reputation(), 0);
}

// ChallangeEventTamamlanan decides the direction. When it is missing, the counters go from memory
// into the save, so the 4 set here is stored; when it exists, they are read from the save instead.
TEST(Load, ChallengeCountersAreWrittenOnceAndThenLoaded) {
  TestGame game;
  ChallangeEventManager::Event_KaziYap = 4;  // the statics as they stand in this process
  LoadWith(game, [](SaveStore& s) { s.Delete("ChallangeEventTamamlanan"); });
  SaveStore& s = game.save();
  EXPECT_EQ(s.Load<int>("ChallangeEventTamamlanan"), 0);
  EXPECT_EQ(s.Load<int>("Event_KaziYap"), 4);
  for (auto c : ChallangeEventManager::TaskCounters())
    EXPECT_TRUE(s.Exists(c.key)) << c.key;
  EXPECT_TRUE(s.Exists("ChallangeEventEvent_Materyali"));

  LoadWith(game, [](SaveStore& s) {
    s.Set("ChallangeEventTamamlanan", 3);
    s.Set("Event_OrderYap", 9);
    s.Set("ChallangeEventEvent_Materyali", 120);
  });
  EXPECT_EQ(ChallangeEventManager::Event_OrderYap, 9);
  EXPECT_EQ(ChallangeEventManager::Event_Materyali, 120);
  // The saved ChallangeEventTamamlanan, 3 here, is what the load puts into Event_ListOdulKacta.
  EXPECT_EQ(ChallangeEventManager::Event_ListOdulKacta, 3);
  EXPECT_EQ(s.Load<int>("ChallangeEventTamamlanan"), 3) << "left alone";
}

// A line that already has a value keeps it, while each of the other four is created with the text
// 0.
TEST(Load, EventLinesAreCreatedOnlyWhenMissing) {
  TestGame game;
  LoadWith(game, [](SaveStore& s) { s.Set("radareventtimesaved", "2027-01-10 12:00"); });
  SaveStore& s = game.save();
  EXPECT_EQ(s.Load<std::string>("radareventtimesaved"), "2027-01-10 12:00");
  for (const char* k : {"conquesteventtimesaved", "merdiveneventtimesaved", "Policeeventtimesaved",
                        "Chesteventtimesaved"}) {
    EXPECT_EQ(s.Load<std::string>(k), "0") << k;
  }
  EXPECT_EQ(s.Load<int>("samurayalindi"), 0);
}

TEST(Load, TheOnlineWindowStartsNowWhenItsKeyIsMissingOrUnreadable) {
  TestGame game;
  // The comparisons with this value are exact, which works because LoadWith runs no frames that
  // would move the game clock.
  const DateTime now = game.clock().UtcNow();
  LoadWith(game, [](SaveStore& s) { s.Set("saatlikOdulReset", ""); });
  EXPECT_EQ(SaatlikHediye::lastLoginTime, now);
  EXPECT_EQ(game.save().Load<std::string>("saatlikOdulReset"), now.ToIso8601());
  // A start time that parses is kept even though it lies three hours back, and the seconds already
  // counted are loaded with it.
  const DateTime earlier = now - TimeSpan::FromHours(3);
  LoadWith(game, [&](SaveStore& s) {
    s.Set("saatlikOdulReset", earlier.ToIso8601());
    s.Set("saatlikOdulSaniyeToplam", 612.5f);
  });
  EXPECT_EQ(SaatlikHediye::lastLoginTime, earlier);
  EXPECT_EQ(SaatlikHediye::totalSecondsSpentInGame, 612.5f);
}

// A damaged value does not stop the load: the fields after it are still filled, and the damaged
// text stays in the save as it was.
TEST(Load, KeysThatDoNotParseTakeTheirFirstRunValues) {
  TestGame game;
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  LoadWith(game, [](SaveStore& s) {
    s.Set("Para", "12,5");
    s.Set("CRYSTAL", "lots");  // a text where an integer belongs
    s.Delete("KasaSayisi");
    s.Set("OynadigiTumZamanSaniyesi", "abc");
    // A fraction where an integer belongs. Mcoin ends at 0 and not at its first-run 25, because
    // its load has a fallback of its own.
    s.Set("Mcoin", 2.5f);
    s.Set("ConquestMedal", 8);
  });
  engine::Log::SetSink({});
  EXPECT_EQ(GM::Para, 1000);
  EXPECT_EQ(GM::Crystal, 0);
  EXPECT_EQ(GM::KasaSayisi, 1);
  EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 1);
  EXPECT_EQ(GM::Mcoin, 0) << "a key with a fallback takes its fallback";
  EXPECT_EQ(ConquestEvent::ConquestMedal, 8) << "the rest loads";
  EXPECT_EQ(game.save().Load<std::string>("Para"), "12,5") << "the load changes no damaged key";
}

// A reload in the same process must replace the statics, not add to them: the list entry, the
// crystals and the card bonus set in memory are gone afterwards.
TEST(Reload, TheLoadingSceneLoadsEverythingAgainInTheSameProcess) {
  TestGame game;
  game.LaunchToShop();
  GM::Kart_KazancArtisi = 3.5f;
  GM::Crystal = 999;  // changed in memory only
  CalisanManager::MusaitCalisan.push_back({});
  // Written to the save while memory still holds 25, so GM::Mcoin can become 40 through the reload
  // alone; the wait below uses that as its signal.
  game.save().Set("Mcoin", 40);

  MenuGeneralSettings settings;
  settings.DilDegistir(9);
  EXPECT_EQ(game.save().Load<int>("Language"), 9);
  game.RunUntil([&] { return game.runtime().scenes().activeScene() == "Loading"; }, 1,
                "the loading scene");
  game.RunUntil([&] { return GM::Mcoin == 40; }, 3, "the reload");
  EXPECT_EQ(GM::Kart_KazancArtisi, 1.f);
  EXPECT_EQ(GM::Crystal, 0);
  EXPECT_TRUE(CalisanManager::MusaitCalisan.empty());
  EXPECT_EQ(GM::Language, 9);
  // The reload has not yet initialized the adverts again; the second call comes by the time the
  // shop scene is active.
  EXPECT_EQ(game.adverts().initializeCalls, 1);
  game.RunUntil([&] { return game.runtime().scenes().activeScene() == "Sahne"; }, 3, "the shop");
  EXPECT_EQ(game.adverts().initializeCalls, 2);
}

// The change of language reloads everything from the save file; what the shop earned since the
// last 30-second save goes into it first.
TEST(Reload, AChangeOfLanguageKeepsWhatTheShopEarnedSinceTheLastSave) {
  TestGame game;
  game.LaunchToShop();
  GM::Para = 4321.5;
  GM::YapilanToplamSatis = 17;
  MenuGeneralSettings settings;
  settings.DilDegistir(2);
  // Until the loading scene is active, the statics still hold the values set above, and the checks
  // would pass without any reload.
  game.RunUntil([&] { return game.runtime().scenes().activeScene() == "Loading"; }, 1,
                "the loading scene");
  game.LaunchToShop();
  EXPECT_EQ(GM::Language, 2);
  EXPECT_EQ(GM::Para, 4321.5);
  EXPECT_EQ(GM::YapilanToplamSatis, 17);
}

}  // namespace
