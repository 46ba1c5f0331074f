/*
 * Checks how customers choose a cash desk, queue, pay or give up, and how a desk's level is saved.
 * FindMeKasiyer assigns a desk and BeniKasayaYaz then queues the customer or refuses it; a refusal
 * leads to a new search or to the exit. The tests place desks and customers by hand, with the
 * static KasaSayisi giving the number of open desks where retries matter. Payment ends in
 * GameManager's money and sales counters.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/ShortScaleString.h"
#include "engine/ui/Label.h"
#include "tests/core/ShopFloorRig.h"

namespace {

using GM = GameManager;
using engine::Vec3;

class CashDeskTest : public ShopFloorRig {
 protected:
  // A served customer carrying a bill of `bill`.
  insan* Paying(double bill) {
    // Starts 50 units away from the desks, so a queued customer is not yet at a slot and cannot be
    // served until a test moves it there.
    insan* c = Customer({0, 0, 50}, nullptr);
    c->Kacparaborcumvar = bill;
    return c;
  }
  // Queues customers at `desk` until it holds `waiting`.
  void Fill(KasiyerCalistir* desk, int waiting) {
    // The loop ends only when the desk accepts enough customers. A desk takes one fewer than its
    // slots, so for five slots waiting may be 4 at most; 5 would never be reached.
    while (static_cast<int>(desk->insan.size()) < waiting)
      desk->BeniKasayaYaz(Paying(1));
  }
  // Walks `c` the way its road does: to the chosen desk's entrance, which queues it or refuses
  // it, until it is queued or leaves; returns how often a desk was sought.
  int Seek(insan* c) {
    GM::FindMeKasiyer(c);
    int tries = 0;
    // Each pass is one arrival at the assigned desk. A refusal may change _benimkasam, so it is
    // read anew every time. The cap of 20 keeps a customer that neither queues nor leaves from
    // hanging the test.
    while (c->kasayagidiyorum && !c->kasayageldim && tries < 20) {
      ++tries;
      c->_benimkasam->BeniKasayaYaz(c);
    }
    return tries;
  }
};

struct Service {
  const char* what;
  int level;
  float booster, card, seconds;
};

class ServiceTest : public CashDeskTest, public ::testing::WithParamInterface<Service> {};

TEST_P(ServiceTest, TheHeadOfTheQueueIsServedForTheServiceTimeThenPaysAndIsCounted) {
  const Service& s = GetParam();
  KasiyerCalistir* desk = Desk({0, 0, 0}, 5);
  desk->upgsayisi = s.level;
  GM::SpeedBooster = s.booster;
  GM::Kart_KasiyerHizlandirma = s.card;
  auto* labels = world().CreateObject("Etiketler");
  for (int i = 0; i < 2; ++i) {
    auto* label = world().CreateObject("Etiket", labels);
    world().CreateObject("Yazi", label)->AddComponent<engine::Label>();
    label->SetActive(false);
  }
  desk->_kasiyerFiyatPool = labels;
  Frames(1);
  EXPECT_FLOAT_EQ(desk->kacsaniyebekliyorum(), s.seconds);
  GM::Para = 100;
  insan* c = Paying(8);
  desk->BeniKasayaYaz(c);
  ASSERT_TRUE(c->kasayageldim);
  EXPECT_EQ(desk->aktifsira, 1);
  Frames(5);
  EXPECT_FALSE(desk->dolu) << "not served before it reaches slot 0";
  // Puts the customer straight on the first slot instead of letting it walk, so the time measured
  // below is the service alone.
  c->transform().set_position(desk->siralar[0]->transform().position());
  Frames(1);
  ASSERT_TRUE(desk->dolu);
  EXPECT_EQ(desk->aktifsira, 0) << "off the queue";
  // The service starts and ends on frame boundaries, hence the tolerance of two frames in the
  // check that follows.
  const double took = RunUntil([&] { return !desk->dolu; }, 30, "the payment");
  EXPECT_NEAR(took, s.seconds, 2 * kFrame) << s.what;
  EXPECT_DOUBLE_EQ(GM::Para, 108);
  EXPECT_EQ(GM::YapilanToplamSatis, 1);
  EXPECT_DOUBLE_EQ(c->Kacparaborcumvar, 0);
  EXPECT_TRUE(c->kasadaisimbitti) << "on its way out";
  engine::Object* shown = labels->GetChild(0);
  EXPECT_TRUE(shown->activeSelf()) << "the payment label, moved to the front";
  EXPECT_EQ(shown->GetComponentInChildren<engine::Label>()->text,
            "+<sprite=0>" + ShortScaleString::parseDouble(8, 1, 1000000, false));
}

// The times fit 15 s less 0.2 s per level: 14.8 at level 1 and 13 at level 10. A booster of 2
// halves 14.8 to 7.4, while 0 means no booster. A card of 1.2 takes a fifth off, 14.8 * 0.8 =
// 11.84.
INSTANTIATE_TEST_SUITE_P(Desks, ServiceTest,
                         ::testing::Values(Service{"level 1", 1, 0, 1, 14.8f},
                                           Service{"level 10", 10, 0, 1, 13},
                                           Service{"speed booster 2", 1, 2, 1, 7.4f},
                                           Service{"cashier card 1.2", 1, 0, 1.2f, 11.84f}));

TEST_F(CashDeskTest, ADeskHoldsOneCustomerFewerThanItsSlots) {
  GM::KasaSayisi = 2;
  KasiyerCalistir* first = Desk({0, 0, 0}, 5);
  KasiyerCalistir* second = Desk({5, 0, 0}, 5);
  Frames(1);
  Fill(first, 4);
  EXPECT_EQ(first->aktifsira, 4);
  insan* fifth = Paying(8);
  first->BeniKasayaYaz(fifth);
  EXPECT_FALSE(fifth->kasayageldim) << "the fifth of five slots is never taken";
  EXPECT_EQ(fifth->kasaaradimkackere, 1) << "it seeks again";
  EXPECT_EQ(fifth->_benimkasam.get(), second) << "and finds the emptier desk";
  EXPECT_TRUE(fifth->kasayagidiyorum);
}

TEST_F(CashDeskTest, AfterFourRetriesAtFullDesksTheCustomerLeavesUnpaid) {
  GM::KasaSayisi = 2;
  KasiyerCalistir* first = Desk({0, 0, 0}, 5);
  KasiyerCalistir* second = Desk({5, 0, 0}, 5);
  Frames(1);
  Fill(first, 4);
  Fill(second, 4);
  insan* c = Paying(8);
  c->KacFarkliUrunAldim = 1;
  GM::Para = 100;
  // Both desks hold their four, so every arrival is refused. The first four refusals each count
  // one retry, and the fifth sends the customer out with the counter still at 4.
  EXPECT_EQ(Seek(c), 5) << "the first try and four retries";
  EXPECT_EQ(c->kasaaradimkackere, 4);
  EXPECT_FALSE(c->kasayageldim);
  EXPECT_FALSE(c->kasayagidiyorum);
  EXPECT_TRUE(c->kasadaisimbitti) << "it heads for the exit";
  EXPECT_DOUBLE_EQ(c->Kacparaborcumvar, 0) << "its bill is dropped";
  EXPECT_FALSE(c->_UrunMesh->GetChild(0)->activeSelf()) << "its hands are empty";
  EXPECT_DOUBLE_EQ(GM::Para, 100);
}

TEST_F(CashDeskTest, WithOneDeskOpenAFullQueueSendsTheCustomerAwayAtOnce) {
  // With a single desk a new search could only lead back to the same full queue, so the customer
  // leaves after one try and the retry counter stays at 0.
  GM::KasaSayisi = 1;
  KasiyerCalistir* desk = Desk({0, 0, 0}, 5);
  Frames(1);
  Fill(desk, 4);
  insan* c = Paying(8);
  EXPECT_EQ(Seek(c), 1);
  EXPECT_EQ(c->kasaaradimkackere, 0);
  EXPECT_TRUE(c->kasadaisimbitti);
  EXPECT_DOUBLE_EQ(c->Kacparaborcumvar, 0);
}

TEST_F(CashDeskTest, TheOpenDeskWithTheFewestWaitingIsChosenAndTiesGoToTheFirst) {
  std::vector<KasiyerCalistir*> desks;
  for (int i = 0; i < 4; ++i)
    desks.push_back(Desk({5.f * i, 0, 0}, 20));
  Frames(1);
  // Writes the queue lengths directly, without real customers, since the choice depends only on
  // aktifsira and on the desk being active.
  auto waiting = [&](std::array<int, 4> n) {
    for (int i = 0; i < 4; ++i)
      desks[static_cast<std::size_t>(i)]->aktifsira = n[static_cast<std::size_t>(i)];
  };
  waiting({2, 1, 1, 3});
  EXPECT_EQ(GM::GitEnAzBekleyenKasiyere(), desks[1]);
  desks[1]->gameObject()->SetActive(false);
  EXPECT_EQ(GM::GitEnAzBekleyenKasiyere(), desks[2]) << "a closed desk is never chosen";
  // Desk 1 is still closed here. No desk has fewer than 11 waiting, so the length no longer counts
  // and the first open one is taken: desk 0, then desk 2 once 0 is closed.
  waiting({11, 12, 11, 15});
  EXPECT_EQ(GM::GitEnAzBekleyenKasiyere(), desks[0])
      << "none under 11 waiting: the first open desk";
  desks[0]->gameObject()->SetActive(false);
  EXPECT_EQ(GM::GitEnAzBekleyenKasiyere(), desks[2]);
  insan* c = Paying(8);
  GM::FindMeKasiyer(c);
  EXPECT_EQ(c->_benimkasam.get(), desks[2]);
  EXPECT_TRUE(c->kasayagidiyorum);
}

TEST_F(CashDeskTest, ARaisedLevelIsSavedWithTheMoneyASecondAfterTheLastRaise) {
  // Written before the desk is created, because the desk reads its level from the save when it
  // starts.
  engine::SaveFile().Set("upgKasiyer0", 4);
  KasiyerCalistir* desk = Desk({0, 0, 0}, 5);
  Frames(1);
  EXPECT_EQ(desk->upgsayisi, 4) << "the saved level";
  GM::Para = 1234.5;
  desk->upgsayisi = 5;
  // A raise has three parts: the new level, the flag that a save is pending and the timer set back
  // to zero.
  desk->saved = true;
  desk->timesave = 0;
  Run(0.9);
  EXPECT_EQ(engine::SaveFile().Load<int>("upgKasiyer0"), 4);
  desk->upgsayisi = 6;  // another raise restarts the wait
  desk->timesave = 0;
  Run(0.9);
  EXPECT_EQ(engine::SaveFile().Load<int>("upgKasiyer0"), 4);
  // 1.1 s after the second raise the save is due. By then 2 s have passed since the first one, yet
  // its level 5 was never written, because the second raise restarted the wait.
  Run(0.2);
  EXPECT_EQ(engine::SaveFile().Load<int>("upgKasiyer0"), 6);
  EXPECT_EQ(engine::SaveFile().Load<std::string>("Para"), "1234.5");
  EXPECT_FALSE(desk->saved);
}

}  // namespace
