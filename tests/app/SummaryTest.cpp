#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SummaryTest, AHeadlessRunReportsTheShopFloor) {
  TempDir dir;
  const std::string command = std::string(BRELLIK_BINARY) + " --headless --seconds 5 --data-dir '" +
                              dir.path().string() + "' 2>/dev/null";
  const auto j = nlohmann::json::parse(LastLine(command), nullptr, false);
  ASSERT_TRUE(j.is_object()) << command;
  EXPECT_EQ(j["money"], 1000);
  EXPECT_EQ(j["stations"], 0) << "nothing built in a fresh game";
  EXPECT_EQ(j["employees"], 1);
  EXPECT_EQ(j["desks"], 1);
  EXPECT_EQ(j["parking"], 0);
  EXPECT_EQ(j["bus"], 60) << "the bus interval in seconds";
  EXPECT_EQ(j["customersServed"], 0);
  EXPECT_EQ(j["cards"], 0) << "no card owned";
  EXPECT_EQ(j["items"], 0) << "no equipment owned";
  EXPECT_EQ(j["battlesWon"], 0);
  EXPECT_EQ(j["battlesLost"], 0);
  EXPECT_EQ(j["commanderLevel"], 1);
  EXPECT_EQ(j["chestsOpened"], 0);
  EXPECT_EQ(j["rangePlays"], 0) << "the range is off without a schedule";
  EXPECT_EQ(j["missions"], 0);
  EXPECT_EQ(j["miniQuests"], 0);
  EXPECT_EQ(j["dailyDay"], 0) << "no gift claimed without a player";
}

// A run shorter than the start-up still reports the game as its save holds it.
TEST(SummaryTest, ARunShorterThanTheStartUpReportsTheSavedGame) {
  TempDir dir;
  {
    engine::SaveStore save(dir.path() / engine::Runtime::kSaveFileName);
    save.Set("ilkgiris", 1);
    save.Set("Para", "5000");
    save.Set("KasaSayisi", 3);
    save.Set("OperasyonKarakterLevel", 4);
  }
  const std::string command = std::string(BRELLIK_BINARY) +
                              " --headless --seconds 0.1 --data-dir '" + dir.path().string() +
                              "' 2>/dev/null";
  const auto j = nlohmann::json::parse(LastLine(command), nullptr, false);
  ASSERT_TRUE(j.is_object()) << command;
  EXPECT_EQ(j["money"], 5000);
  EXPECT_EQ(j["desks"], 3);
  EXPECT_EQ(j["age"], 1);
  EXPECT_EQ(j["commanderLevel"], 4) << "as saved, before the operation area first opens";
  EXPECT_EQ(j["adverts"], 0) << "rewards of adverts granted";
  EXPECT_EQ(j["purchases"], 0) << "a headless market cancels unless told to accept";
}

// A fresh game with its first weapon line built, played headless for five minutes (well within
// the ten a player would give it): customers came, were served and paid, and the line it prints,
// the sales and the money in the save file agree.
TEST(SummaryTest, HeadlessMinutesOfAShopWithOneStationEarnAndSave) {
  TempDir dir;
  const std::string run = std::string(BRELLIK_BINARY) + " --headless --data-dir '" +
                          dir.path().string() + "' --seconds ";
  ASSERT_TRUE(nlohmann::json::parse(LastLine(run + "1 2>/dev/null"), nullptr, false).is_object())
      << "the first run writes the first-run defaults";
  const auto file = dir.path() / engine::Runtime::kSaveFileName;
  engine::SaveStore(file).Set("EklentiKuruldu0", true);

  const auto j = nlohmann::json::parse(LastLine(run + "300 2>/dev/null"), nullptr, false);
  ASSERT_TRUE(j.is_object());
  EXPECT_EQ(j["stations"], 1);
  const int sales = j["sales"];
  EXPECT_GT(sales, 0) << "customers paid at the desk";
  EXPECT_GE(j["customersServed"].get<int>(), sales) << "each was served by an employee first";
  EXPECT_GT(j["money"].get<double>(), 1000 + 8.0 * sales) << "the bills and the tips";
  engine::SaveStore save(file);
  EXPECT_EQ(save.Load<std::string>("Para"), engine::FormatDouble(j["money"].get<double>()));
  EXPECT_EQ(save.Load<int>("ToplamSatisSayisi"), sales);
}

}  // namespace

namespace {

// Two headless runs with three hours between their start times: the second collects what the
// first's income earned in the two hours of the offline window, once, and saves it.
TEST(SummaryTest, ASecondRunHoursLaterCollectsTheOfflineEarningsOnce) {
  TempDir dir;
  const auto file = dir.path() / engine::Runtime::kSaveFileName;
  const auto run = [&dir](const char* start, int seconds) {
    const std::string command =
        std::string(BRELLIK_BINARY) + " --headless --autoplay --data-dir '" + dir.path().string() +
        "' --start-time " + start + " --seconds " + std::to_string(seconds) + " 2>/dev/null";
    return nlohmann::json::parse(LastLine(command), nullptr, false);
  };
  // A returning player: the tutorial is behind it and its first weapon line stands.
  ASSERT_TRUE(run("2026-03-01T08:59:00Z", 1).is_object()) << "the first-run defaults";
  {
    engine::SaveStore fixture(file);
    fixture.Set("GuideDone", true);
    fixture.Set("ilkgorevodulbuyuk", 1);
    fixture.Set("EklentiKuruldu0", true);
    fixture.Set("EklentiUpgradeSayisi0", 80);
  }
  const auto first = run("2026-03-01T09:00:00Z", 90);
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["offlineCollected"], 0);
  const double income =
      *engine::ParseDouble(engine::SaveStore(file).Load<std::string>("SaniyelikToplamKazancPara"));
  ASSERT_GT(income, 1) << "the first station earns";

  const auto second = run("2026-03-01T12:01:30Z", 30);
  ASSERT_TRUE(second.is_object());
  // The player watched the panel's advert: twice the income of the two hours, and the offline
  // upgrade it bought with the first daily gift's crystals adds its percentage.
  engine::SaveStore save(file);
  const double upgrade = save.Load("PermanentOfflineKazancyuzde", 0.0f);
  EXPECT_NEAR(second["offlineCollected"].get<double>(), income * 7200 * 2 * (1 + upgrade / 100),
              1e-6 * income);
  const double saved = *engine::ParseDouble(save.Load<std::string>("Para"));
  EXPECT_EQ(saved, second["money"].get<double>());
  EXPECT_GT(saved, first["money"].get<double>() + income * 7200) << "the collect was saved";
  EXPECT_EQ(first["vipOffers"], 0);
  EXPECT_EQ(second["vipOffers"], 1) << "the VIP offer followed the collect";

  const auto third = run("2026-03-01T12:02:30Z", 20);
  ASSERT_TRUE(third.is_object());
  EXPECT_EQ(third["offlineCollected"], 0) << "a minute later nothing more is paid";
}

}  // namespace
