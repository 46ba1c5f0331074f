/*
 * Runs the stations of the first age inside a booted shop: building, levels, evolves, counters,
 * promotion, income estimates, markers and the tap that opens a station's page. A test first lays
 * down a save through Boot, then acts on a station directly or lets frames pass, and reads the
 * result from the station, the save, the scene objects and the static lists and fields they share.
 * Money is set through GM::Para just before a purchase, and effects that come with a later frame
 * need an Advance before they are checked.
 */
#include <gtest/gtest.h>

#include "core/AracKiralama.h"
#include "core/AracKiralamaController.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/StationFormulas.h"
#include "core/Tezgah.h"
#include "core/UpgradeUi.h"
#include "engine/ui/Animator.h"
#include "monetization/Promosyon.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

constexpr int kRental = 7;  // the tank rental of the first age

// A station is found by its place among the children of Eklentiler, so the sibling order in the
// scene has to match the station numbers. It needs a booted game, because the lookups are not
// checked for null.
engine::Object* StationObject(int number) {
  engine::Object* zone = engine::TheWorld().Find("Bolumler")->GetChild(0);
  return zone->Find("Eklentiler")->GetChild(number);
}
Eklenti& Station(int number) {
  return *StationObject(number)->GetComponent<Eklenti>();
}
// Counters are numbered by child index from 1; child 0 of a station is the object with the
// animator.
bool CounterShown(int station, int counter) {
  return StationObject(station)->GetChild(counter)->activeSelf();
}

// Boot is not called automatically: each test calls it first, with the save it needs, before it
// touches a station or the save.
class StationTest : public ::testing::Test {
 protected:
  // Boots the first age's shop from a save that `prepare` lays down, and lets every shown
  // station start.
  void Boot(std::function<void(engine::SaveStore&)> prepare = {}) {
    TestGame::Setup setup;
    // The keys have to be in the save before the launch, because a station reads its progress from
    // them when it starts.
    setup.prepareSave = std::move(prepare);
    game = std::make_unique<TestGame>(setup);
    game->LaunchToShop();
    game->Advance(2);
  }
  engine::SaveStore& save() { return game->save(); }
  std::unique_ptr<TestGame> game;
};

// Writes the progress keys of a built station. The caller keeps evolves and next in step: 0
// evolves go with milestone 10, 1 with 25 and 2 with 50.
void Built(engine::SaveStore& s, int number, int level, int evolves, int next, int speed) {
  const std::string k = std::to_string(number);
  s.Set("EklentiKuruldu" + k, true);
  s.Set("EklentiUpgradeSayisi" + k, level);
  s.Set("EklentiMilestoneSayisi" + k, evolves);
  s.Set("EklentiSiradakiMileStone" + k, next);
  s.Set("EklentiCooldown" + k, speed);
}

TEST_F(StationTest, AStationWithNoSavedKeysStartsAtItsDefaultsAndWritesItsSpeedLevel) {
  Boot();
  Eklenti& s = Station(0);
  EXPECT_EQ(s.EklentiNumarasi, 0);
  EXPECT_EQ(s.gameObject()->name(), "silahlaricons_3");
  EXPECT_EQ(s._langname, Lang::Get().pistol());
  EXPECT_EQ(s.upgradeSayisi, 0);
  EXPECT_EQ(s.milestone, 0);
  EXPECT_EQ(s.SiradakiMileStone, 10);
  EXPECT_EQ(s.CooldownUpgradeSayisi, 0);
  EXPECT_EQ(save().Load<int>("EklentiCooldown0"), 0);
  EXPECT_FALSE(s.Kurulu);
  EXPECT_EQ(s.BaslangicCooldown, 5.f);
  EXPECT_TRUE(MusteriHizmetleri::Urunler.empty());
  // While station 0 is not built, the other stations stay inactive, so they never start and do not
  // enter this list.
  ASSERT_EQ(MusteriHizmetleri::OyundakiTumUrunler.size(), 1u) << "the others wait for the first";
  EXPECT_FALSE(StationObject(1)->activeSelf());
  EXPECT_FALSE(CounterShown(0, 1));
}

TEST_F(StationTest, BuildingPaysOpensTheFirstCounterAndShowsTheOtherStations) {
  Boot();
  Eklenti& s = Station(0);
  // One short of the price of 500. The purchase is refused as a whole, and the same call with 1000
  // leaves 500.
  GM::Para = 499;
  s.BuyThisEklenti();
  EXPECT_FALSE(s.Kurulu) << "money short: nothing happens";
  EXPECT_EQ(GM::Para, 499);

  GM::Para = 1000;
  s.BuyThisEklenti();
  EXPECT_TRUE(s.Kurulu);
  EXPECT_EQ(GM::Para, 500);
  EXPECT_TRUE(save().Load<bool>("EklentiKuruldu0"));
  EXPECT_EQ(save().Load<std::string>("Para"), "500") << "saved with the build";
  ASSERT_EQ(MusteriHizmetleri::Urunler.size(), 1u);
  EXPECT_EQ(MusteriHizmetleri::Urunler[0].get(), &s);
  // A tap needs this timer above 0.2, so from -0.3 it has to rise by 0.5 before the click guard
  // lets one through.
  EXPECT_EQ(CameraHandler::lokasyonclicktimer, -0.3f);
  // The counter opens in a frame after the purchase, not inside BuyThisEklenti.
  game->Advance(0.1);
  EXPECT_TRUE(CounterShown(0, 1));
  EXPECT_FALSE(CounterShown(0, 2));
  EXPECT_TRUE(save().Exists("TezgahEklentiNo0Tezgah1"));
  EXPECT_EQ(s.AcilanTezgahLog, 1);
  // Each open counter brings two waiting places: two here with one counter, four when a second one
  // is open.
  EXPECT_EQ(s.BeklemeAlanlari.size(), 2u);
  EXPECT_EQ(s.HazirlanmaNoktasi(), StationObject(0)->GetChild(1)->GetComponent<Tezgah>());

  // The other stations appear some time after the first build. The list then holds eight, the
  // rental included, but the rental's own list stays empty until it is built.
  game->Advance(2);
  ASSERT_EQ(MusteriHizmetleri::OyundakiTumUrunler.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(StationObject(i)->activeSelf());
    EXPECT_EQ(MusteriHizmetleri::OyundakiTumUrunler[static_cast<std::size_t>(i)]->EklentiNumarasi,
              i)
        << "stations start in sibling order";
  }
  EXPECT_EQ(Station(3).BaslangicCooldown, 20.f);
  EXPECT_EQ(Station(kRental).BaslangicCooldown, 60.f);
  EXPECT_TRUE(MusteriHizmetleri::KiralikAraclar.empty());
}

TEST_F(StationTest, ABuiltStationComesBackWithTheCountersItsEvolvesOpen) {
  Boot([](engine::SaveStore& s) {
    // Station 0 has two evolves but a saved key for counter 1 alone. The second counter follows
    // from the evolves, and its missing key is written during the start.
    Built(s, 0, 30, 2, 50, 4);
    s.Set("TezgahEklentiNo0Tezgah1", 1);
    Built(s, 2, 0, 0, 10, 0);
    Built(s, kRental, 12, 1, 25, 0);
  });
  Eklenti& s = Station(0);
  EXPECT_EQ(s.upgradeSayisi, 30);
  EXPECT_EQ(s.milestone, 2);
  EXPECT_EQ(s.SiradakiMileStone, 50);
  EXPECT_EQ(s.CooldownUpgradeSayisi, 4);
  EXPECT_TRUE(CounterShown(0, 1));
  EXPECT_TRUE(CounterShown(0, 2)) << "opened at the first evolve";
  EXPECT_FALSE(CounterShown(0, 3)) << "opens at the third";
  EXPECT_EQ(s.AcilanTezgahLog, 2);
  EXPECT_TRUE(save().Exists("TezgahEklentiNo0Tezgah2")) << "installed now";
  EXPECT_EQ(s.BeklemeAlanlari.size(), 4u);
  // Three stations are built, but the rental goes into KiralikAraclar, so Urunler holds stations 0
  // and 2.
  ASSERT_EQ(MusteriHizmetleri::Urunler.size(), 2u);
  EXPECT_EQ(MusteriHizmetleri::Urunler[1]->EklentiNumarasi, 2);
  ASSERT_EQ(MusteriHizmetleri::KiralikAraclar.size(), 1u);
  EXPECT_EQ(AracKiralamaController::araclar.size(), 2u) << "two vehicles opened, each once";
  // Setting up the counters a second time must not list the same vehicles again, so the count
  // stays at two.
  Station(kRental).TezgahAyarla();
  EXPECT_EQ(AracKiralamaController::araclar.size(), 2u);
}

TEST_F(StationTest, EvolvesComeAt10_25_50_100_150AndNeverAtTheHighestLevel) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 9, 0, 10, 0); });
  Eklenti& s = Station(0);
  GM::Para = 123;
  s.MilestoneEvolve();
  EXPECT_EQ(s.milestone, 0) << "below the milestone nothing happens";

  // An evolve adds a level of its own, so 10 becomes 11 and the station no longer stands on the
  // milestone it has just passed.
  s.upgradeSayisi = 10;
  s.MilestoneEvolve();
  EXPECT_EQ(s.upgradeSayisi, 11);
  EXPECT_EQ(s.milestone, 1);
  EXPECT_EQ(s.SiradakiMileStone, 25);
  EXPECT_EQ(save().Load<int>("EklentiUpgradeSayisi0"), 11);
  EXPECT_EQ(save().Load<int>("EklentiMilestoneSayisi0"), 1);
  EXPECT_EQ(save().Load<int>("EklentiSiradakiMileStone0"), 25);
  EXPECT_EQ(save().Load<std::string>("Para"), "123") << "saved with the levels";
  // Each round puts the station exactly on its next milestone, starting from 25, and expects the
  // one after it. Four rounds on top of the first evolve make five.
  for (int next : {50, 100, 150, 200}) {
    s.upgradeSayisi = s.SiradakiMileStone;
    s.MilestoneEvolve();
    EXPECT_EQ(s.SiradakiMileStone, next);
  }
  EXPECT_EQ(s.milestone, 5);

  // The level equals the next milestone, which would normally allow an evolve; the highest level
  // alone prevents it.
  s.upgradeSayisi = GM::MaksimumUpgradeSayisi;
  s.SiradakiMileStone = GM::MaksimumUpgradeSayisi;
  s.MilestoneEvolve();
  EXPECT_EQ(s.upgradeSayisi, GM::MaksimumUpgradeSayisi) << "no evolve past the highest level";
  EXPECT_EQ(s.milestone, 5);
}

TEST_F(StationTest, LevelAndSpeedUpgradesPayAndSaveNothing) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 3, 0, 10, 1); });
  Eklenti& s = Station(0);
  // Read before buying, because the price depends on the level that the purchase raises.
  const double price = s.Fiyat();
  GM::Para = price - 0.01;
  s.UpgradeEklenti();
  EXPECT_EQ(s.upgradeSayisi, 3);
  GM::Para = price + 1;
  s.UpgradeEklenti();
  EXPECT_EQ(s.upgradeSayisi, 4);
  EXPECT_DOUBLE_EQ(GM::Para, 1);
  EXPECT_EQ(StationObject(0)->GetChild(0)->GetComponent<engine::Animator>()->currentState(),
            "Base Layer.TezgahTiklandi");
  const double speed = s.FiyatCooldown();
  // Exactly the price is enough and leaves 0, while the level upgrade above was refused for lack
  // of 0.01.
  GM::Para = speed;
  s.UpgradeCooldown();
  EXPECT_EQ(s.CooldownUpgradeSayisi, 2);
  EXPECT_EQ(GM::Para, 0);
  EXPECT_EQ(save().Load<int>("EklentiUpgradeSayisi0"), 3) << "the page saves them later";
  EXPECT_EQ(save().Load<int>("EklentiCooldown0"), 1);
}

// With the argument false, KazandirdigiPara includes the doubling of a promotion; with true it
// leaves it out. The promotion applies when PromosyonluUrunKendiNumarasi names the station and
// PromosyonluUrunNumarasi stands for a running one.
TEST_F(StationTest, ThePromotedStationShowsTwiceItsValueSellsAtItsValueAndWorksTwiceAsFast) {
  Boot([](engine::SaveStore& s) {
    Built(s, 0, 5, 0, 10, 0);
    Built(s, kRental, 0, 0, 10, 0);
  });
  Eklenti& s = Station(0);
  const double base =
      station_formulas::SaleBase(s.BaslangicKazandirdigiPara, 5, 0, GM::EklentiKazancDegisken,
                                 GM::StageKac, GM::Kart_KazancArtisi);
  EXPECT_DOUBLE_EQ(s.KazandirdigiPara(false), base);
  GM::PromosyonluUrunNumarasi = 0;
  Promosyon::PromosyonluUrunKendiNumarasi = 0;
  EXPECT_DOUBLE_EQ(s.KazandirdigiPara(false), 2 * base);
  EXPECT_DOUBLE_EQ(s.KazandirdigiPara(true), base);
  // The 5 seconds of station 0 are halved, with no speed levels or boosters involved.
  EXPECT_FLOAT_EQ(s.Cooldown(false, 0), 2.5f);
  Promosyon::PromosyonluUrunKendiNumarasi = kRental;
  EXPECT_FLOAT_EQ(Station(kRental).Cooldown(false, 0), 60.f) << "a rental is never halved";
  // The second number still names station 0, so the -2 alone is what switches the promotion off.
  GM::PromosyonluUrunNumarasi = -2;
  Promosyon::PromosyonluUrunKendiNumarasi = 0;
  EXPECT_DOUBLE_EQ(s.KazandirdigiPara(false), base) << "no promotion runs";
}

TEST_F(StationTest, WithNoStationBuiltBothEstimatesAreZero) {
  Boot();
  // Starts from 7 so that a 0 afterwards proves GetTotalData wrote both values and did not just
  // leave them untouched.
  GM::toplamsaniyelikkazanc = GM::toplamsaniyelikupgharcamasi = 7;
  GM::GetTotalData();
  EXPECT_EQ(GM::toplamsaniyelikkazanc, 0);
  EXPECT_EQ(GM::toplamsaniyelikupgharcamasi, 0);
}

TEST_F(StationTest, TheEstimatesSumTheBuiltStations) {
  Boot([](engine::SaveStore& s) {
    Built(s, 0, 4, 0, 10, 0);
    Built(s, 1, 12, 1, 25, 3);
    Built(s, kRental, 2, 0, 10, 0);
  });
  GM::GetTotalData();
  namespace sf = station_formulas;
  double income = 0, spend = 0;
  // Ordinary stations divide the price by 2 and then by 7, whatever their evolves; the rental
  // below divides by 1 and then by 7. The sale value is taken without the promotion's doubling.
  for (int n : {0, 1}) {
    income += sf::IncomePerSecond(Station(n).KazandirdigiPara(true), Station(n).Cooldown(false, 0));
    spend += Station(n).Fiyat() / 2 / 7;
  }
  income += sf::IncomePerSecond(Station(kRental).KazandirdigiPara(true), 60.f);
  spend += Station(kRental).Fiyat() / 1 / 7;
  EXPECT_DOUBLE_EQ(GM::toplamsaniyelikkazanc, income);
  EXPECT_DOUBLE_EQ(GM::toplamsaniyelikupgharcamasi, spend);
  EXPECT_GT(income, 0);
}

TEST_F(StationTest, MarkersShowWhatIsAffordableOnceASecond) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 0, 0, 10, 0); });
  game->Advance(2);
  Eklenti& built = Station(0);
  Eklenti& unbuilt = Station(1);
  // Exactly the upgrade price is enough for the marker. The markers are refreshed once a second,
  // so each change of money or level is followed by 1.1 seconds before it is checked.
  GM::Para = built.Fiyat();
  game->Advance(1.1);
  EXPECT_TRUE(built._infoicon->activeSelf());
  EXPECT_FALSE(unbuilt._infoicon->activeSelf());
  GM::Para = unbuilt.SatinAlmaFiyati;
  game->Advance(1.1);
  EXPECT_TRUE(unbuilt._infoicon->activeSelf());
  EXPECT_TRUE(unbuilt._infoBuyObj->activeSelf());
  built.upgradeSayisi = GM::MaksimumUpgradeSayisi;
  game->Advance(1.1);
  EXPECT_FALSE(built._infoicon->activeSelf()) << "nothing to buy at the highest level";
}

UpgradeUi* Page() {
  // The argument makes the search include inactive objects. The page is hidden while no station is
  // open, and the tests below use the result without a null check.
  return engine::TheWorld().FindObjectOfType<UpgradeUi>(true);
}

TEST_F(StationTest, ATapOpensTheStationPageOnlyThroughTheClickGuard) {
  Boot([](engine::SaveStore& s) { Built(s, 0, 0, 0, 10, 0); });
  Eklenti& s = Station(0);
  ASSERT_EQ(s._upgradeui.get(), Page());
  // The camera moves the guard's statics every frame; this table sets them itself.
  engine::TheWorld().FindObjectOfType<CameraHandler>()->set_enabled(false);
  struct Case {
    const char* what;
    bool pageOpen, dragging;
    float sinceLastClick;
    bool locked, opens;
  };
  // Each of the first four cases breaks one condition and leaves the others fulfilled, so a
  // refusal points to that condition. The limit is strict: 0.2 seconds is refused and 0.21 passes.
  for (const Case& c : {Case{"a page is open", true, false, 1, false, false},
                        Case{"the camera is being dragged", false, true, 1, false, false},
                        Case{"within 0.2 s of the last click", false, false, 0.2f, false, false},
                        Case{"locked by the tutorial", false, false, 1, true, false},
                        Case{"free", false, false, 0.21f, false, true}}) {
    // The state is set afresh for each case, and the page is unbound and hidden, so that nothing
    // left from the previous case can decide the outcome.
    GM::PageAcildi = c.pageOpen;
    CameraHandler::flag = c.dragging;
    CameraHandler::lokasyonclicktimer = c.sinceLastClick;
    CameraHandler::BolgeTiklandi = false;
    s.tiklanmayiKitle = c.locked;
    Page()->_bagli.reset();
    Page()->gameObject()->SetActive(false);
    s.OnMouseUp();
    // The guard is read after 0.02 s.
    game->runtime().Frame(0.01);
    // The two frames add up to 0.025 seconds, just past the delay, and by then the page must be
    // bound to the station.
    game->runtime().Frame(0.015);
    EXPECT_EQ(Page()->_bagli.get() == &s, c.opens) << c.what;
    // The page becomes visible after it is bound, so two more frames run before its state is
    // checked.
    game->runtime().Frame(0.015);
    game->runtime().Frame(0.015);
    EXPECT_EQ(Page()->gameObject()->activeSelf(), c.opens) << c.what;
    EXPECT_EQ(CameraHandler::BolgeTiklandi, c.opens) << c.what;
    if (c.opens) {
      EXPECT_TRUE(GM::PageAcildi);
      EXPECT_EQ(CameraHandler::_OdakNoktasi, s.transform().position());
      EXPECT_FALSE(CameraHandler::yirmibes);
    }
  }
}

// The timer at 0 and the tutorial lock would each stop a tap, yet DisardanAciyorum still binds the
// page, shows it and marks it as open.
TEST_F(StationTest, OpeningFromOutsideSkipsTheGuard) {
  Boot();
  Eklenti& s = Station(0);
  GM::PageAcildi = false;
  CameraHandler::lokasyonclicktimer = 0;
  s.tiklanmayiKitle = true;
  s.DisardanAciyorum();
  game->Advance(0.1);
  EXPECT_EQ(Page()->_bagli.get(), &s);
  EXPECT_TRUE(Page()->gameObject()->activeSelf());
  EXPECT_TRUE(GM::PageAcildi);
}

}  // namespace
