/*
 * Puts one customer, one speech bubble or the pool of customers into a known state, runs a single
 * step of the game code and checks the result. The fixture builds its own world for each test,
 * while the product list, the free vehicles, the queue, the promotion and the bubble timer are
 * statics shared by the game classes, so a test sets the ones it depends on. Chance is scripted:
 * numbers are pushed in the order in which the code draws them. The pool test at the end needs no
 * fixture and builds its own registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AracKiralamaController.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/TextSpawner.h"
#include "core/TextTekli.h"
#include "core/insan.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "monetization/Promosyon.h"
#include "scenes/SceneBuilders.h"

namespace {

using engine::Object;

// A shop floor without a running game: three weapon lines, registered out of number order, and
// a rental station with two free vehicles; one customer; the speech bubble.
class CustomerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      engine::World::BuildScope scope(world);
      scene_parts::BuildShopFloor(world, CustomerLook{0, 2, 3});
    }
    Object* stations = world.CreateObject("Eklentiler");
    for (int i = 0; i < 4; ++i) {
      Object* o = world.CreateObject("s" + std::to_string(i), stations);
      auto* e = o->AddComponent<Eklenti>();
      // Numbers run from 0 to 3 like the indexes of the station vector; only number 3 rents out
      // vehicles.
      e->EklentiNumarasi = i;
      e->Kiralama = i == 3;
      for (int k = 0; k < 2; ++k) {
        Object* spot = world.CreateObject("spot", o);
        spot->transform().set_position({10.f + i, 0, 5.f + k});
        e->BeklemeAlanlari.emplace_back(spot);
      }
      station.push_back(e);
    }
    // List index and station number differ on purpose: index 0 holds station 1 and index 1 holds
    // station 0, so code that mixes up the two picks a wrong station. The rental station is left
    // out, so a draw from this list cannot lead to it.
    MusteriHizmetleri::Urunler = {station[1], station[0], station[2]};
    for (int v = 0; v < 2; ++v) {
      auto* arac =
          world.CreateObject("arac", station[3]->gameObject())->AddComponent<AracKiralama>();
      vehicle.push_back(arac);
    }
    customer = world.CreateObject("insan")->AddComponent<insan>();
    bubble = TextSpawner::_pool->GetChild(0)->GetComponent<TextTekli>();
  }
  // The tests hand over the address of a local script of draws, so the global source has to let go
  // of it once the test body has ended.
  void TearDown() override { engine::Random::SetSource(nullptr); }

  engine::World world;
  std::vector<Eklenti*> station;
  std::vector<AracKiralama*> vehicle;
  insan* customer = nullptr;
  TextTekli* bubble = nullptr;
};

TEST_F(CustomerTest, ProductChoiceFollowsTheDraws) {
  struct Case {
    const char* what;
    int promotedNumber;  // -1: no promotion runs
    bool vehiclesFree;
    double debt;
    // The first number is drawn even when no promotion runs. Next comes the rental roll, but only
    // with a free vehicle and no debt, and last the index into the vehicles or the products. With
    // {0, 4, 0} the 4 fails the rental roll and the last 0 takes Urunler[0], which is station 1.
    std::vector<int> draws;
    int wanted;  // station number
    std::size_t freeAfter;
  };
  const Case cases[] = {
      {"no promotion: a random product", -1, false, 0, {7, 2}, 2, 0},
      {"promotion, 6 in 10: the promoted station, found by its number", 2, false, 0, {4}, 2, 0},
      {"promotion, 4 in 10: a normal choice", 2, false, 0, {3, 0}, 1, 0},
      {"the promoted station is not built here: a normal choice", 9, false, 0, {9, 1}, 0, 0},
      {"a free vehicle, 5 in 8: a rental", -1, true, 0, {0, 5, 1}, 3, 1},
      {"a free vehicle, 3 in 8: a product", -1, true, 0, {0, 4, 0}, 1, 2},
      {"a customer who owes money rents nothing", -1, true, 12.5, {0, 2}, 2, 2},
      {"under a promotion the normal choice may rent", 0, true, 0, {2, 9, 1}, 3, 1},
  };
  for (const Case& c : cases) {
    engine::ScriptedRandom draws;
    for (int d : c.draws)
      draws.PushInt(d);
    // The script lives for one round only, so each round must install its own before UrunBul
    // draws.
    engine::Random::SetSource(&draws);
    // The promotion's list index points elsewhere: only the station number counts.
    GameManager::PromosyonluUrunNumarasi = c.promotedNumber >= 0 ? 0 : -1;
    // In the second case index 0 would give station 1, while number 2 gives station 2, so the
    // expected 2 shows which one was followed.
    Promosyon::PromosyonluUrunKendiNumarasi = c.promotedNumber;
    // A rental takes its vehicle out of this list, so the list is built anew in each round.
    AracKiralamaController::araclar.clear();
    if (c.vehiclesFree) AracKiralamaController::araclar = {vehicle[0], vehicle[1]};
    customer->Kacparaborcumvar = c.debt;
    // Without the reset, the choice of the round before could pass for a new one.
    customer->_istedigimUrun.reset();
    customer->_kiraladigimArac.reset();

    customer->UrunBul();

    ASSERT_TRUE(customer->_istedigimUrun) << c.what;
    EXPECT_EQ(customer->_istedigimUrun->EklentiNumarasi, c.wanted) << c.what;
    // Nothing left over proves that every listed roll took place, for example that the debt case
    // skipped only the rental roll.
    EXPECT_EQ(draws.remaining(), 0u) << c.what;
    EXPECT_EQ(AracKiralamaController::araclar.size(), c.freeAfter) << c.what;
    // The last draw of both rental cases is 1, the second free vehicle. It also leaves the list,
    // which is why one of two remains.
    if (c.wanted == 3) {
      EXPECT_EQ(customer->_kiraladigimArac.get(), vehicle[1]) << c.what;
    }
    // The first counter is what the customer still has to receive, the second what an employee
    // still has to take as an order; both start at one.
    EXPECT_EQ(customer->_istedigimUrunSayisi, 1);
    EXPECT_EQ(customer->_istedigimUrunSayisi1ilgileniliyor, 1);
  }
}

TEST_F(CustomerTest, WithNothingBuiltTheCustomerWantsNothing) {
  MusteriHizmetleri::Urunler.clear();
  GameManager::PromosyonluUrunNumarasi = -1;
  engine::ScriptedRandom draws;
  // Only one number is supplied: with an empty list there is no index to draw.
  draws.PushInt(5);
  engine::Random::SetSource(&draws);
  customer->UrunBul();
  EXPECT_FALSE(customer->_istedigimUrun);
}

// Lets the customer finish one 3 s look at its station and move on.
void FinishLook(insan* c) {
  c->dusunuyorum = true;
  // The timer already stands past 3 s, so a single Update ends the look and no frame time has to
  // pass.
  c->dusunceTimer = 3.5f;
  c->Update();
}

TEST_F(CustomerTest, TheFifthLookAndEveryLaterOneAskForAnAngryBubble) {
  GameManager::BulunduguBolum = 1;
  // The first round uses a product station and the second the rental station, which differ only in
  // the type of the bubble.
  for (int rental = 0; rental < 2; ++rental) {
    customer->_istedigimUrun = station[rental ? 3 : 0];
    // The count of looks decides the anger. Left at 7 from the first round, it would make the
    // rental round angry from its first look.
    customer->bakinmaseferi = 0;
    customer->dogdum = false;
    // The queue is emptied once a round and not once a look, so a size of 1 after seven looks
    // shows that the later looks added no second entry.
    MusteriHizmetleri::GenelSira.clear();
    for (int look = 1; look <= 7; ++look) {
      // A request needs a timer above 10 and a customer who is not talking. Both are restored
      // before each look, so that the number of looks alone decides whether a bubble appears.
      TextSpawner::timer = 11;
      customer->konusuyorum = false;
      bubble->gameObject()->SetActive(false);
      FinishLook(customer);
      EXPECT_EQ(customer->bakinmaseferi, look);
      EXPECT_TRUE(customer->bakiyorum) << "walks on to another spot";
      EXPECT_EQ(MusteriHizmetleri::GenelSira.size(), 1u) << "queued once, never twice";
      const bool angry = look >= 5;
      EXPECT_EQ(bubble->gameObject()->activeSelf(), angry) << "look " << look;
      if (angry) {
        EXPECT_TRUE(bubble->kizdim);
        EXPECT_EQ(bubble->type, rental ? 6 : 2);
        EXPECT_FALSE(bubble->_text->text.empty());
      }
    }
  }
}

TEST_F(CustomerTest, ACustomerWhoseStationHasNoWaitingSpotChoosesAgainAtTheEntrance) {
  Object* entrance = world.CreateObject("StartGiris");
  MusteriHizmetleri::startPos = entrance;
  GameManager::PromosyonluUrunNumarasi = -1;
  // Without a waiting spot there is nowhere to send the customer, which forces the new choice.
  station[0]->BeklemeAlanlari.clear();
  customer->_istedigimUrun = station[0];
  customer->dogdum = true;
  engine::ScriptedRandom draws;
  draws.PushInt(0);  // the choice made again
  draws.PushInt(2);  // Urunler[2]: station 2
  engine::Random::SetSource(&draws);
  // One Update makes the new choice but does not start the walk, so dogdum stays set and bakiyorum
  // stays false.
  customer->Update();
  EXPECT_TRUE(customer->dogdum) << "still at the entrance";
  EXPECT_FALSE(customer->bakiyorum);
  EXPECT_EQ(customer->_istedigimUrun.get(), station[2]);
  EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(CustomerTest, BubblesOnlyInTheFirstAgeAndAtMostOneIn10Seconds) {
  struct Case {
    const char* what;
    int age;
    float timer;
    bool talking;
    bool shown;
    float timerAfter;
  };
  // The limit is strict: a timer of exactly 10 is refused and left alone, while 10.5 passes. A
  // customer who is already talking gets no bubble, yet the request still sets the timer back to
  // 0.
  for (const Case& c : {Case{"another age", 2, 11, false, false, 11},
                        Case{"within 10 s of the last request", 1, 10, false, false, 10},
                        Case{"the customer is already talking", 1, 10.5f, true, false, 0},
                        Case{"shown", 1, 10.5f, false, true, 0}}) {
    GameManager::BulunduguBolum = c.age;
    TextSpawner::timer = c.timer;
    customer->konusuyorum = c.talking;
    bubble->gameObject()->SetActive(false);
    TextSpawner::MesajVer(customer, false, 7);
    EXPECT_EQ(bubble->gameObject()->activeSelf(), c.shown) << c.what;
    EXPECT_EQ(TextSpawner::timer, c.timerAfter) << c.what;
    if (c.shown) {
      EXPECT_TRUE(customer->konusuyorum);
      EXPECT_EQ(bubble->_target.get(), customer);
      EXPECT_EQ(bubble->type, 7);
    }
  }
}

TEST_F(CustomerTest, ABubbleShowsOneHappyFaceFollowsItsCustomerAndHidesAfter5Seconds) {
  GameManager::BulunduguBolum = 1;
  TextSpawner::timer = 11;
  engine::ScriptedRandom draws;
  draws.PushInt(2);  // the face
  draws.PushInt(0);  // the first text of type 7
  engine::Random::SetSource(&draws);
  TextSpawner::MesajVer(customer, false, 7);
  EXPECT_TRUE(bubble->_happy->GetChild(2)->activeSelf());
  EXPECT_FALSE(bubble->_sad->GetChild(2)->activeSelf());
  EXPECT_EQ(bubble->_text->text, "It's enjoyable to look at different options");
  // The customer moves after the request, so the bubble can only match this position by reading it
  // again in Update.
  customer->transform().set_position({3, 0, 4});
  // Twenty frames of 0.25 s add up to exactly 5 s, a sum without rounding error, and the bubble
  // must still show. The next frame brings 5.25 s and hides it.
  for (int i = 0; i < 20; ++i) {
    engine::Time::BeginFrame(0.25);
    bubble->Update();
  }
  EXPECT_TRUE(bubble->gameObject()->activeSelf()) << "5 s is not yet past";
  EXPECT_EQ(bubble->transform().position(), engine::Vec3(3, 0, 4));
  engine::Time::BeginFrame(0.25);
  bubble->Update();
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
  // The face is switched off along with the bubble, or the next use could show two faces at once.
  EXPECT_FALSE(bubble->_happy->GetChild(2)->activeSelf());
  // The clock is global, so the frames begun here must not carry over into other tests.
  engine::Time::Reset();
}

// A registry with `pooled` customers waiting.
MusteriHizmetleri* Registry(engine::World& w, int pooled) {
  engine::World::BuildScope scope(w);
  scene_parts::BuildShopFloor(w, CustomerLook{pooled, 2, 3});
  return w.FindObjectOfType<MusteriHizmetleri>();
}

TEST(CustomerPoolTest, ReleasesComeFromThePoolThenFromSparesAndStopAt250) {
  engine::World w;
  MusteriHizmetleri* registry = Registry(w, 2);
  ASSERT_EQ(MusteriHizmetleri::insanlarPool.size(), 2u);
  Object* car = w.CreateObject("Araba");
  Object* first = MusteriHizmetleri::insanlarPool[0].get();

  registry->BUL({1, 0, 2}, car);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().position(), engine::Vec3(1, 0, 2));
  EXPECT_EQ(first->GetComponent<insan>()->myCar.get(), car);
  EXPECT_FALSE(first->GetComponent<insan>()->otobustengeldim);

  // One of the two pooled customers is already out. The first call releases the other, and the
  // second finds the pool empty and creates a spare as child 2.
  registry->OTOBUSBUL({4, 0, 4});
  registry->OTOBUSBUL({4, 0, 4});
  Object* pool = registry->insanPool.get();
  EXPECT_EQ(pool->childCount(), 3) << "the third customer is a new spare";
  insan* spare = pool->GetChild(2)->GetComponent<insan>();
  EXPECT_TRUE(spare->gameObject()->activeSelf());
  EXPECT_TRUE(spare->otobustengeldim);
  EXPECT_EQ(spare->otobusdurakpos, engine::Vec3(4, 0, 4));

  // With the pool empty, each call adds one child, so the loop ends at the limit.
  while (pool->childCount() < MusteriHizmetleri::kMaxCustomers)
    registry->OTOBUSBUL({4, 0, 4});
  // Both ways of arriving are tried at the limit, by bus and by car, and neither may add a
  // customer.
  registry->OTOBUSBUL({4, 0, 4});
  registry->BUL({1, 0, 2}, car);
  EXPECT_EQ(pool->childCount(), 250) << "the pool has run dry: nobody more is released";
  int active = 0;
  for (int i = 0; i < pool->childCount(); ++i)
    active += pool->GetChild(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 250);

  // One goes back to the pool and is the next released.
  spare->BeniKapat();
  EXPECT_FALSE(spare->gameObject()->activeSelf());
  EXPECT_FALSE(spare->otobustengeldim) << "cleared when it returned to the pool";
  // At the limit no spare can be created, so the customer just returned is the only one that this
  // call can release.
  registry->BUL({1, 0, 2}, car);
  EXPECT_TRUE(spare->gameObject()->activeSelf());
  EXPECT_FALSE(spare->otobustengeldim) << "a bus customer reused for a car walks to the car";
  EXPECT_EQ(spare->myCar.get(), car);
}

}  // namespace
