// The draws of the order board's offers, made by hand on a rig: which products are offered, the
// draws in their order and at their bounds, the units and the selected offer.

#include <array>
#include <string>

#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/OrderTekli.h"
#include "core/OrderUi.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/core/ShopFloorRig.h"

namespace {

using GM = GameManager;

class OrderCardsTest : public ShopFloorRig {
 protected:
  void SetUp() override {
    ShopFloorRig::SetUp();
    GM::toplamsaniyelikkazanc = 0;
    GM::toplamsaniyelikupgharcamasi = 0;
    // The page stays hidden: its own countdown check is not what these tests draw for.
    engine::Object* page = world().CreateObject("Orders");
    page->SetActive(false);
    board = page->AddComponent<OrderUi>();
    engine::Object* givers = world().CreateObject("Givers", page);
    engine::Object* offers = world().CreateObject("Offers", page);
    board->_orderVerenler = givers;
    board->OrdersParent = offers;
    board->_iconKarakters = {"portrait_0", "portrait_1", "portrait_2"};
    for (std::size_t i = 0; i < 3; ++i) {
      engine::Object* giver = world().CreateObject("Giver", givers);
      board->orderHumanicons[i] =
          world().CreateObject("Portrait", giver)->AddComponent<engine::Image>();
      engine::Object* o = world().CreateObject("Offer", offers);
      o->SetActive(false);
      auto* card = o->AddComponent<OrderTekli>();
      card->_orderUi = board;
      card->_titletext = world().CreateObject("Title", o)->AddComponent<engine::Label>();
      card->_icon = world().CreateObject("Icon", o)->AddComponent<engine::Image>();
      board->_orders[i] = card;
    }
  }
  // A built product station with `spots` waiting spots.
  Eklenti* Product(int spots, const std::string& name) {
    Eklenti* e = Station({0, 0, 0}, 4, 5);
    for (int k = 1; k < spots; ++k)
      e->BeklemeAlanlari.emplace_back(world().CreateObject("Nokta"));
    if (spots == 0) e->BeklemeAlanlari.clear();
    e->icon = name;
    e->_langname = name;
    MusteriHizmetleri::UrunADD(e);
    return e;
  }
  OrderTekli& card(int i) { return *board->_orders[static_cast<std::size_t>(i)]; }
  // The draws of one ordinary offer and of the advert offer.
  void Ordinary(int product, float r1, float r2, float r3) {
    draws.PushInt(product);
    draws.PushFloat(r1);
    draws.PushFloat(r2);
    draws.PushFloat(r3);
  }
  void Advert(int product, float r1, float r3) {
    draws.PushInt(product);
    draws.PushFloat(r1);
    draws.PushFloat(r3);
  }
  void Portraits() {
    for (int at : {0, 0, 0})
      draws.PushInt(at);
  }

  OrderUi* board = nullptr;
};

TEST_F(OrderCardsTest, OffersDrawTheirProductUnitsMoneyAndCoinsInOrderAtTheirBounds) {
  Product(2, "silahlaricons_3");
  Ordinary(0, 0.8f, 0.8f, 1.1f);
  Ordinary(0, 1.2f, 1.4f, 2.2f);
  Advert(0, 1.2f, 2.2f);
  Portraits();
  board->OrderSet();
  ASSERT_TRUE(board->created);
  EXPECT_DOUBLE_EQ(card(0).OdulPara, 6976.0 * double{0.8f});
  EXPECT_EQ(card(0).OdulOzelCoin, 6);
  EXPECT_DOUBLE_EQ(card(1).OdulPara, 10464.0 * double{1.4f});
  EXPECT_EQ(card(1).OdulOzelCoin, 13);
  EXPECT_DOUBLE_EQ(card(2).OdulPara, 31392);
  EXPECT_EQ(card(2).OdulOzelCoin, 78);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(card(i).istenenSayi, 3) << "no draw of units before the tutorial is done";
    EXPECT_EQ(card(i).ordernum, i);
  }
  EXPECT_EQ(card(0)._titletext->text, "3x silahlaricons_3");
  EXPECT_EQ(card(0)._icon->sprite, "silahlaricons_3");
  EXPECT_TRUE(card(0).gameObject()->activeSelf()) << "offer 0 selected before the tutorial";
  EXPECT_FALSE(card(2).gameObject()->activeSelf());
  EXPECT_EQ(board->orderHumanicons[2]->sprite, "portrait_2");

  // Once the tutorial is done each offer draws its units, and the advert offer is selected.
  board->created = false;
  GM::GuideDone = true;
  for (int units : {3, 5, 4}) {
    draws.PushInt(0);
    draws.PushInt(units);
    draws.PushFloat(1);
    if (units != 4) draws.PushFloat(1);
    draws.PushFloat(1.5f);
  }
  Portraits();
  board->OrderSet();
  EXPECT_EQ(card(0).istenenSayi, 3);
  EXPECT_EQ(card(1).istenenSayi, 5);
  EXPECT_EQ(card(2).istenenSayi, 4);
  EXPECT_TRUE(card(2).gameObject()->activeSelf());
}

TEST_F(OrderCardsTest, AStationWithoutItsSecondWaitingSpotIsNotOffered) {
  Product(1, "silahlaricons_3");
  Eklenti* second = Product(2, "silahlaricons_1");
  // Only one station to draw from: the one with two spots, product 1.
  for (int i = 0; i < 2; ++i)
    Ordinary(0, 1, 1, 1.5f);
  Advert(0, 1, 1.5f);
  Portraits();
  board->OrderSet();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(MusteriHizmetleri::Urunler[card(i).istenenUrun].get(), second) << i;

  // No station to order from: no offers, and no draw.
  MusteriHizmetleri::Urunler.clear();
  Product(1, "silahlaricons_2");
  board->created = false;
  board->OrderSet();
  EXPECT_FALSE(board->created);
}

}  // namespace
