/*
 * Checks the equipment rules beneath the page, on pieces that each test builds itself. Before
 * Start, a test writes saved levels if it needs them, adds pieces with Piece and fills in their
 * bonus fields; Start loads the collection, and the test then grants, wears, fuses or sorts
 * directly. Pieces are numbered in the order they are made, across all slots, and that number ends
 * their save keys, so swapping two Piece calls means renaming keys. Results are read from the
 * pieces, itemler's static lists, GameManager's sums and the save.
 */
#include <string>

#include "collection/itemUi.h"
#include "engine/ui/Label.h"
#include "events/ChallangeEventManager.h"
#include "tests/collection/CollectionRig.h"

namespace {

using GM = GameManager;
using N = item::Nerelik;
using Q = item::Kalite;

// Three slot profits and six bonuses in one number. It serves for the check against 0: opposite
// signs would cancel out, and a failure doesn't tell which term is off.
float WornSums() {
  return GM::KafalikProfit() + GM::GoguslukProfit() + GM::EllikProfit() +
         GM::Ozellik_ManagerWorkingSpeedYuzdesi() + GM::Ozellik_TumCalisanlarWorkingSpeedYuzdesi() +
         GM::Ozellik_ManagerTekSeferdeisTamamlamaYuzdesi() +
         GM::Ozellik_TumCalisanlarTekSeferdeisTamamlamaYuzdesi() +
         GM::Ozellik_TumCalisanlarKosuHiziYuzdesi() + GM::Ozellik_MukemmelYemekYapimYuzdesi();
}

class EquipmentTest : public CollectionRig {};

TEST_F(EquipmentTest, AGrantGivesANewPieceLevelOneAndAnOwnedOneALevelWithItsExperience) {
  item& helmet = Piece(N::Kafa, Q::epic);
  item& gloves = Piece(N::El, Q::rare);
  item& scrap = Piece(N::El, Q::common, true);
  Start();
  EXPECT_TRUE(itemler::Tumitemler.empty());
  EXPECT_EQ(itemler::All_epics, itemler::Items{&helmet}) << "pools hold pieces not owned";
  EXPECT_EQ(itemler::All_rares, itemler::Items{&gloves});
  EXPECT_TRUE(itemler::All_commons.empty()) << "scrap never comes from equipment chests";
  EXPECT_EQ(helmet._kaliteLang, "Epic");
  EXPECT_EQ(helmet.KaliteDegeri, 7);

  helmet.itemChestlendi();
  EXPECT_EQ(helmet.Level, 1);
  EXPECT_EQ(save().Load<int>("itemLevelKafa0"), 1);
  EXPECT_EQ(save().Load<float>("itemLevelExpKafa0"), 0);
  EXPECT_EQ(itemler::Kafalik, itemler::Items{&helmet});
  EXPECT_EQ(itemler::Tumitemler, itemler::Items{&helmet});
  // A fraction put in by hand shows that the second grant raises the level and leaves the
  // experience alone; the size check after it shows that the piece isn't listed twice.
  helmet.Exp = 0.5f;
  helmet.itemChestlendi();
  EXPECT_EQ(helmet.Level, 2);
  EXPECT_FLOAT_EQ(helmet.Exp, 0.5f);
  EXPECT_EQ(itemler::Kafalik.size(), 1u);
  scrap.itemChestlendi();
  // El2 although this is the slot's second piece: it was the third one made, after the helmet and
  // the gloves.
  EXPECT_EQ(save().Load<int>("itemLevelEl2"), 1);
  EXPECT_EQ(itemler::Ellik, itemler::Items{&scrap});
}

TEST_F(EquipmentTest, WearingSwapsTheSlotsPieceAndTheWornPiecesFeedTheSums) {
  save().Set("itemLevelKafa0", 1);
  save().Set("itemLevelExpKafa0", 0.f);
  save().Set("itemLevelKafa1", 2);
  save().Set("itemLevelExpKafa1", 0.f);
  save().Set("itemLevelEl2", 1);
  save().Set("itemLevelExpEl2", 0.f);
  item& cap = Piece(N::Kafa, Q::common);
  cap.TumCalisanlarKosuHiziYuzdesi = 3;
  item& helmet = Piece(N::Kafa, Q::legendery);
  helmet.TumCalisanlarWorkingSpeedYuzdesi = 8;
  item& gloves = Piece(N::El, Q::rare);
  gloves.MukemmelSilahYuzdesi = 4;
  gloves.KasiyerWorkingSpeedYuzdesi = 2;  // every field of a worn piece counts
  Start();
  EXPECT_EQ(WornSums(), 0) << "nothing worn";

  itemler::Giy(cap);
  EXPECT_FLOAT_EQ(GM::KafalikProfit(), 1);
  EXPECT_FLOAT_EQ(GM::Ozellik_TumCalisanlarKosuHiziYuzdesi(), 3);
  EXPECT_EQ(save().Load<int>("GiyilenKafa"), 0);
  itemler::Giy(helmet);
  EXPECT_FALSE(cap.giyiliyor);
  EXPECT_TRUE(helmet.giyiliyor);
  EXPECT_EQ(save().Load<int>("GiyilenKafa"), 1);
  EXPECT_FLOAT_EQ(GM::KafalikProfit(), helmet.Profit());
  // The cap's 3 percent must vanish with the swap although the cap is still owned: the sums follow
  // the worn pieces.
  EXPECT_EQ(GM::Ozellik_TumCalisanlarKosuHiziYuzdesi(), 0);
  EXPECT_FLOAT_EQ(GM::Ozellik_TumCalisanlarWorkingSpeedYuzdesi(), 8);
  itemler::Giy(gloves);
  EXPECT_FLOAT_EQ(GM::EllikProfit(), gloves.Profit());
  // Field and getter names differ: MukemmelSilahYuzdesi comes out of this getter, and
  // KasiyerWorkingSpeedYuzdesi out of the one in the next check.
  EXPECT_FLOAT_EQ(GM::Ozellik_MukemmelYemekYapimYuzdesi(), 4);
  EXPECT_FLOAT_EQ(GM::Ozellik_ManagerWorkingSpeedYuzdesi(), 2);

  // The worn pieces raise every sale by their summed earnings percent.
  const double expected = 100 * (1 + (helmet.Profit() + gloves.Profit()) / 100);
  // Percents are added first and applied once: 10 and 20 would make 130 of 100, while applying one
  // after the other would make 132.
  EXPECT_NEAR(GM::GenelKazancEkliProfit(100), expected, 1e-3);

  itemler::Cikar(helmet);
  EXPECT_EQ(GM::KafalikProfit(), 0);
  EXPECT_EQ(save().Load<int>("GiyilenKafa"), -1);
  EXPECT_FALSE(itemler::GiyilenKafalik);
}

TEST_F(EquipmentTest, FusionBurnsTheFodderInOrderAndLevelsTheTargetWithOneReportPerLevel) {
  GM::RadarEventAktif = true;
  for (int i : {0, 1, 2, 3, 4}) {
    const std::string n = std::to_string(i);
    save().Set("itemLevelDon" + n, 1);
    save().Set("itemLevelExpDon" + n, 0.f);
  }
  save().Set("GiyilenDon", 3);
  item& target = Piece(N::Don, Q::common);
  item& a = Piece(N::Don, Q::common);
  item& b = Piece(N::Don, Q::common, true);
  item& worn = Piece(N::Don, Q::epic);
  item& epic = Piece(N::Don, Q::epic);
  Start();
  // The slot saved as Don is kept in GiyilenGogusluk and Gogusluk. The saved 3 picks the fourth
  // piece made.
  ASSERT_EQ(itemler::GiyilenGogusluk.get(), &worn);

  // Two level-1 common pieces give 2 each: 4 > 1 gives level 2 with 3, and 3 <= 4 stops.
  itemler::Fuse(target, {&a, &b, &worn, &target});
  // The fodder list also names the worn piece and the target itself; counting either would break
  // these numbers, as the worn epic piece alone would add 8.
  EXPECT_EQ(target.Level, 2);
  EXPECT_FLOAT_EQ(target.Exp, 3);
  EXPECT_EQ(target.BasilanExp, 0);
  EXPECT_EQ(a.Level, 0);
  EXPECT_EQ(b.Level, 0) << "scrap is fodder too";
  EXPECT_EQ(worn.Level, 1) << "a worn piece is never fodder";
  EXPECT_EQ(save().Load<int>("itemLevelDon1"), 0);
  EXPECT_EQ(save().Load<int>("itemLevelDon0"), 2);
  EXPECT_EQ(save().Load<float>("itemLevelExpDon0"), 3);
  EXPECT_EQ(itemler::Gogusluk, (itemler::Items{&target, &worn, &epic}));
  EXPECT_EQ(itemler::Tumitemler.size(), 5u) << "burnt pieces stay until the next load";
  EXPECT_EQ(ChallangeEventManager::Event_EkipmanGelistir, 1);

  // A level-1 epic piece gives 8: 3 + 8 = 11 > 4 gives level 3 with 7, 7 <= 9.
  itemler::Fuse(target, {&epic});
  EXPECT_EQ(target.Level, 3);
  EXPECT_FLOAT_EQ(target.Exp, 7);
  EXPECT_EQ(ChallangeEventManager::Event_EkipmanGelistir, 2);
}

// With no level gained, the target's experience is all that changes on it, so this catches a save
// that is written on level-ups alone.
TEST_F(EquipmentTest, AFusionThatGainsNoLevelKeepsItsExperienceAfterARestart) {
  for (int i : {0, 1}) {
    save().Set("itemLevelEl" + std::to_string(i), 3);
    save().Set("itemLevelExpEl" + std::to_string(i), 0.f);
  }
  item& target = Piece(N::El, Q::common);
  item& fodder = Piece(N::El, Q::common);
  Start();
  itemler::Fuse(target, {&fodder});
  EXPECT_EQ(target.Level, 3);
  EXPECT_FLOAT_EQ(target.Exp, 4) << "3 x 1 + 1, not beyond 9";
  EXPECT_EQ(ChallangeEventManager::Event_EkipmanGelistir, 0);

  // The next scene start reads the same collection back.
  engine::Object* old = Items().gameObject();
  // `target` and `fodder` belong to this object and must not be used below; t and f take their
  // place under the same numbers, 0 and 1.
  engine::Destroy(old);
  runtime->Frame(kFrame);
  auto* o = world().CreateObject("itemler");
  // Kept inactive until both pieces have their slot, because the slot is part of the save key:
  // loading earlier could look under the wrong name.
  o->SetActive(false);
  auto* again = o->AddComponent<itemler>();
  auto* t = world().CreateObject("Piece", o)->AddComponent<item>();
  t->nerelik = N::El;
  auto* f = world().CreateObject("Piece", o)->AddComponent<item>();
  f->nerelik = N::El;
  o->SetActive(true);
  runtime->Frame(kFrame);
  (void)again;
  EXPECT_EQ(t->Level, 3);
  EXPECT_FLOAT_EQ(t->Exp, 4);
  EXPECT_EQ(f->Level, 0);
  EXPECT_EQ(itemler::Ellik, itemler::Items{t});
  // Unlike right after a fusion, the burnt piece is gone from Tumitemler too, since loading lists
  // the owned pieces.
  EXPECT_EQ(itemler::Tumitemler, itemler::Items{t});
}

TEST_F(EquipmentTest, OnlyAnOwnedPieceIsWornFromTheSaveAndFeatureLinesShowItsSlotsTwoBonuses) {
  // The save names piece 0 as worn but holds no level for it, while the glove has both: the pair
  // shows that the level decides.
  save().Set("GiyilenKafa", 0);
  save().Set("itemLevelEl1", 2);
  save().Set("itemLevelExpEl1", 1e9f);
  save().Set("GiyilenEl", 1);
  item& cap = Piece(N::Kafa, Q::common);
  cap.TumCalisanlarKosuHiziYuzdesi = 2.5f;
  item& glove = Piece(N::El, Q::common);
  // A bonus of 0 leaves its line empty and the next one doesn't move up: the glove's 1.5 still
  // lands in Ozellik2.
  glove.TumCalisanlarTekSeferdeisTamamlamaYuzdesi = 0;
  glove.MukemmelSilahYuzdesi = 1.5f;
  glove.TumCalisanlarKosuHiziYuzdesi = 9;  // not a hand's bonus: no line
  Start();
  EXPECT_FALSE(cap.giyiliyor) << "level 0: not owned, not worn";
  EXPECT_FALSE(itemler::GiyilenKafalik);
  EXPECT_EQ(itemler::GiyilenEllik.get(), &glove);
  EXPECT_FLOAT_EQ(glove.Exp, 1000000) << "kept within its range";

  cap.OzellikYazdir();
  EXPECT_EQ(cap.Ozellik1, "Salesman Speed +2.5%");
  EXPECT_EQ(cap.Ozellik2, "");
  glove.OzellikYazdir();
  EXPECT_EQ(glove.Ozellik1, "");
  EXPECT_EQ(glove.Ozellik2, "Chance to find antique items +1.5%");
}

TEST_F(EquipmentTest, SortingByQualityPutsTheBestFirst) {
  item& common = Piece(N::Kafa, Q::common);
  item& legend = Piece(N::Kafa, Q::legendery);
  item& rare = Piece(N::Kafa, Q::rare);
  item& epic = Piece(N::Kafa, Q::epic);
  Start();
  // Granted in a mixed order, neither rising nor falling in quality, so the expected order has to
  // come from the sort.
  for (item* p : {&common, &legend, &rare, &epic})
    p->itemChestlendi();
  itemler::Arrageit();
  EXPECT_EQ(itemler::Kafalik, (itemler::Items{&legend, &epic, &rare, &common}));
}

// A chest grants its pieces when it takes the chest from the stock; its reveal tiles only show
// them, so showing one again grants nothing. The highlight is for legendary pieces.
TEST_F(EquipmentTest, AChestRevealTileShowsThePieceWithItsBadgeAndGrantsNothing) {
  item& rare = Piece(N::El, Q::rare);
  item& legend = Piece(N::Kafa, Q::legendery);
  Start();
  // The grants come first and leave rare at level 1 and legend at level 2. The snapshot is taken
  // after them, so a later difference would be the tile's doing.
  rare.itemChestlendi();
  legend.itemChestlendi();
  legend.itemChestlendi();
  engine::Object* o = world().CreateObject("Reveal");
  auto* tile = o->AddComponent<itemUi>();
  tile->chesttenmiCikti = true;
  for (std::size_t i = 0; i < 2; ++i) {
    auto* badge = world().CreateObject("Badge", o)->AddComponent<engine::Label>();
    tile->_chesttenseMalzemeler[i] = badge;
  }
  tile->_legendParticle = world().CreateObject("Highlight", o);
  const engine::SaveStore::Contents before = save().Snapshot();

  // The second argument picks the badge: true shows badge 0 with "New" and hides badge 1, false
  // shows badge 1 with "+1".
  tile->ChesttenGoster(&rare, true);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(tile->_chesttenseMalzemeler[0]->gameObject()->activeSelf());
  EXPECT_EQ(tile->_chesttenseMalzemeler[0]->text, "New");
  EXPECT_FALSE(tile->_chesttenseMalzemeler[1]->gameObject()->activeSelf());
  EXPECT_FALSE(tile->_legendParticle->activeSelf()) << "a rare piece";
  tile->ChesttenGoster(&legend, false);
  tile->ChesttenGoster(&legend, false);
  EXPECT_EQ(tile->_chesttenseMalzemeler[1]->text, "+1");
  EXPECT_TRUE(tile->_chesttenseMalzemeler[1]->gameObject()->activeSelf());
  EXPECT_TRUE(tile->_legendParticle->activeSelf());
  EXPECT_EQ(rare.Level, 1);
  EXPECT_EQ(legend.Level, 2);
  EXPECT_EQ(save().Snapshot(), before);
}

}  // namespace
