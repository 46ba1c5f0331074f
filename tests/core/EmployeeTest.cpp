/*
 * Follows employees from dispatch to hand-over on a small shop floor that is advanced frame by
 * frame. A customer waits in GenelSira until the dispatcher pairs it with an employee from
 * MusaitCalisan; the employee then takes the order, prepares it, carries it over and returns to
 * the free list. Chances come from the worn head piece and rolls from scripted draws, so the
 * numbers must be pushed in the order in which the order's steps use them. Most checks read the
 * employee's state flags, the customer's bill and the wallet.
 */
#include <gtest/gtest.h>

#include "collection/itemler.h"
#include "core/AracKiralama.h"
#include "core/MusteriHizmetleri.h"
#include "engine/nav/NavAgent.h"
#include "tests/core/ShopFloorRig.h"

namespace {

using GM = GameManager;
using engine::Vec3;

class EmployeeTest : public ShopFloorRig {
 protected:
  // Wears a head piece with these chances (instant finish for the manager and for everyone,
  // perfect sale), in percent.
  void Wear(float managerInstant, float allInstant, float perfect) {
    // Each call puts a new piece in the place of the one worn before, so a test can change the
    // chances between rolls.
    auto* piece = world().CreateObject("Kask")->AddComponent<item>();
    piece->KasiyerTekSeferdeisTamamlamaYuzdesi = managerInstant;
    piece->TumCalisanlarTekSeferdeisTamamlamaYuzdesi = allInstant;
    piece->MukemmelSilahYuzdesi = perfect;
    itemler::GiyilenKafalik = piece;
  }
  void Queue(insan* c) { MusteriHizmetleri::GenelSiraADD(c); }
  // Each stage of an order has its own flag, so an employee is free only when all three are off.
  bool Busy(const Calisan* c) { return c->aliyor || c->hazirliyor || c->goturuyor; }
};

TEST_F(EmployeeTest, TheNearestHiredEmployeeInTheShopIsSentAndTiesGoToTheOneFreeFirst) {
  Eklenti* line = Station({0, 0, 0}, 4, 5);
  Calisan* left = Employee({-2, 0, 0});
  Calisan* right = Employee({2, 0, 0});
  // The two who may not be sent stand 0.5 and 1 away, nearer than the two candidates at 2 on
  // either side. A search that looked at distance alone would pick one of them.
  Calisan* notHired = Employee({0.5f, 0, 0}, false);
  Calisan* away = Employee({0, 0, 1});
  // Employees enter the free list when they start, so this frame has to run before one of them is
  // switched off; otherwise the list would not hold four.
  Frames(1);
  away->gameObject()->SetActive(false);  // nearest of all, but not in the shop
  ASSERT_EQ(CalisanManager::MusaitCalisan.size(), 4u) << "every employee that starts is free";
  EXPECT_FALSE(notHired->kurulu);
  // The right one became free first.
  CalisanManager::MusaitCalisan = {right, left, notHired, away};

  insan* customer = Customer({0, 0, 0}, line);
  Queue(customer);
  CalisanManager::CalisanYonlendir2();
  EXPECT_TRUE(right->aliyor);
  EXPECT_EQ(right->_siparisiAldigim.get(), customer);
  EXPECT_FALSE(left->aliyor);
  EXPECT_FALSE(notHired->aliyor) << "a slot not hired is never sent";
  EXPECT_FALSE(away->aliyor) << "an employee out of the shop is never sent";
  EXPECT_TRUE(customer->calisanGeliyor);
  EXPECT_TRUE(MusteriHizmetleri::GenelSira.empty());
  EXPECT_EQ(CalisanManager::MusaitCalisan.size(), 3u);
}

TEST_F(EmployeeTest, TheDispatcherSendsOneEmployeeASecond) {
  // The count below reads aliyor, which ends once an order is taken. Customers 20 units away keep
  // the employees sent earlier on their way, so they are still counted.
  Eklenti* line = Station({0, 0, 10}, 4, 5);
  auto* manager = world().CreateObject("Dispatcher")->AddComponent<CalisanManager>();
  std::vector<Calisan*> staff;
  for (int i = 0; i < 3; ++i)
    staff.push_back(Employee({static_cast<float>(i), 0, 0}));
  manager->Calisanlar = this->staff;
  GM::CalisanManagerSayisi = 3;
  for (int i = 0; i < 3; ++i)
    Queue(Customer({static_cast<float>(i), 0, 20}, line));
  auto sent = [&] {
    int n = 0;
    for (Calisan* c : staff)
      n += c->aliyor;
    return n;
  };
  // The checks at frames 60 and 62, then at 120 and 124, enclose each sending within a few frames
  // around its full second.
  Frames(60);
  EXPECT_EQ(sent(), 0) << "not before a full second";
  Frames(2);
  EXPECT_EQ(sent(), 1) << "the first in the frame the timer passes 1 s";
  Frames(58);
  EXPECT_EQ(sent(), 1);
  Frames(4);
  EXPECT_EQ(sent(), 2);
  Run(1.1);
  EXPECT_EQ(sent(), 3);
  EXPECT_TRUE(MusteriHizmetleri::GenelSira.empty());
}

TEST_F(EmployeeTest, AnOrderThatCannotBePreparedFreesTheEmployeeAndReleasesTheCustomer) {
  Eklenti* line = Station({0, 0, 0}, 4, 5);
  // The order can still be taken, but it has no counter to be prepared at.
  line->gameObject()->GetChild(1)->GetComponent<Tezgah>()->kurulu = false;  // no counter yet
  Calisan* c = Employee({0.5f, 0, 0});
  Frames(1);
  insan* customer = Customer({0, 0, 0}, line);
  Queue(customer);
  CalisanManager::CalisanYonlendir2();
  ASSERT_TRUE(c->aliyor);
  // Taking an order lasts 0.5 s, so 0.6 s is just enough to reach the point where the preparation
  // fails.
  Run(0.6);
  EXPECT_FALSE(Busy(c));
  EXPECT_EQ(CalisanManager::MusaitCalisan.size(), 1u) << "free again for the next order";
  EXPECT_FALSE(customer->calisanGeliyor) << "the customer browses on and queues again";
  EXPECT_EQ(customer->_istedigimUrunSayisi1ilgileniliyor, 1) << "its order is still to be taken";
  EXPECT_FALSE(customer->_siparisim->activeSelf());
}

// An employee that halted by its customer and then stands out of reach (it ran past, or was
// pushed aside) sets out for the customer again instead of waiting there for good.
TEST_F(EmployeeTest, AnEmployeeStoppedOutOfReachSetsOutForItsCustomerAgain) {
  Eklenti* line = Station({0, 0, 0}, 4, 5);
  Calisan* c = Employee({0.5f, 0, 0});
  // The agent is added before the first frame so that it is already there when the employee
  // starts.
  auto* agent = c->gameObject()->AddComponent<engine::NavAgent>();
  Frames(1);
  insan* customer = Customer({0, 0, 0}, line);
  Queue(customer);
  CalisanManager::CalisanYonlendir2();
  // At 0.5 from the customer the employee is within reach at once, so a single frame brings it to
  // a halt.
  Frames(1);
  ASSERT_TRUE(c->ugradim) << "arrived and halted";
  ASSERT_TRUE(agent->isStopped());
  // Two units is out of reach, but the order is still open, so the employee has to resume its walk
  // and not drop the order.
  c->transform().set_position({2, 0, 0});
  Frames(1);
  EXPECT_FALSE(c->ugradim);
  EXPECT_FALSE(agent->isStopped()) << "on its way again";
  // The squared distance must stay below 1e-6, which means the new destination lies within 0.001
  // units of the customer.
  EXPECT_LT((agent->destination() - customer->transform().position()).sqrMagnitude(), 1e-6f);
  EXPECT_TRUE(c->aliyor);
}

// One order from the queue to the hand-over, with the draws scripted: the waiting spot, the
// instant-finish roll, the perfect-sale roll, the box, the smile and the tip's divisor.
struct Order {
  const char* what;
  float perfectChance;
  // The draw has to be below the chance: with a chance of 50, a 49 gives a perfect sale and a 50
  // does not.
  int perfectDraw;
  int tipDivisor;
  double bill;  // the sale value on the customer's bill
  double tip;
};

// EmployeeTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class OrderTest : public EmployeeTest, public ::testing::WithParamInterface<Order> {};

TEST_P(OrderTest, TheSaleGoesOnTheBillAndTheTipIntoTheWallet) {
  const Order& o = GetParam();
  Wear(0, 0, o.perfectChance);
  Eklenti* line = Station({0, 0, 0}, 4, 5);  // a sale at level 0 is worth 8
  Calisan* c = Employee({0.5f, 0, 0});
  Frames(1);
  insan* customer = Customer({0, 0, 0}, line);
  Queue(customer);
  GM::Para = 100;
  // Six numbers in a fixed order. The 50 fails the instant finish because the chance worn is 0,
  // and the last number divides the sale to give the tip.
  for (int d : {0, 50, o.perfectDraw, 0, 3, o.tipDivisor})
    draws.PushInt(d);
  CalisanManager::CalisanYonlendir2();
  // RunUntil gives back the seconds that passed, so the same call both waits for the stage and
  // measures it.
  EXPECT_NEAR(RunUntil([&] { return c->hazirliyor; }, 2, "the order to be taken"), 0.5, kFrame)
      << "the order is taken 0.5 s after arrival";
  EXPECT_TRUE(customer->_siparisim->activeSelf());
  EXPECT_EQ(customer->_istedigimUrunSayisi1ilgileniliyor, 0);
  ASSERT_TRUE(c->ugradim) << "already at the spot; the instant-finish roll failed";
  EXPECT_NEAR(RunUntil([&] { return !c->hazirliyor; }, 10, "the preparation"), 5, 2 * kFrame)
      << "the station's preparation time";
  EXPECT_FALSE(Busy(c)) << "carried to the customer at hand and handed over";
  EXPECT_DOUBLE_EQ(customer->Kacparaborcumvar, o.bill);
  // A perfect sale is worth ten times the normal 8. With a divisor of 7 the tip is 80 / 7, about
  // 11.43, and the wallet goes from 100 to about 111.43, while the 80 stays on the bill.
  EXPECT_DOUBLE_EQ(GM::Para, 100 + o.tip) << "only the tip is paid now";
  EXPECT_EQ(GM::YapilanToplamSatis, 0) << "the sale is counted at the desk";
  EXPECT_EQ(customer->_istedigimUrunSayisi, 0);
  EXPECT_EQ(customer->KacFarkliUrunAldim, 1);
  EXPECT_TRUE(customer->_UrunMesh->GetChild(0)->activeSelf()) << "it carries the box";
  EXPECT_TRUE(customer->_UrunMesh->GetChild(0)->GetComponent<engine::Shape>());
  EXPECT_TRUE(customer->kasagenelgidiyorum) << "off to the cash desks";
  EXPECT_EQ(CalisanManager::MusaitCalisan.size(), 1u);
  EXPECT_EQ(CalisanManager::HizmetEdilenMusteriSayisi, 1);
}

INSTANTIATE_TEST_SUITE_P(Sales, OrderTest,
                         ::testing::Values(Order{"normal sale, tip 8 / 8", 0, 1, 8, 8, 1},
                                           Order{"normal sale, tip 8 / 19", 0, 1, 19, 8, 8.0 / 19},
                                           Order{"perfect sale, tip 80 / 7", 50, 49, 7, 80,
                                                 80.0 / 7},
                                           Order{"a perfect-sale chance that the draw meets fails",
                                                 50, 50, 7, 8, 8.0 / 7}),
                         [](const auto& info) {
                           std::string name;
                           for (char ch : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

TEST_F(EmployeeTest, AnInstantFinishEndsThePreparationInTheFrameAfterArrival) {
  Wear(100, 0, 0);
  Eklenti* line = Station({0, 0, 0}, 4, 5);
  Calisan* c = Employee({0.5f, 0, 0});  // slot 0: the manager, whose chance is 100
  Frames(1);
  ASSERT_TRUE(c->manager);
  insan* customer = Customer({0, 0, 0}, line);
  Queue(customer);
  // The instant-finish roll meets the highest draw, 99, and still succeeds at a chance of 100. The
  // perfect-sale roll of 1 fails at a chance of 0, so the bill is the plain 8.
  for (int d : {0, 99, 1, 0, 9, 7})
    draws.PushInt(d);
  CalisanManager::CalisanYonlendir2();
  RunUntil([&] { return c->hazirliyor && c->ugradim; }, 2, "the employee at the spot");
  EXPECT_EQ(c->extravalue, 1000) << "the instant finish succeeded on arrival";
  // Arrival only records the success; the preparation itself ends when the employee is next
  // updated.
  Frames(1);
  EXPECT_FALSE(Busy(c)) << "done in the next frame";
  EXPECT_DOUBLE_EQ(customer->Kacparaborcumvar, 8);
}

TEST_F(EmployeeTest, ARentalIsCreditedAtTheHandOverWithoutTipOrSale) {
  // The station's own preparation time is 60 s, which makes the fixed 1 s of a rental easy to tell
  // apart.
  Eklenti* rental = Station({0, 0, 0}, 1500, 60, true);  // a rental at level 0 is worth 3000
  Calisan* c = Employee({0.5f, 0, 0});
  Frames(1);
  insan* customer = Customer({0, 0, 0}, rental);
  auto* vehicle = world().CreateObject("Tank")->AddComponent<AracKiralama>();
  // The vehicle is assigned by hand because this customer did not choose through UrunBul, and the
  // hand-over marks this very vehicle as taken.
  customer->_kiraladigimArac = vehicle;
  Queue(customer);
  GM::Para = 100;
  // The instant-finish and perfect-sale rolls fail, the box, no smile; no tip is drawn.
  for (int d : {50, 50, 0, 0})
    draws.PushInt(d);
  CalisanManager::CalisanYonlendir2();
  RunUntil([&] { return c->hazirliyor; }, 2, "the order to be taken");
  EXPECT_FLOAT_EQ(c->CalculatedCD(), 1) << "a rental is prepared in 1 s";
  EXPECT_NEAR(RunUntil([&] { return !Busy(c); }, 3, "the hand-over"), 1, 2 * kFrame);
  EXPECT_DOUBLE_EQ(GM::Para, 3100) << "the rental is paid at once";
  EXPECT_DOUBLE_EQ(customer->Kacparaborcumvar, 0) << "nothing to pay at a desk";
  EXPECT_EQ(GM::YapilanToplamSatis, 0) << "a rental is not counted as a sale";
  EXPECT_EQ(customer->KacFarkliUrunAldim, 0);
  EXPECT_FALSE(customer->kasagenelgidiyorum);
  EXPECT_TRUE(customer->kiraladim) << "it goes to its vehicle";
  EXPECT_TRUE(vehicle->dolu);
  EXPECT_EQ(vehicle->_kiralayan.get(), customer);
}

TEST_F(EmployeeTest, ThePercentageRollsOverTheirBoundaries) {
  struct Case {
    const char* what;
    bool manager, instant;
    float managerChance, allChance, perfectChance;
    int draw;
    bool succeeds;
  };
  const Case cases[] = {
      {"no chance never succeeds", false, true, 0, 0, 0, 1, false},
      {"5 %: a draw of 4 succeeds", false, true, 0, 5, 0, 4, true},
      {"5 %: a draw of 5 fails", false, true, 0, 5, 0, 5, false},
      {"an employee rolls the all-employee chance", false, true, 90, 0, 0, 1, false},
      {"the manager rolls its own chance", true, true, 5, 90, 0, 5, false},
      {"the manager's 5 % with a draw of 4", true, true, 5, 0, 0, 4, true},
      {"above 99 always succeeds", false, true, 0, 99.5f, 0, 99, true},
      {"perfect sale: the same chance for all", true, false, 0, 0, 30, 29, true},
      {"perfect sale: a draw at the chance fails", false, false, 0, 0, 30, 30, false},
  };
  Calisan* c = Employee({0, 0, 0});
  // The frame comes first so that the employee's start is over before the table sets the manager
  // flag by hand.
  Frames(1);
  for (const Case& k : cases) {
    Wear(k.managerChance, k.allChance, k.perfectChance);
    c->manager = k.manager;
    // Every row has to use up its number, even where the chance alone decides. If the first row
    // left its 1 behind, the third would roll the 4 meant for the second and succeed.
    draws.PushInt(k.draw);
    // Just one of the two arguments is true: the first asks for the instant-finish roll, the
    // second for the perfect-sale roll.
    EXPECT_EQ(c->Zar(k.instant, !k.instant), k.succeeds) << k.what;
  }
}

}  // namespace
