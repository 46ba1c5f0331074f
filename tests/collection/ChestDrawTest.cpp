#include <gtest/gtest.h>

#include "collection/Chest.h"
#include "collection/ChestKart.h"
#include "collection/KartChestTile.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/collection/CollectionRig.h"

namespace {

using K = kart::Kalite;
using Q = item::Kalite;
using S = item::Nerelik;

// The chest pages' draws on collections made by hand, with scripted rolls.
class ChestDrawTest : public CollectionRig {
 protected:
  // A page component on an object that stays inactive: it draws, but never opens.
  template <class Page>
  Page& Inactive(const char* name) {
    engine::Object* o = world().CreateObject(name);
    o->SetActive(false);
    return *o->AddComponent<Page>();
  }
  ChestKart& CardPage() {
    ChestKart& page = Inactive<ChestKart>("ChestKart");
    page._kartlar = &Cards();
    return page;
  }

  engine::ScriptedRandom draws;
};

TEST_F(ChestDrawTest, ACardDrawRollsItsTierOverTheWeightsThenACardOfThatPool) {
  kart& rare1 = Card(K::rare, kart::Ozellik::kazanc, 0.01f);
  kart& rare2 = Card(K::rare, kart::Ozellik::otopark, 0.01f);
  kart& epic = Card(K::epic, kart::Ozellik::kasalar, 0.01f);
  kart& legend = Card(K::legendery, kart::Ozellik::aracci, 0.01f);
  Card(K::legendery, kart::Ozellik::reklambonus, 0.01f, 2);  // not in the first age's pool
  Card(K::eventer, kart::Ozellik::promosyon, 0.01f);         // never in a pool
  Cards().yuzdeInfo[1].CikmaYuzdesi = {70, 25, 5, 40};
  Start();
  ChestKart& page = CardPage();
  engine::Random::SetSource(&draws);
  struct Case {
    float roll;
    int index;
    const kart* card;
    int tier;
  };
  const Case cases[] = {
      {70, 1, &rare2, 0},  // on the boundary: the lower tier
      {95, 0, &epic, 1},
      {100, 0, &legend, 2},  // the whole of the first three weights; the fourth never counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    draws.PushFloat(c.roll);
    draws.PushInt(c.index);
    const ChestKart::Cikan got = page.RarityFind(1);
    EXPECT_EQ(got.card.get(), c.card);
    EXPECT_EQ(got.tier, c.tier);
    EXPECT_EQ(page.Finded.get(), c.card);
    EXPECT_FLOAT_EQ(page.total, 100);
    EXPECT_EQ(draws.remaining(), 0u);
  }

  // The tutorial's lesson: its card, shown as rare, and no roll at all.
  page._guideCikanKartilk = &epic;
  ChestKart::TutorialCardLesson(true);
  const ChestKart::Cikan lesson = page.RarityFind(1);
  EXPECT_EQ(lesson.card.get(), &epic);
  EXPECT_EQ(lesson.tier, 0);
  // The open-all draw knows no lesson.
  draws.PushFloat(10);
  draws.PushInt(0);
  EXPECT_EQ(page.RarityFindTopluAcilim(1).card.get(), &rare1);
}

TEST_F(ChestDrawTest, AnEmptyPoolPassesItsWeightToTheNextTierThatHoldsACard) {
  Card(K::rare, kart::Ozellik::kazanc, 0.01f);
  kart& legend = Card(K::legendery, kart::Ozellik::aracci, 0.01f);
  Card(K::epic, kart::Ozellik::kasalar, 0.01f, 3);  // no epic card before the third age
  Cards().yuzdeInfo[0].CikmaYuzdesi = {70, 25, 5, 0};
  Start();
  ChestKart& page = CardPage();
  engine::Random::SetSource(&draws);
  draws.PushFloat(80);
  draws.PushInt(0);
  const ChestKart::Cikan got = page.RarityFind(0);
  EXPECT_EQ(got.card.get(), &legend);
  EXPECT_EQ(got.tier, 2);
  EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(ChestDrawTest, ACollectionWithEveryPoolEmptyDrawsNoCardAndPicksNoIndex) {
  Card(K::eventer, kart::Ozellik::kazanc, 0.01f);
  Cards().yuzdeInfo[0].CikmaYuzdesi = {70, 25, 5, 0};
  Start();
  ChestKart& page = CardPage();
  engine::Random::SetSource(&draws);
  draws.PushFloat(50);
  EXPECT_FALSE(page.RarityFind(0).card);
  EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(ChestDrawTest, AnEquipmentDrawRollsOneTo99AgainstTheThresholds) {
  item& common1 = Piece(S::Kafa, Q::common);
  item& common2 = Piece(S::El, Q::common);
  item& rare = Piece(S::Don, Q::rare);
  item& epic = Piece(S::Kafa, Q::epic);
  item& legend = Piece(S::El, Q::legendery);
  Piece(S::Kafa, Q::legendery, true);  // scrap: never from a chest
  Start();
  Chest& page = Inactive<Chest>("ChestArea");
  engine::Random::SetSource(&draws);
  struct Case {
    int roll;
    int index;
    const item* piece;
  };
  const Case cases[] = {{1, 0, &legend}, {3, 0, &epic},     {29, 0, &epic},   {30, 0, &rare},
                        {44, 0, &rare},  {45, 1, &common2}, {99, 0, &common1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    draws.PushInt(c.roll);
    draws.PushInt(c.index);
    EXPECT_EQ(page.FindMeanitem(45, 30, 3), c.piece);
    EXPECT_EQ(page.Roll_Type, c.roll);
    EXPECT_EQ(draws.remaining(), 0u);
  }
}

TEST_F(ChestDrawTest, AnEmptyEquipmentPoolPassesOnAndNoRollRepeats) {
  Piece(S::Kafa, Q::common);
  item& epic = Piece(S::Kafa, Q::epic);
  Start();
  Chest& page = Inactive<Chest>("ChestArea");
  engine::Random::SetSource(&draws);
  // A golden chest's legendary roll with no legendary piece: the nearest quality below.
  draws.PushInt(1);
  draws.PushInt(0);
  EXPECT_EQ(page.FindMeanitem(45, 30, 3), &epic);
  // A rare roll with no rare piece: the next quality up.
  draws.PushInt(35);
  draws.PushInt(0);
  EXPECT_EQ(page.FindMeanitem(45, 30, 3), &epic);
  EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(ChestDrawTest, AGridTileShownTwiceGrantsNothing) {
  kart& card = Card(K::epic, kart::Ozellik::kasalar, 0.01f);
  card.KarakteName = "Lt. Test";
  card._icon = "portrait_3";
  Start();
  engine::Object* o = world().CreateObject("Tile");
  auto& tile = *o->AddComponent<KartChestTile>();
  tile._name = world().CreateObject("Name", o)->AddComponent<engine::Label>();
  tile._back = world().CreateObject("Back", o)->AddComponent<engine::Image>();
  tile._portrait = world().CreateObject("Portrait", o)->AddComponent<engine::Image>();
  o->SetActive(false);
  tile.Goster(card, 1);
  tile.Goster(card, 1);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(tile._name->text, "Lt. Test");
  EXPECT_EQ(tile._portrait->sprite, "portrait_3");
  EXPECT_EQ(tile._back->color, KartChestTile::RarityLook(1).type);
  EXPECT_EQ(card.KartSayisi, 0);
  EXPECT_FALSE(save().Exists("KartSayisi0"));
}

}  // namespace
