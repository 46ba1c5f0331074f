#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/PageReferences.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

constexpr int kAges = 14;

// Every age's shop is stocked with product lines of its own: each line has a name in the
// language tables, and no two ages sell the same lines in the same places.
TEST(AgeShopsContentTest, EveryAgeHasItsOwnNamedLinesAndLayout) {
  TestGame game;
  const ZoneContent& zones = game.content().zones;
  ASSERT_EQ(zones.zones.size(), static_cast<std::size_t>(kAges));
  std::set<std::string> layouts;
  for (const ZoneInfo& zone : zones.zones) {
    SCOPED_TRACE(zone.name);
    ASSERT_GE(zone.stations.size(), 5u) << "the missions name stations 0 to 4 of every shop";
    EXPECT_EQ(zone.stations.front().SatinAlmaFiyati <= 1000, true)
        << "an age starts with 1,000 money: its first line must be affordable";
    std::string layout = zone.floorId;
    for (const StationInfo& s : zone.stations) {
      EXPECT_NE(Lang::GetText(s.icon), "Rifle") << s.icon << " has no name";
      layout +=
          "|" + s.icon + "@" + std::to_string(s.position.x) + "," + std::to_string(s.position.z);
    }
    EXPECT_TRUE(layouts.insert(layout).second) << "the same shop as an earlier age";
  }
}

// A game started in each age: its own zone opens with its tuning and, its first line built,
// customers are served and pay the age's multiplied price.
class AgeShopPlaysTest : public ::testing::TestWithParam<int> {};

TEST_P(AgeShopPlaysTest, TheAgesShopServesCustomers) {
  const int age = GetParam();
  TestGame game;
  game.LaunchToShopWith([age](engine::SaveStore& s) {
    s.Set("BulundugumBolum", age);
    s.Set("EklentiKuruldu0", true);
    s.Set("OtobusGelmeSaniyesi", 5.f);
  });
  const ZoneInfo& zone = game.content().zones.zones.at(static_cast<std::size_t>(age - 1));
  EXPECT_EQ(GM::BulunduguBolum, age);
  EXPECT_EQ(GM::StageKac, zone.StageKacaBagli);
  EXPECT_EQ(GM::Bolumismi, zone.name);
  ASSERT_EQ(MusteriHizmetleri::Urunler.size(), 1u);
  const Eklenti* line = MusteriHizmetleri::Urunler[0].get();
  EXPECT_EQ(line->icon, zone.stations[0].icon) << "the age's own first line is the one built";

  const double start = GM::Para;
  ASSERT_TRUE(game.RunUntil([] { return GM::YapilanToplamSatis >= 2; }, 240, "two sales"));
  // A level-0 sale is worth 2·B times the age's multiplier, before the tips.
  EXPECT_GE(GM::Para - start,
            2 * 2 * zone.stations[0].BaslangicKazandirdigiPara * zone.StageKacaBagli);
}

INSTANTIATE_TEST_SUITE_P(Ages, AgeShopPlaysTest, ::testing::Range(1, kAges + 1),
                         [](const auto& info) { return "Age" + std::to_string(info.param); });

// The age button of the last age shows the update notice: there is no further shop to move to.
TEST(AgeShopsLastAgeTest, TheAgeButtonOfTheLastAgeShowsTheUpdateNotice) {
  TestGame game;
  game.LaunchToShopWith([](engine::SaveStore& s) {
    s.Set("BulundugumBolum", kAges);
    s.Set("EklentiKuruldu0", true);
    s.Set("GuideDone", true);
  });
  auto* pages = engine::TheWorld().FindObjectOfType<PageReferences>();
  ASSERT_NE(pages, nullptr);
  ASSERT_TRUE(game.Tap("TopButtons/AgeButton"));
  EXPECT_TRUE(pages->Guncellemeinfo->activeSelf());
  EXPECT_FALSE(pages->Gecis->activeSelf());
  EXPECT_EQ(GM::BulunduguBolum, kAges);
}

}  // namespace
