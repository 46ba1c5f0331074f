/*
 * Plays the chest event's page in a running game and checks the results in the statics in memory,
 * in the save file and on the page. The main rule under test is that a chest's six cards, money
 * and coins are granted and saved at its first tap, while the later taps just show them. One test
 * feeds scripted draws to the rarity roll, one stops the game after that first tap and starts it
 * again on the same data, and one reaches the page through a live schedule. In the fixture, Boot
 * comes first, then Open, then the taps.
 */
#include "events/EventChestKart.h"

#include <gtest/gtest.h>

#include <string>

#include "collection/ChestModel.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "events/ChallangeEventManager.h"
#include "events/EventTimers.h"
#include "scenes/GameStatics.h"
#include "services/VornikCloud.h"
#include "tests/events/ScheduleHost.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kPage = "ChestEventPage";
const std::string kPanel = kPage + "/Panel";
const std::string kChest = kPanel + "/Chest";
const std::string kConfirm = kPanel + "/ConfirmButton";
const std::string kOpenAll = kPanel + "/OpenAllButton";
// A tap counts 0.4 s after the last one that counted.
constexpr double kTapGap = 0.45;

EventChestKart& Page() {
  return *engine::TheWorld().FindObjectOfType<EventChestKart>(true);
}
// Sums the copies held in memory over the whole card list. The tests expect exactly 6 after one
// chest, so the booted save must give no card a copy.
int Copies() {
  int n = 0;
  for (const auto& c : kartlar::Tumkartlar)
    n += c->KartSayisi;
  return n;
}
// Reads the same total from the save, one key per card number; a key not yet written counts as 0.
// Next to Copies it shows that a grant reached the save and not just memory.
int SavedCopies(engine::SaveStore& s) {
  int n = 0;
  for (const auto& c : kartlar::Tumkartlar)
    n += s.Load("KartSayisi" + std::to_string(c->kartNum), 0);
  return n;
}
std::string ChestState() {
  return page_canvas::Element(kChest)->GetComponent<engine::Animator>()->currentState();
}

// The real game with event chests and crystals in its save file, the chest event's page opened
// as its head-up button opens it.
class EventChestTest : public ::testing::Test {
 protected:
  // The save is filled in before the launch, so the game loads these values itself. Mcoin starts
  // at 100, which is why the coin checks read 100 + coins.
  void Boot(int chests, int crystals, bool guideDone = false) {
    game.LaunchToShopWith([&](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      s.Set("EventChest", chests);
      s.Set("CRYSTAL", crystals);
      s.Set("Mcoin", 100);
      s.Set("GuideDone", guideDone);
    });
    game.Advance(1);
  }
  void Open() {
    Page().OpenChest_icon();
    game.Advance(0.2);
    ASSERT_TRUE(Shown(kPage));
  }
  // The wait comes before the tap, so a tap made through here counts whatever tap came before it;
  // two calls in a row are 0.5 s apart.
  void TapChest() {
    game.Advance(kTapGap);
    ASSERT_TRUE(game.Tap(kChest));
    game.Advance(0.05);
  }

  TestGame game;
};

// 1300 crystals match the price of ten exactly, so a balance equal to the price must be enough and
// leave 0. Later 5000 falls to 4850, which puts one chest at 150.
TEST_F(EventChestTest, TheBuyButtonsSellOneOrTenChestsForCrystalsAndShortCrystalsBuyNothing) {
  Boot(0, 1300);
  Open();
  EXPECT_EQ(Text(kPanel + "/Title"), "New World Chest Event");
  EXPECT_EQ(Text(kPanel + "/Subtitle"), "These 4 commanders can only be obtained with this chest.");
  EXPECT_EQ(Text(kPanel + "/Buy/BuyTen/Count"), "x10");
  EXPECT_EQ(Text(kPanel + "/Buy/BuyTen/Price"), "1300");
  EXPECT_TRUE(Shown(kPanel + "/Buy")) << "no chest held";
  EXPECT_FALSE(Usable(kChest));
  EXPECT_FALSE(Shown(kOpenAll));
  EXPECT_FALSE(Shown(kPanel + "/Stock"));

  ASSERT_TRUE(game.Tap(kPanel + "/Buy/BuyTen"));
  game.Advance(0.05);
  EXPECT_EQ(GM::EventChest, 10);
  EXPECT_EQ(GM::Crystal, 0) << "exactly the price";
  EXPECT_EQ(game.save().Load("EventChest", 0), 10);
  EXPECT_EQ(game.save().Load("CRYSTAL", -1), 0);
  EXPECT_FALSE(Shown(kPanel + "/Buy"));
  EXPECT_EQ(Text(kPanel + "/Stock/Value"), "x10");
  EXPECT_TRUE(Usable(kChest));
  EXPECT_TRUE(Shown(kOpenAll)) << "a chest held offers the open-all button";

  // Crystals short: the resources pop-up, nothing bought; a count no button sells does nothing.
  Page().BuyChest(1);
  EXPECT_EQ(GM::EventChest, 10);
  EXPECT_TRUE(engine::TheWorld().FindObjectOfType<PageReferences>()->KaynakYok->activeSelf());
  // 5000 would cover either purchase on sale, so the refusal of 5 comes from the count and not
  // from a lack of crystals.
  GM::Crystal = 5000;
  Page().BuyChest(5);
  EXPECT_EQ(GM::EventChest, 10);
  EXPECT_EQ(GM::Crystal, 5000);
  Page().BuyChest(1);
  EXPECT_EQ(GM::EventChest, 11);
  EXPECT_EQ(GM::Crystal, 4850);
}

// Draws of 0 to 100 walk rare 28, epic 40, legendary 30, exclusive 2; each rarity's card is drawn
// uniformly from its pool. A rarity whose pool is empty passes its draw to the next that holds
// a card.
TEST_F(EventChestTest, TheRollFollowsItsDrawsAndAnEmptyLegendaryPoolFallsToTheNextRarity) {
  Boot(0, 0);
  EventChestKart& page = Page();
  ASSERT_FALSE(page._eventchestkarts.empty()) << "the shipped exclusive cards";
  ASSERT_FALSE(kartlar::All_rare_karts.empty());
  ASSERT_GE(kartlar::All_epic_karts.size(), 2u);
  ASSERT_FALSE(kartlar::All_legend_karts.empty());
  // Each RarityFind takes one float for the rarity and then one int for the card in the pool, so
  // they are queued as a pair. The source is held by pointer and has to be put back to null before
  // draws goes out of scope.
  engine::ScriptedRandom draws;
  engine::Random::SetSource(&draws);
  struct Case {
    float roll;
    int pick;
    int rarity;
    const kartlar::Cards* pool;
  };
  // Each bound belongs to the rarity below it: 28 is still rare, 28.01 is epic, 68 (28 + 40) is
  // still epic, 98 (68 + 30) is still legendary, and 98.5 and 100 fall in the last 2. One epic row
  // picks index 1, which is why that pool needs two cards.
  const Case cases[] = {
      {0, 0, EventChestKart::Rare, &kartlar::All_rare_karts},
      {28, 0, EventChestKart::Rare, &kartlar::All_rare_karts},
      {28.01f, 1, EventChestKart::Epic, &kartlar::All_epic_karts},
      {68, 0, EventChestKart::Epic, &kartlar::All_epic_karts},
      {98, 0, EventChestKart::Legendary, &kartlar::All_legend_karts},
      {98.5f, 0, EventChestKart::Exclusive, &page._eventchestkarts},
      {100, 0, EventChestKart::Exclusive, &page._eventchestkarts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    draws.PushFloat(c.roll);
    draws.PushInt(c.pick);
    const EventChestKart::Cikan got = page.RarityFind();
    EXPECT_EQ(got.rarity, c.rarity);
    EXPECT_EQ(got.card.get(), (*c.pool)[static_cast<std::size_t>(c.pick)].get());
    EXPECT_EQ(page.Finded.get(), got.card.get());
  }
  EXPECT_FLOAT_EQ(page.total, 100);
  // No legendary card in this age: a legendary draw gives an exclusive card.
  kartlar::All_legend_karts.clear();
  // 90 lies between 68 and 98, so it is a legendary roll; with that pool empty it moves up to the
  // exclusive one.
  draws.PushFloat(90);
  draws.PushInt(0);
  EventChestKart::Cikan got = page.RarityFind();
  EXPECT_EQ(got.rarity, EventChestKart::Exclusive);
  EXPECT_EQ(got.card.get(), page._eventchestkarts[0].get());
  // And with no exclusive card either, the nearest rarity below that has one.
  page._eventchestkarts.clear();
  // The same 90 now finds nothing above either and turns back down. Rare has cards too, but epic
  // is nearer.
  draws.PushFloat(90);
  draws.PushInt(0);
  got = page.RarityFind();
  EXPECT_EQ(got.rarity, EventChestKart::Epic);
  EXPECT_EQ(draws.remaining(), 0u);
  engine::Random::SetSource(nullptr);
}

TEST_F(EventChestTest, AChestIsGrantedWholeAtItsFirstTapAndShownInEightTaps) {
  Boot(2, 0);
  GM::RadarEventAktif = true;
  EventTimers::ChestEventKalanZaman = "<sprite=4> 3 Day 5h 12m";
  GM::toplamsaniyelikkazanc = 0;
  Open();
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(PageReferences::tamsayfa);
  EXPECT_EQ(Text(kPanel + "/Countdown"), EventTimers::ChestEventKalanZaman);
  EXPECT_EQ(Text(kPanel + "/Stock/Value"), "x2");
  EXPECT_TRUE(Shown(kPanel + "/CloseButton"));
  EXPECT_EQ(ChestState(), ChestModel::kClosed);
  EventChestKart& page = Page();
  // With no income the money extra is the bare 250; the coins are 15 to 39.
  EXPECT_DOUBLE_EQ(page.parasi, 250);
  const int coins = page.mcoini;
  EXPECT_GE(coins, 15);
  EXPECT_LE(coins, 39);
  EXPECT_EQ(page._parasi->text, ShortScaleString::parseDouble(250, 1, 1000000, false));
  EXPECT_EQ(page._mcoiniTopluAcilim->text, std::to_string(coins));
  const double money = GM::Para;

  TapChest();
  // This one tap pays out everything although the page shows just the first card: the chest count
  // goes from 2 to 1, and cards, coins and money are in the save at once. A stop during the later
  // taps then neither loses nor repeats a grant.
  EXPECT_EQ(GM::EventChest, 1);
  EXPECT_EQ(game.save().Load("EventChest", 0), 1);
  EXPECT_EQ(Copies(), 6);
  EXPECT_EQ(SavedCopies(game.save()), 6);
  EXPECT_EQ(GM::Mcoin, 100 + coins);
  EXPECT_EQ(game.save().Load("Mcoin", 0), 100 + coins);
  EXPECT_GE(std::stod(game.save().Load<std::string>("Para")), money + 250 - 1e-6);
  EXPECT_EQ(game.save().Load("AcilmisToplamKutu", 0), 1);
  EXPECT_EQ(ChallangeEventManager::Event_ChestAcilimi, 1);
  EXPECT_EQ(EventChestKart::opened, 1);
  ASSERT_EQ(page.cikanlar.size(), 6u);
  EXPECT_TRUE(Shown(kPanel + "/CardArea"));
  EXPECT_EQ(Text(kPanel + "/CardArea/Name"), page.cikanlar[0].card->KarakteName);
  EXPECT_FALSE(Shown(kPanel + "/CloseButton")) << "a chest begun is finished";
  EXPECT_FALSE(Shown(kPanel + "/Stock"));
  EXPECT_FALSE(Shown(kOpenAll));
  EXPECT_EQ(ChestState(), ChestModel::kOpen);

  // A tap too soon after the last counts nothing.
  ASSERT_TRUE(game.Tap(kChest));
  // The tap lands 0.05 s after the one that counted, inside the 0.4 s limit. Tap still returns
  // true, so its result says nothing about whether the page counted it.
  EXPECT_EQ(page.chesthakki, 1);
  // Taps 2 to 6 show cards 1 to 5, since the first tap showed card 0. Tap 7 then shows the money,
  // and tap 8 the coins with the confirm button.
  for (int card = 1; card < 6; ++card) {
    TapChest();
    EXPECT_EQ(Text(kPanel + "/CardArea/Name"),
              page.cikanlar[static_cast<std::size_t>(card)].card->KarakteName);
  }
  EXPECT_EQ(GM::EventChest, 1) << "only the first card takes the chest";
  TapChest();
  EXPECT_FALSE(Shown(kPanel + "/CardArea"));
  EXPECT_TRUE(Shown(kPanel + "/Money"));
  EXPECT_FALSE(Shown(kConfirm));
  TapChest();
  EXPECT_FALSE(Shown(kPanel + "/Money"));
  EXPECT_TRUE(Shown(kPanel + "/Coins"));
  EXPECT_TRUE(Shown(kConfirm));
  EXPECT_EQ(Text(kConfirm + "/Text"), "CONFIRM");
  EXPECT_EQ(ChestState(), ChestModel::kConfirm);
  TapChest();
  EXPECT_EQ(page.chesthakki, 8) << "no tap after the coins";
  EXPECT_EQ(Copies(), 6) << "showing granted nothing more";
  EXPECT_EQ(GM::Mcoin, 100 + coins);

  ASSERT_TRUE(game.Tap(kConfirm));
  EXPECT_EQ(ChestState(), ChestModel::kClosed);
  game.Advance(0.4);
  EXPECT_EQ(page.chesthakki, 0);
  EXPECT_TRUE(Shown(kPanel + "/CloseButton"));
  EXPECT_EQ(Text(kPanel + "/Stock/Value"), "x1");
  EXPECT_FALSE(Shown(kPanel + "/Coins"));
  EXPECT_EQ(game.save().Load("AcilmisToplamKutu", 0), 1) << "counted once, when taken";
  ASSERT_TRUE(game.Tap(kPanel + "/CloseButton"));
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
}

TEST_F(EventChestTest, OpenAllPaysTheWholeChestInOneTapAndTheConfirmButtonEndsIt) {
  Boot(1, 0, true);
  GM::RadarEventAktif = true;
  Open();
  ASSERT_TRUE(Shown(kOpenAll));
  ASSERT_TRUE(game.Tap(kOpenAll));
  game.Advance(0.05);
  EventChestKart& page = Page();
  EXPECT_EQ(GM::EventChest, 0);
  EXPECT_EQ(game.save().Load("EventChest", -1), 0);
  EXPECT_EQ(SavedCopies(game.save()), 6);
  EXPECT_EQ(ChallangeEventManager::Event_ChestAcilimi, 1);
  ASSERT_EQ(page.cikanlar.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const std::string slot = kPanel + "/Grid/Tile" + std::to_string(i);
    EXPECT_TRUE(Shown(slot));
    EXPECT_EQ(Text(slot + "/Name"), page.cikanlar[static_cast<std::size_t>(i)].card->KarakteName);
  }
  EXPECT_TRUE(Shown(kPanel + "/Grid/Money"));
  EXPECT_TRUE(Shown(kPanel + "/Grid/Coins"));
  EXPECT_TRUE(Shown(kConfirm));
  EXPECT_FALSE(Shown(kPanel + "/CloseButton"));
  EXPECT_EQ(ChestState(), ChestModel::kConfirm);
  // A second open-all or chest tap takes nothing more.
  page.TopluAcilimTiklandi();
  // TapChest waits out the tap gap, so this tap is ignored because the chest is already paid out
  // and not because it came too soon.
  TapChest();
  EXPECT_EQ(SavedCopies(game.save()), 6);

  ASSERT_TRUE(game.Tap(kConfirm));
  game.Advance(0.4);
  EXPECT_FALSE(Shown(kPanel + "/Grid"));
  EXPECT_TRUE(Shown(kPanel + "/Buy")) << "the last chest is gone";
  EXPECT_FALSE(Usable(kChest));
  EXPECT_FALSE(Shown(kOpenAll));
  // The buttons are hidden or unusable now, so both handlers are called directly: they have to
  // refuse by themselves at a count of 0 and must not take it to -1.
  page.TopluAcilimTiklandi();
  page.ChestClicked();
  EXPECT_EQ(GM::EventChest, 0);
  EXPECT_EQ(SavedCopies(game.save()), 6) << "no chest, nothing opens";
}

// A chest taken and the game stopped before its last tap: the next start finds everything
// granted, once, and a fresh chest on the page.
TEST(EventChestStopTest, AChestTakenBeforeAStopIsGrantedOnceAtTheNextStart) {
  // The folder is declared first so that it outlives both games, which share it as their data
  // directory.
  TempDir dir;
  TestGame::Setup setup;
  setup.dataDir = dir.path();
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("EventChest", 2);
    s.Set("Mcoin", 100);
  };
  int copies = 0;
  int mcoin = 0;
  double para = 0;
  {
    // The inner block ends the first game before the second starts. It stops after one counted
    // tap, with seven still to come.
    TestGame game(setup);
    game.LaunchToShop();
    Page().OpenChest_icon();
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kChest));
    game.Advance(0.05);
    copies = SavedCopies(game.save());
    mcoin = game.save().Load("Mcoin", 0);
    para = std::stod(game.save().Load<std::string>("Para"));
    EXPECT_EQ(copies, 6);
    EXPECT_EQ(mcoin, 100 + Page().mcoini);
  }
  // Statics outlive a TestGame, so they are reset here; otherwise the second game could pass on
  // values left in memory rather than read from the save.
  ResetGameStatics();
  // Without this the second start would write 2 chests and 100 coins over what the first game
  // saved.
  setup.prepareSave = {};
  TestGame game(setup);
  game.LaunchToShop();
  EXPECT_EQ(GM::EventChest, 1);
  EXPECT_EQ(Copies(), copies);
  EXPECT_EQ(GM::Mcoin, mcoin);
  EXPECT_GE(GM::Para, para);
  EXPECT_EQ(game.save().Load("AcilmisToplamKutu", 0), 1);
  Page().OpenChest_icon();
  game.Advance(0.5);
  EXPECT_EQ(Page().chesthakki, 0) << "a fresh chest";
  EXPECT_TRUE(Page().cikanlar.empty());
  EXPECT_EQ(Copies(), copies) << "nothing granted again";
  EXPECT_EQ(GM::EventChest, 1);
}

// Against a local schedule host whose chest event runs: its head-up button and the events page
// open the chest page.
TEST(EventChestLiveTest, TheHeadUpButtonAndTheEventsPageOpenThePageWhileTheEventIsLive) {
  ScheduleHost host;
  TestGame game(host.Setup());
  game.LaunchToShopWith([](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    // The counter is saved as text. 6 is the lowest value that lets an event show, since it has to
    // be above 5.
    s.Set("OynadigiTumZamanSaniyesi", "6");
  });
  game.RunUntil([] { return GM::ChestEventAktif; }, 70, "the chest event live");
  game.Advance(0.2);
  ASSERT_TRUE(game.Tap("EventButtons/ChestButton"));
  game.Advance(0.2);
  EXPECT_TRUE(Shown(kPage));
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(Text(kPanel + "/Countdown"), EventTimers::ChestEventKalanZaman);
  ASSERT_TRUE(game.Tap(kPanel + "/CloseButton"));
  game.Advance(0.5);
  EXPECT_FALSE(Shown(kPage));

  engine::TheWorld().FindObjectOfType<PageReferences>()->PageAc_Events();
  game.Advance(0.2);
  ASSERT_TRUE(game.Tap("EventsPage/Panel/Entries/Chest"));
  game.Advance(0.2);
  EXPECT_TRUE(Shown(kPage));
  EXPECT_FALSE(Shown("EventsPage"));
  EXPECT_TRUE(GM::PageAcildi);
}

}  // namespace
