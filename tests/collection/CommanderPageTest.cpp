/*
 * Plays the commander-card page in a booted game: fixture keys go into the save, the page opens
 * from the bottom bar, and taps on tiles and buttons drive it. Results are read in up to three
 * places, the texts on the canvas, the static game and card state, and the save keys, so a level
 * that is shown but not stored fails too. Card numbers are shared by the save keys, the card list
 * and the tile names. Fixtures must be written inside the Boot callback, because the cards take
 * their levels from the save at launch.
 */
#include <string>

#include "collection/KartlarGenelUi.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "events/ChallangeEventManager.h"
#include "tests/collection/CollectionPageRig.h"
#include "tests/support/PageFit.h"

namespace {

using GM = GameManager;
using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kPage = "Karts";
const std::string kDetail = kPage + "/Panel/Detail/Window";
const std::string kCommander = kDetail + "/Commander";
const std::string kOperation = kDetail + "/Operation";
const std::string kUpgrade = kCommander + "/UpgradeButton";
const std::string kOperationUpgrade = kOperation + "/UpgradeButton";
// The number is the card's place in Tumkartlar, counted from 0, so Tile(n), Card(n) and Owns(s, n,
// ...) speak of the same card.
std::string Tile(int card) {
  return kPage + "/Panel/Grid/Content/Tile" + std::to_string(card);
}
// Valid only after Boot, which fills the list; at() throws on a number outside it instead of
// reading past the end. A relaunch makes the lookup necessary again, so the tests call this anew
// after one.
kart& Card(int n) {
  return *kartlar::Tumkartlar.at(static_cast<std::size_t>(n));
}
// Copies with level 0 make a card that can be unlocked but is not yet in use. The keys end in the
// card number, for example kartLevel3 for card 3.
void Owns(engine::SaveStore& s, int card, int copies, int level, int operationLevel = 1) {
  const std::string n = std::to_string(card);
  s.Set("KartSayisi" + n, copies);
  s.Set("kartLevel" + n, level);
  s.Set("kartOperasyonLevel" + n, operationLevel);
}

class CommanderPageTest : public CollectionPageRig {};

TEST_F(CommanderPageTest, TheBottomBarOpensTheFullScreenPageWithATilePerCard) {
  Boot([](engine::SaveStore& s) {
    Owns(s, 0, 3, 2);
    Owns(s, 1, 1, 0);
    s.Set("Rozetcoin", 17);
  });
  Open("CommanderButton", kPage);
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(PageReferences::tamsayfa);
  EXPECT_EQ(Text(kPage + "/Panel/Title"), "COMMANDER CARDS");
  EXPECT_EQ(Text(kPage + "/Panel/Badges/Value"), "17");
  EXPECT_EQ(Text(kPage + "/Panel/Advert/MarketButton/Text"), "Market");
  // The count comes from the loaded content, so adding a card to the data does not break this
  // test.
  const int cards = static_cast<int>(game->content().cards.cards.size());
  ASSERT_EQ(static_cast<int>(kartlar::Tumkartlar.size()), cards);
  EXPECT_TRUE(Element(Tile(cards - 1))) << "one tile per card";
  EXPECT_FALSE(Element(Tile(cards)));

  // An owned card: level, bonus, copies toward the next level, its portrait.
  const kart& brandt = Card(0);
  EXPECT_EQ(Text(Tile(0) + "/Name"), brandt.KarakteName);
  EXPECT_EQ(Text(Tile(0) + "/Level"), "2");
  // The bonus is 1 plus the level times the card's step, here at level 2.
  EXPECT_EQ(Text(Tile(0) + "/Bonus"), "x" + engine::FormatGeneral(1 + 2 * brandt.KacxArtiyor));
  // The 4 is the number of copies that level 2 asks for, not the total collected so far.
  EXPECT_EQ(Text(Tile(0) + "/Copies"), "<sprite=0>3/4");
  EXPECT_FALSE(Shown(Tile(0) + "/Lock"));
  EXPECT_FALSE(Shown(Tile(0) + "/Upgradable")) << "4 copies needed";
  EXPECT_EQ(Element(Tile(0) + "/Portrait")->GetComponent<engine::Image>()->sprite, brandt._icon);
  // Copies of a card not owned: no lock, its closed portrait in white, and the marker, since
  // one copy and the 25 first coins buy its first level.
  EXPECT_FALSE(Shown(Tile(1) + "/Lock"));
  EXPECT_TRUE(Shown(Tile(1) + "/Upgradable"));
  const auto* closed = Element(Tile(1) + "/Portrait")->GetComponent<engine::Image>();
  EXPECT_EQ(closed->sprite, Card(1)._iconClosed);
  EXPECT_EQ(closed->color, engine::Color::White());
  // Neither: locked, black, and no detail opens.
  EXPECT_TRUE(Shown(Tile(2) + "/Lock"));
  EXPECT_EQ(Element(Tile(2) + "/Portrait")->GetComponent<engine::Image>()->color,
            engine::Color::Black());
  // The tap itself must land, so that the absent detail window is owed to the lock and not to a
  // tile out of reach.
  ASSERT_TRUE(Tap(Tile(2)));
  EXPECT_FALSE(Shown(kDetail));

  ASSERT_TRUE(Tap(kPage + "/Panel/CloseButton"));
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
}

TEST_F(CommanderPageTest, UsingACardUnlocksItWithoutARadarReportAndTheNextLevelReports) {
  Boot([](engine::SaveStore& s) {
    Owns(s, 1, 3, 0);
    s.Set("Mcoin", 200);
  });
  // Switched on before the taps so that the upgrade counter has an event to report to: it must
  // stay 0 after the unlock and reach 1 after the raise.
  GM::RadarEventAktif = true;
  Open("CommanderButton", kPage);
  ASSERT_TRUE(Tap(Tile(1)));
  ASSERT_TRUE(Shown(kDetail));
  const kart& card = Card(1);
  EXPECT_EQ(Text(kDetail + "/Name"), card.KarakteName);
  EXPECT_EQ(Text(kUpgrade + "/Text"), "USE");
  // Level 0 asks for 1 copy and, for this rarity, 15 coins.
  EXPECT_EQ(Text(kCommander + "/Copies"), "<sprite=0>3/1");
  EXPECT_EQ(Text(kCommander + "/Coins"), "<sprite=5>200/15");
  EXPECT_EQ(Text(kCommander + "/Current"), "x1");
  EXPECT_EQ(Text(kCommander + "/Next"), "x" + engine::FormatGeneral(1 + card.KacxArtiyor));
  EXPECT_EQ(Text(kCommander + "/Description"), card.OzellikNedirString);
  ExpectButtonsForAFinger(kPage + "/Panel/Detail");

  ASSERT_TRUE(Tap(kUpgrade));
  EXPECT_EQ(card.Level, 1);
  // The unlock spends one of 3 copies and 15 of 200 coins; the save must already hold the new
  // values, with no page close or wait in between.
  EXPECT_EQ(card.KartSayisi, 2);
  EXPECT_EQ(GM::Mcoin, 185);
  EXPECT_EQ(save().Load<int>("kartLevel1"), 1);
  EXPECT_EQ(save().Load<int>("Mcoin"), 185);
  EXPECT_EQ(kartlar::AktifKartlar.size(), 1u);
  EXPECT_EQ(ChallangeEventManager::Event_UpgradedManager, 0);
  EXPECT_EQ(Text(kUpgrade + "/Text"), "UPGRADE");
  EXPECT_EQ(Text(kCommander + "/Copies"), "<sprite=0>2/2");
  EXPECT_EQ(Text(Tile(1) + "/Level"), "1");

  // The 2 copies left are just what level 1 asks for, and the 185 coins cover its price of 107, so
  // the fixture pays for exactly these two steps in copies.
  ASSERT_TRUE(Tap(kUpgrade));
  EXPECT_EQ(card.Level, 2);
  EXPECT_EQ(ChallangeEventManager::Event_UpgradedManager, 1);
  ASSERT_TRUE(Tap(kDetail + "/CloseButton"));
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_TRUE(Shown(kPage));
}

TEST_F(CommanderPageTest, AnUnaffordableLevelShowsWhatIsShortAndChangesNothing) {
  Boot([](engine::SaveStore& s) {
    Owns(s, 0, 1, 1);     // needs 2 copies
    Owns(s, 3, 50, 2);    // enough copies, 25 coins of the 230 it needs
    Owns(s, 5, 500, 10);  // the top level
    s.Set("Mcoin", 25);
  });
  Open("CommanderButton", kPage);
  struct Case {
    int card;
    const char* shakes;  // the marker that plays "kaynak", or none
  };
  // Card 5 must come last: its turn leaves the loop body early with the detail window still open,
  // and the close after the loop relies on that.
  for (Case c : {Case{0, "Copies"}, Case{3, "Coins"}, Case{5, nullptr}}) {
    SCOPED_TRACE(c.card);
    ASSERT_TRUE(Tap(Tile(c.card)));
    const int level = Card(c.card).Level;
    if (c.card == 5) {
      EXPECT_FALSE(Usable(kUpgrade)) << "a level-10 card cannot be raised";
      continue;
    }
    // The button stays usable when the price cannot be met, since the tap is what brings up the
    // message and shakes the short marker.
    EXPECT_TRUE(Usable(kUpgrade));
    ASSERT_TRUE(Tap(kUpgrade));
    EXPECT_TRUE(Shown(kDetail + "/KaynakYokMini"));
    EXPECT_EQ(Text(kDetail + "/KaynakYokMini/Text"), "NOT ENOUGH RESOURCES!");
    for (const char* marker : {"Copies", "Coins"}) {
      const auto* animator = Element(kCommander + "/" + marker)->GetComponent<engine::Animator>();
      // Both markers are checked, so the one that is not short must stay still. The comparison
      // never meets a null name, because card 5 has already left this turn.
      EXPECT_EQ(animator->currentState() == "kaynak", std::string(marker) == c.shakes) << marker;
    }
    EXPECT_EQ(Card(c.card).Level, level);
    ASSERT_TRUE(Tap(kDetail + "/CloseButton"));
    game->Advance(2);
    EXPECT_FALSE(Shown(kDetail + "/KaynakYokMini")) << "the panel goes by itself";
  }
  // Two refused upgrades must have taken neither coins nor copies, in memory or in the save.
  EXPECT_EQ(GM::Mcoin, 25);
  EXPECT_EQ(save().Load<int>("KartSayisi0"), 1);
  EXPECT_EQ(save().Load<int>("kartLevel3"), 2);
  // A lower card after the top one: its button is usable again.
  ASSERT_TRUE(Tap(kDetail + "/CloseButton"));
  // Opens a card below the top level straight after the top one, to show that the disabled state
  // does not stick to the shared button.
  ASSERT_TRUE(Tap(Tile(0)));
  EXPECT_TRUE(Usable(kUpgrade));
}

TEST_F(CommanderPageTest, TheOperationLevelIsBoughtWithBadgeCoinsUpToWhatTheCardLevelAllows) {
  Boot([](engine::SaveStore& s) {
    Owns(s, 0, 0, 1, 4);  // card level 1 allows operation level 5
    s.Set("Rozetcoin", 100);
  });
  Open("CommanderButton", kPage);
  const std::vector<int>& caps = game->content().cards.operationLevelCaps;
  // Stops here if the content table changes, since the limit reached below depends on this entry.
  ASSERT_EQ(caps[1], 5) << "the shipped table this test reads";
  const kart& card = Card(0);
  ASSERT_TRUE(Tap(Tile(0)));
  // The badge hint sits on the operation tab only while the commander side is showing, and goes
  // once that tab is open.
  EXPECT_TRUE(Shown(kDetail + "/Tabs/OperationTab/RozetInfo"));
  ASSERT_TRUE(Tap(kDetail + "/Tabs/OperationTab"));
  EXPECT_TRUE(Shown(kOperation));
  EXPECT_FALSE(Shown(kCommander));
  EXPECT_FALSE(Shown(kDetail + "/Tabs/OperationTab/RozetInfo"));
  EXPECT_EQ(Text(kOperation + "/Level"), "4");
  EXPECT_EQ(Text(kOperation + "/Stats/Str/Caption"), "POWER");
  // The value shown is the operation level times the card's starting figure, and the gain is one
  // more such step, both with two decimals.
  EXPECT_EQ(Text(kOperation + "/Stats/Str/Value"),
            "+" + engine::FormatFixed(4.0 * card.Start_Str, 2) + "%");
  EXPECT_EQ(Text(kOperation + "/Stats/Stun/Gain"), "+" + engine::FormatFixed(card.Start_Stun, 2));
  // Operation level 4 at the lowest rarity costs 11 * 4 + 2 = 46, which leaves 54 of the 100 badge
  // coins.
  EXPECT_EQ(Text(kOperation + "/BadgeCost"), "<sprite=6>100/46");
  EXPECT_EQ(Text(kOperationUpgrade + "/Text"), "Upgrade");

  ASSERT_TRUE(Tap(kOperationUpgrade));
  EXPECT_EQ(card.Operasyon_Level, 5);
  EXPECT_EQ(GM::Rozetcoin, 54);
  EXPECT_EQ(save().Load<int>("kartOperasyonLevel0"), 5);
  EXPECT_EQ(save().Load<int>("Rozetcoin"), 54);
  EXPECT_EQ(Text(kOperation + "/Level"), "5");
  // At the card level's limit: the button is off and says what comes first.
  EXPECT_FALSE(Usable(kOperationUpgrade));
  // The level named is the next card level, 2, because level 1 allows no operation level above 5.
  EXPECT_EQ(Text(kOperationUpgrade + "/Text"), "COMMANDER MUST LEVEL UP: Lv..2");
}

TEST_F(CommanderPageTest, AReloadShowsTheSameCollection) {
  Boot([](engine::SaveStore& s) {
    Owns(s, 1, 1, 0);
    s.Set("Mcoin", 40);
  });
  Open("CommanderButton", kPage);
  ASSERT_TRUE(Tap(Tile(1)));
  ASSERT_TRUE(Tap(kUpgrade));
  ASSERT_EQ(Card(1).Level, 1);
  game->Advance(1);
  // The four multipliers are added up so that the comparison after the reload holds whichever of
  // them this card feeds.
  const float multiplier = GM::Kart_OtobusSuresiArtisi + GM::Kart_AracHizlandirma +
                           GM::Kart_KazancArtisi + GM::Kart_MusteriHiziYuzdesi;

  // Launches again on the save just played, without a fixture, so what follows can only come from
  // what the first run stored.
  game->LaunchToShop();
  game->Advance(1);
  EXPECT_EQ(Card(1).Level, 1);
  EXPECT_EQ(Card(1).KartSayisi, 0);
  EXPECT_EQ(GM::Mcoin, 25);
  // The list is static and outlives a launch; a leftover entry from the first run would make the
  // size 2 and could count the bonus twice. The entry must also be the new card object.
  ASSERT_EQ(kartlar::AktifKartlar.size(), 1u);
  EXPECT_EQ(kartlar::AktifKartlar[0].get(), &Card(1));
  EXPECT_EQ(GM::Kart_OtobusSuresiArtisi + GM::Kart_AracHizlandirma + GM::Kart_KazancArtisi +
                GM::Kart_MusteriHiziYuzdesi,
            multiplier);
  Open("CommanderButton", kPage);
  EXPECT_EQ(Text(Tile(1) + "/Level"), "1");
}

}  // namespace
