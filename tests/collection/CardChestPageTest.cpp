/*
 * Plays the card-chest page through the game's interface, tapping elements by path and comparing
 * what is shown with the game's statics and the save file. Boot starts a game on a prepared save,
 * OpenFromHud opens the page for one chest kind, and TapChest spaces the taps so that each can
 * count. The rule behind the tests is that the first tap, or the open-all button, grants and saves
 * the whole chest, while later taps only show it. The last test runs two games of its own on one
 * data folder to check this across a stop.
 */
#include <string>

#include "collection/ChestKart.h"
#include "collection/ChestModel.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "events/ChallangeEventManager.h"
#include "scenes/GameStatics.h"
#include "services/RateEnabler.h"
#include "tests/collection/CollectionPageRig.h"
#include "tests/support/TempDir.h"

namespace {

using GM = GameManager;
using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;

// Each path is built from ones above it. Objects at namespace scope in one file are initialised in
// order of definition, so this order must be kept.
const std::string kPage = "ChestKart";
const std::string kPanel = kPage + "/Panel";
const std::string kChest = kPanel + "/Chest";
const std::string kConfirm = kPanel + "/Confirm/Button";
// The index is the chest kind, the same number that ends the KartChest save keys and indexes
// GM::KartChest.
constexpr const char* kHudButtons[] = {"Chests/ChestKartCommon", "Chests/ChestKartRare",
                                       "Chests/ChestKartEpic", "Chests/ChestKartLegend"};
// A tap by tap counts 0.4 s after the last one that counted.
constexpr double kTapGap = 0.45;

// The result is dereferenced at once, so a scene holding the page must be loaded. It is also
// called while the page is hidden.
ChestKart& Page() {
  return *engine::TheWorld().FindObjectOfType<ChestKart>(true);
}
// Copies held over every card, in memory and in the save file.
int Copies() {
  int n = 0;
  for (const auto& c : kartlar::Tumkartlar)
    n += c->KartSayisi;
  return n;
}
// A card without a saved key counts as 0, so the sum can be compared with Copies() even when few
// cards were granted.
int SavedCopies(engine::SaveStore& s) {
  int n = 0;
  for (const auto& c : kartlar::Tumkartlar)
    n += s.Load("KartSayisi" + std::to_string(c->kartNum), 0);
  return n;
}
// Money is stored as text, so it is loaded as a string and then converted.
double SavedMoney(engine::SaveStore& s) {
  return std::stod(s.Load<std::string>("Para"));
}
std::string ChestState() {
  return Element(kChest)->GetComponent<engine::Animator>()->currentState();
}

class CardChestPageTest : public CollectionPageRig {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it.
  void OpenFromHud(int kind) {
    ASSERT_TRUE(game->Tap(kHudButtons[kind]));
    game->RunUntil([] { return Shown(kPage); }, 1, "the card-chest page");
    game->Advance(0.2);
  }
  // Taps the chest once the last tap has stopped counting.
  void TapChest() {
    game->Advance(kTapGap);
    ASSERT_TRUE(Tap(kChest));
  }
};

TEST_F(CardChestPageTest, AWoodenChestIsGrantedWholeAtItsFirstTapAndShownInFourTaps) {
  // Two chests are stocked so that the first confirm leads to another chest and the second closes
  // the page.
  Boot([](engine::SaveStore& s) {
    s.Set("KartChest0", 2);
    s.Set("Mcoin", 100);
  });
  GM::RadarEventAktif = true;
  OpenFromHud(0);
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(PageReferences::tamsayfa);
  EXPECT_EQ(Text(kPanel + "/Title"), "WOODEN CHEST");
  EXPECT_EQ(Text(kPanel + "/Odds/Rare/Caption"), "Rare");
  EXPECT_EQ(Text(kPanel + "/Odds/Rare/Value"), "%70");
  EXPECT_EQ(Text(kPanel + "/Odds/Epic/Value"), "%25");
  EXPECT_EQ(Text(kPanel + "/Odds/Legendary/Value"), "%5");
  EXPECT_TRUE(Shown(kPanel + "/CloseButton"));
  EXPECT_FALSE(Shown(kPanel + "/OpenAllButton")) << "not before the tutorial is done";
  EXPECT_EQ(ChestState(), ChestModel::kClosed);
  ChestKart& page = Page();
  // The extras are already fixed when the page opens, before any tap. Reading them here gives
  // exact expectations: if coins is 20, Mcoin must go from 100 to 120 at the first tap.
  const double money = page.parasi;
  const int coins = page.mcoini;
  EXPECT_GE(money, 250);
  EXPECT_GE(coins, 15);
  EXPECT_LE(coins, 39);
  // Written on the extras, hidden until their taps.
  EXPECT_EQ(page._parasi->text, ShortScaleString::parseDouble(money, 1, 1000000, false));
  EXPECT_EQ(page._mcoini->text, std::to_string(coins));
  const double moneyBefore = GM::Para;

  // The first tap takes the chest and grants all of it at once, saved.
  TapChest();
  EXPECT_EQ(GM::KartChest[0], 1);
  EXPECT_EQ(save().Load<int>("KartChest0"), 1);
  EXPECT_EQ(Copies(), 2);
  EXPECT_EQ(SavedCopies(save()), 2);
  EXPECT_EQ(GM::Mcoin, 100 + coins);
  EXPECT_EQ(save().Load<int>("Mcoin"), 100 + coins);
  // This is a lower bound and not an equality, so other income during the run does not fail it.
  EXPECT_GE(SavedMoney(save()), moneyBefore + money - 1e-6);
  EXPECT_EQ(save().Load<int>("AcilmisToplamKutu"), 1);
  EXPECT_EQ(ChallangeEventManager::Event_ChestAcilimi, 1);
  ASSERT_EQ(page.cikanlar.size(), 2u);
  EXPECT_TRUE(Shown(kPanel + "/CardArea"));
  EXPECT_EQ(Text(kPanel + "/CardArea/Name"), page.cikanlar[0].card->KarakteName);
  EXPECT_FALSE(Shown(kPanel + "/CloseButton")) << "a chest begun is finished";
  EXPECT_EQ(ChestState(), ChestModel::kOpen);

  // A tap too soon after the last counts nothing.
  ASSERT_TRUE(Tap(kChest));
  // chesthakki goes up only for taps that count. This chest needs four: card one, card two, money,
  // then coins together with the confirm button.
  EXPECT_EQ(page.chesthakki, 1);
  TapChest();
  EXPECT_EQ(Text(kPanel + "/CardArea/Name"), page.cikanlar[1].card->KarakteName);
  TapChest();
  EXPECT_FALSE(Shown(kPanel + "/CardArea"));
  EXPECT_TRUE(Shown(kPanel + "/Money"));
  EXPECT_FALSE(Shown(kPanel + "/Confirm"));
  TapChest();
  EXPECT_FALSE(Shown(kPanel + "/Money"));
  EXPECT_TRUE(Shown(kPanel + "/Coins"));
  EXPECT_TRUE(Shown(kPanel + "/Confirm"));
  EXPECT_EQ(ChestState(), ChestModel::kConfirm);
  EXPECT_EQ(Text(kConfirm + "/Text"), "CONFIRM");
  // Showing granted nothing more.
  EXPECT_EQ(Copies(), 2);
  EXPECT_EQ(GM::Mcoin, 100 + coins);
  TapChest();
  EXPECT_EQ(page.chesthakki, 4) << "the chest takes no tap after its coins";

  // The next chest of the kind, on the same page.
  ASSERT_TRUE(Tap(kConfirm));
  game->Advance(0.4);
  EXPECT_TRUE(Shown(kPage));
  EXPECT_FALSE(Shown(kPanel + "/Confirm"));
  EXPECT_FALSE(Shown(kPanel + "/Coins"));
  EXPECT_EQ(ChestState(), ChestModel::kClosed);
  EXPECT_TRUE(Shown(kPanel + "/CloseButton"));
  // The second chest goes through the same four taps, bringing the copies from 2 to 4 and the
  // stock to 0.
  for (int tap = 0; tap < 4; ++tap)
    TapChest();
  EXPECT_EQ(Copies(), 4);
  EXPECT_EQ(save().Load<int>("KartChest0"), 0);
  EXPECT_EQ(save().Load<int>("AcilmisToplamKutu"), 2);
  EXPECT_EQ(ChallangeEventManager::Event_ChestAcilimi, 2);
  // The last one: the page closes.
  ASSERT_TRUE(Tap(kConfirm));
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
  game->Advance(0.2);
  // The tap is expected not to arrive, so TryTap is used and its delivered flag is checked.
  EXPECT_EQ(game->TryTap(kHudButtons[0]).delivered, false) << "no chest left on the display";
}

TEST_F(CardChestPageTest, OpenAllShowsTheWholeChestAtOnceWithTwoFourSixOrEightCards) {
  // The number is needed inside the Boot callback, before the game's content can be read. The
  // assertion after Boot then checks that the content agrees.
  const int tutorialCard = 0;
  Boot([&](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    s.Set("KartSayisi" + std::to_string(tutorialCard), 0);
    s.Set("kartLevel" + std::to_string(tutorialCard), 1);
    for (int kind = 0; kind < 4; ++kind)
      s.Set("KartChest" + std::to_string(kind), 1);
  });
  ASSERT_EQ(game->content().cards.tutorialCard, tutorialCard) << "the shipped card this reads";
  // With the card counts in the test's name, the cards plus the money and coin tiles make two full
  // rows: 2+2 in 2 columns, 4+2 in 3, 6+2 in 4 and 8+2 in 5.
  const int columns[] = {2, 3, 4, 5};
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    const int n = kartlar::cikmaSayisi[static_cast<std::size_t>(kind)];
    // Cards from earlier chests stay owned, so the total is taken afresh for each kind: the second
    // chest starts from 2 copies and ends at 6.
    const int before = Copies();
    OpenFromHud(kind);
    EXPECT_FALSE(Shown(kPanel + "/Confirm")) << "none left from the chest before";
    ASSERT_TRUE(Shown(kPanel + "/OpenAllButton"));
    ASSERT_TRUE(Tap(kPanel + "/OpenAllButton"));
    EXPECT_EQ(Copies(), before + n);
    EXPECT_EQ(SavedCopies(save()), before + n);
    EXPECT_EQ(GM::KartChest[static_cast<std::size_t>(kind)], 0);
    EXPECT_EQ(Element(kPanel + "/Grid")->GetComponent<engine::LayoutGroup>()->columns,
              columns[kind]);
    // The loop covers every tile and not just the first n, so tiles beyond this chest's cards are
    // checked to be hidden.
    for (int i = 0; i < ChestKart::kMostCards; ++i) {
      const std::string tile = kPanel + "/Grid/Tile" + std::to_string(i);
      EXPECT_EQ(Shown(tile), i < n) << tile;
      if (i < n)
        EXPECT_EQ(Text(tile + "/Name"),
                  Page().cikanlar[static_cast<std::size_t>(i)].card->KarakteName);
    }
    EXPECT_TRUE(Shown(kPanel + "/Grid/Money"));
    EXPECT_TRUE(Shown(kPanel + "/Grid/Coins"));
    EXPECT_TRUE(Shown(kPanel + "/Confirm"));
    // Everything is paid: the page may close at once, and the chest still counts as opened.
    ASSERT_TRUE(Shown(kPanel + "/CloseButton"));
    ASSERT_TRUE(Tap(kPanel + "/CloseButton"));
    EXPECT_FALSE(Shown(kPage));
    EXPECT_FALSE(GM::PageAcildi);
    EXPECT_EQ(save().Load<int>("AcilmisToplamKutu"), kind + 1);
    game->Advance(0.3);
  }
}

TEST_F(CardChestPageTest, TheTutorialLessonGivesItsCardForEveryDrawAndEndsWithTheLastChest) {
  Boot([](engine::SaveStore& s) { s.Set("KartChest0", 1); });
  const int tutorial = game->content().cards.tutorialCard;
  // The lesson is switched on before the page opens, so both draws of this chest give the tutorial
  // card.
  ChestKart::TutorialCardLesson(true);
  OpenFromHud(0);
  TapChest();
  const kart& card = *kartlar::Tumkartlar.at(static_cast<std::size_t>(tutorial));
  EXPECT_EQ(card.KartSayisi, 2) << "both cards of the chest";
  EXPECT_EQ(save().Load<int>("KartSayisi" + std::to_string(tutorial)), 2);
  EXPECT_EQ(Text(kPanel + "/CardArea/Name"), card.KarakteName);
  EXPECT_EQ(Text(kPanel + "/CardArea/Badge"), "<sprite=0> +1") << "shown as rare";
  // Three taps remain after the first: the second card, the money and the coins. The confirm
  // button appears only with the last.
  for (int tap = 0; tap < 3; ++tap)
    TapChest();
  ASSERT_TRUE(Tap(kConfirm));
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(ChestKart::TutorialCardLessonOn()) << "no chest of the kind left";
}

TEST_F(CardChestPageTest, TheFifthChestSinceTheSceneStartedArmsTheRatingPrompt) {
  Boot([](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    s.Set("KartSayisi0", 0);
    s.Set("kartLevel0", 1);
    // Six chests let the loop pass the threshold and also check that the prompt stays armed
    // afterwards.
    s.Set("KartChest1", 6);
  });
  OpenFromHud(1);
  for (int chest = 1; chest <= 6; ++chest) {
    SCOPED_TRACE(chest);
    ASSERT_TRUE(Tap(kPanel + "/OpenAllButton"));
    // This is read before the confirm, so the chest counts as soon as it is granted: false for
    // chests 1 to 4, true for 5 and 6.
    EXPECT_EQ(RateEnabler::bugunactik, chest >= 5);
    ASSERT_TRUE(Tap(kConfirm));
    game->Advance(0.4);
  }
  EXPECT_FALSE(Shown(kPage));
  EXPECT_EQ(save().Load<int>("AcilmisToplamKutu"), 6);
}

TEST_F(CardChestPageTest, NothingOpensWithoutAChestOfTheKindOrOverAnotherPage) {
  Boot([](engine::SaveStore& s) { s.Set("KartChest2", 1); });
  // The page is called directly because the display takes no tap for a kind that has run out.
  Page().OpenChest_icon(0);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
  ASSERT_TRUE(game->Tap("BottomBar/CommanderButton"));
  game->Advance(0.3);
  // A chest of kind 2 is in stock, so the commander page being open is the only reason left for
  // the refusal.
  Page().OpenChest_icon(2);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_EQ(GM::KartChest[2], 1);
}

// A chest taken and the game stopped before its last tap: at the next start every card of it is
// owned, its extras are paid and the stock is one less; nothing is granted again.
TEST(CardChestStopTest, AChestTakenIsOwnedWholeAfterTheGameStopsBeforeItsLastTap) {
  // Both games use this folder, so it must outlive them.
  TempDir dir;
  TestGame::Setup setup;
  setup.dataDir = dir.path();
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("EklentiKuruldu0", true);
    s.Set("KartChest3", 2);
    s.Set("Mcoin", 10);
  };
  std::vector<int> copies;
  int mcoin = 0;
  double money = 0;
  {
    // The inner scope destroys the first game after one tap, with seven cards and the extras still
    // to be shown.
    TestGame game(setup);
    game.LaunchToShop();
    game.Advance(1);
    ASSERT_TRUE(game.Tap(kHudButtons[3]));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kChest));
    game.Advance(0.1);
    // The values are copied into locals because the statics are reset before the second game
    // starts.
    for (const auto& c : kartlar::Tumkartlar)
      copies.push_back(c->KartSayisi);
    mcoin = GM::Mcoin;
    money = SavedMoney(game.save());
    EXPECT_EQ(Copies(), 8);
    EXPECT_EQ(Page().chesthakki, 1) << "one card shown of eight";
  }
  // The statics outlive a TestGame. Without this reset the checks below could pass on leftover
  // memory and not on what was saved.
  ResetGameStatics();
  // If the callback stayed, it would put the stock back to 2 and the coins back to 10 before the
  // second start.
  setup.prepareSave = {};
  TestGame game(setup);
  game.LaunchToShop();
  std::vector<int> after;
  for (const auto& c : kartlar::Tumkartlar)
    after.push_back(c->KartSayisi);
  EXPECT_EQ(after, copies);
  EXPECT_EQ(GM::KartChest[3], 1);
  EXPECT_EQ(GM::Mcoin, mcoin);
  EXPECT_GE(GM::Para, money);
  // This makes the equality of coins above meaningful: the chest's coins had really been added to
  // the starting 10.
  EXPECT_GT(mcoin, 10);
  EXPECT_EQ(game.save().Load<int>("AcilmisToplamKutu"), 1);
  // The page starts afresh with the next chest.
  game.Advance(1);
  ASSERT_TRUE(game.Tap(kHudButtons[3]));
  game.Advance(0.3);
  EXPECT_EQ(Page().chesthakki, 0);
  EXPECT_TRUE(Page().cikanlar.empty());
  EXPECT_EQ(GM::KartChest[3], 1) << "not taken before its first tap";
}

}  // namespace
