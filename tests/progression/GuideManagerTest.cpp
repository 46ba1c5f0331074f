/*
 * Steps GuideManager's hints frame by frame in a small hand-made world, without the real shop
 * scene. StartGuide sets the age and builds the items the guide addresses; a test then changes the
 * money, the station level, the page flag or the pieces owned, and Run lets enough frames pass for
 * the guide to notice. The result is read from guideNum, from which items are shown, from where
 * the circle sits and from whether the guide is still enabled. Age one leads to bottom items 2 and
 * 3, age two to 5, 6 and 1, and age three gives no hints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/item.h"
#include "collection/itemler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/GuideManager.h"
#include "scenes/GameStatics.h"
#include "tests/support/BareRuntime.h"
#include "tests/support/TempDir.h"

namespace {

using GM = GameManager;

// A hint guide on a hand-made head-up layout: every item the hints address exists, each at its
// own place on one canvas, all shown; the first station is a bare station object the test puts
// into the registry and raises by hand.
class GuideManagerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override { runtime = MakeBareRuntime(dir.path()); }
  void TearDown() override { runtime.reset(); }

  // The height is the same for the whole layout, so only x tells the items of one canvas apart.
  engine::Object* Element(const std::string& name, engine::Object* parent, float x) {
    engine::Object* o = runtime->world().CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->anchoredPosition = {x, 100};
    return o;
  }
  // Builds the layout and the guide in `age`; the guide starts with the next frame.
  void StartGuide(int age) {
    // Set before the guide exists, so that it finds the right age when it starts on the next
    // frame.
    GM::BulunduguBolum = age;
    engine::World& w = runtime->world();
    engine::Object* top = w.CreateObject("TopCanvas");
    top->AddComponent<engine::Canvas>();
    top->AddComponent<engine::RectTransform>()->Stretch();
    engine::Object* bottom = w.CreateObject("BottomCanvas");
    bottom->AddComponent<engine::Canvas>();
    bottom->AddComponent<engine::RectTransform>()->Stretch();
    guide = w.CreateObject("GuideManager")->AddComponent<GuideManager>();
    guide->bottomcanvas = bottom;
    guide->_topcanvasikinci = Element("Second", top, 0);
    for (std::size_t i = 0; i < GuideManager::kItems; ++i) {
      // Item 0 lies at 100 and item 3 at 400. The circle starts at -500, away from them, so
      // CircleOn cannot hold until the guide has moved it.
      const float x = 100.f * static_cast<float>(i + 1);
      guide->topItems[i] = Element("Top" + std::to_string(i), top, x);
      guide->bottomItems[i] = Element("Bottom" + std::to_string(i), bottom, x);
    }
    // The same objects as bottom items 2 and 4 under a second handle: hiding one hides the other,
    // which the tests rely on.
    guide->_genelupgbtn = guide->bottomItems[2];
    guide->_sliderbottom = guide->bottomItems[4];
    guide->_guidecircle = Element("Circle", top, -500);
    guide->_guidecircle->SetActive(false);
    section = Element("Section", bottom, 0);
    // A scale and position the guide has to change; the test that starts with a built station
    // expects one and zero afterwards.
    section->transform().set_localScale({0.2f, 0.2f, 0.2f});
    section->transform().set_localPosition({3, 4, 5});
    guide->_yemeklerbolumubolum1 = section;
  }
  // The first station, built at `level`.
  Eklenti& BuildFirstStation(int level) {
    engine::Object* o = runtime->world().CreateObject("Station");
    // Switched off before the station is added, because the tests use it only to hold a level.
    o->SetActive(false);
    auto* s = o->AddComponent<Eklenti>();
    s->upgradeSayisi = level;
    // It becomes the first station only while the registry is empty, so call this once for a
    // runtime.
    MusteriHizmetleri::Urunler.push_back(s);
    return *s;
  }
  void GiveEquipmentPiece() {
    engine::Object* o = runtime->world().CreateObject("Piece");
    o->SetActive(false);
    // The guide's piece hint waits for this list to hold something; the piece itself needs no
    // data.
    itemler::Tumitemler.push_back(o->AddComponent<item>());
  }
  void Run(double seconds) {
    // Adding a half rounds to the nearest frame: 0.6 s is 36 frames even if the division falls
    // just below 36, and Run(kFrame) is exactly one.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
      runtime->Frame(kFrame);
  }
  // Reads the item's own switch and not its parents', so an item can be judged while the guide
  // keeps the bottom canvas hidden. An empty handle counts as not shown.
  static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
  // The circle lies under the top canvas and the items under the bottom one, so their resolved
  // positions are compared, not their anchored ones. It must also be shown, as a hidden circle may
  // still lie on its last item.
  bool CircleOn(const engine::Handle<engine::Object>& item) const {
    const engine::Vec2 circle =
        guide->_guidecircle->GetComponent<engine::RectTransform>()->position();
    const engine::Vec2 at = item->GetComponent<engine::RectTransform>()->position();
    return Shown(guide->_guidecircle) && std::abs(circle.x - at.x) < 0.01f &&
           std::abs(circle.y - at.y) < 0.01f;
  }
  engine::SaveStore& save() { return runtime->saveFile(); }

  // Declared before the runtime and so destroyed after it, because the runtime works in this
  // folder. It also stays the same when a test calls TearDown and SetUp again.
  TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  GuideManager* guide = nullptr;
  engine::Object* section = nullptr;
};

// One step of a walk through the hints: what changes, then what the guide shows after the check
// that follows (0.6 s later, or the next frame while a page is open).
struct HintStep {
  const char* what;
  // Takes the pointer by reference, so the first step can build the station and later steps can
  // raise the same one.
  std::function<void(Eklenti*&)> change;
  int guideNum;
  bool circle;   // the circle is shown
  int circleOn;  // the bottom item it sits on, -1: none checked
  bool running;  // the guide is still switched on
};

TEST_F(GuideManagerTest, AgeOneWalksThroughItsHintsAsTheFirstStationGrows) {
  StartGuide(1);
  Run(1.1);
  // A new shop: no station yet, so the head-up buttons that the hints reveal are hidden.
  for (int i : {0, 1, 2, 3, 4, 5})
    EXPECT_FALSE(Shown(guide->bottomItems[i])) << "bottom " << i;
  for (int i : {0, 3, 4, 6})
    EXPECT_FALSE(Shown(guide->topItems[i])) << "top " << i;
  EXPECT_TRUE(Shown(guide->topItems[1]));
  EXPECT_FALSE(Shown(guide->_topcanvasikinci));
  EXPECT_FALSE(Shown(guide->bottomcanvas));
  EXPECT_EQ(guide->guideNum, 0);

  // The order matters, as a step starts from what the one before left behind. Level 2 with money
  // 20 and level 3 with money 11 both stay at 0, so the first hint needs both; level 3 with money
  // 12 goes to 7. An open page then ends a hint (7 to 8, 10 to 11), while growth of the station
  // starts the next stage (8 to 9, 9 to 10).
  const std::vector<HintStep> steps = {
      {"built at level 2 with money 20: not yet",
       [this](Eklenti*& s) {
         s = &BuildFirstStation(2);
         GM::Para = 20;
       },
       0, false, -1, true},
      {"level 3, but money 11: not yet", [](Eklenti*& s) { s->upgradeSayisi = 3, GM::Para = 11; },
       0, false, -1, true},
      {"money 12: the general upgrade button", [](Eklenti*&) { GM::Para = 12; }, 7, true, 2, true},
      {"a page opens: the circle goes", [](Eklenti*&) { GM::PageAcildi = true; }, 8, false, -1,
       true},
      {"level 6 with the page closed: item 3 and the slider",
       [](Eklenti*& s) {
         GM::PageAcildi = false;
         s->upgradeSayisi = 6;
       },
       9, false, -1, true},
      {"level 25: the circle on item 3", [](Eklenti*& s) { s->upgradeSayisi = 25; }, 10, true, 3,
       true},
      {"a page opens: done", [](Eklenti*&) { GM::PageAcildi = true; }, 11, false, -1, false},
  };
  Eklenti* station = nullptr;
  for (const HintStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(station);
    Run(0.6);
    EXPECT_EQ(guide->guideNum, step.guideNum);
    EXPECT_EQ(Shown(guide->_guidecircle), step.circle);
    if (step.circleOn >= 0) EXPECT_TRUE(CircleOn(guide->bottomItems[step.circleOn]));
    EXPECT_EQ(guide->enabled(), step.running);
  }
  EXPECT_TRUE(Shown(guide->bottomcanvas));
  for (int i : {2, 3, 4})
    EXPECT_TRUE(Shown(guide->bottomItems[i])) << "bottom " << i;
  for (int i : {0, 1, 5})
    EXPECT_FALSE(Shown(guide->bottomItems[i])) << "bottom " << i;

  // Switched off, it no longer reacts.
  guide->_genelupgbtn->SetActive(false);
  // The button is hidden, the page closed, the station at level 25 and the money still 12, so a
  // running guide would have reason to act; only being switched off keeps it at 11.
  GM::PageAcildi = false;
  Run(0.6);
  EXPECT_EQ(guide->guideNum, 11);
  EXPECT_FALSE(Shown(guide->_guidecircle));
}

TEST_F(GuideManagerTest, AgeOneWithTheFirstStationBuiltWaitsAtNineForLevelTwentyFive) {
  StartGuide(1);
  // Built before the first frame, so the guide finds it on starting. Level 12 is past the first
  // hint but short of 25, which puts it straight at 9.
  Eklenti& station = BuildFirstStation(12);
  GM::Para = 1000;
  Run(1.1);
  EXPECT_EQ(guide->guideNum, 9);
  EXPECT_TRUE(Shown(guide->bottomcanvas));
  for (int i : {2, 3, 4})
    EXPECT_TRUE(Shown(guide->bottomItems[i])) << "bottom " << i;
  EXPECT_EQ(section->transform().localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(section->transform().localPosition(), (engine::Vec3{}));
  Run(2);
  EXPECT_FALSE(Shown(guide->_guidecircle)) << "the general upgrade button is already shown";
  station.upgradeSayisi = 25;
  Run(0.6);
  EXPECT_EQ(guide->guideNum, 10);
  EXPECT_TRUE(CircleOn(guide->bottomItems[3]));
}

TEST_F(GuideManagerTest, AgeTwoGivesTwoNormalChestsOncePerSave) {
  // Starts at 1 so that a gift of two gives 3, which tells adding from setting the count to 2.
  GM::Chest_Normal = 1;
  StartGuide(2);
  Eklenti& station = BuildFirstStation(2);
  Run(0.6);
  EXPECT_EQ(guide->guideNum, 1);
  EXPECT_TRUE(CircleOn(guide->bottomItems[5]));
  EXPECT_TRUE(Shown(guide->bottomItems[5]));

  GM::KazancBooster = 2;
  Run(0.6);
  EXPECT_FALSE(Shown(guide->_guidecircle)) << "the advert earnings booster runs";
  GM::KazancBooster = 1;

  station.upgradeSayisi = 3;
  Run(0.6);
  EXPECT_EQ(guide->guideNum, 2);
  EXPECT_TRUE(CircleOn(guide->bottomItems[6]));
  EXPECT_EQ(GM::Chest_Normal, 3);
  EXPECT_EQ(save().Load<int>("ChestNormal"), 3);
  // This flag is what keeps a later start of the same save from giving the pair again.
  EXPECT_EQ(save().Load<int>("guidechestverildi"), 1);

  GM::PageAcildi = true;
  // One frame is enough here: an open page is noticed at once, without waiting for the periodic
  // check.
  Run(kFrame);
  EXPECT_EQ(guide->guideNum, 3);
  EXPECT_FALSE(Shown(guide->_guidecircle));
  Run(0.6);
  EXPECT_EQ(guide->guideNum, 3) << "no equipment piece yet";

  // The next hint needs both a piece and a closed page, so the guide stays at 3 until the page
  // closes.
  GiveEquipmentPiece();
  Run(0.6);
  EXPECT_EQ(guide->guideNum, 3) << "a page is open";
  GM::PageAcildi = false;
  Run(0.6);
  EXPECT_EQ(guide->guideNum, 4);
  EXPECT_TRUE(CircleOn(guide->bottomItems[1]));

  GM::PageAcildi = true;
  Run(kFrame);
  EXPECT_EQ(guide->guideNum, 5);
  EXPECT_FALSE(Shown(guide->_guidecircle));
  EXPECT_TRUE(Shown(guide->topItems[0]));
  EXPECT_FALSE(guide->enabled());
  EXPECT_EQ(GM::Chest_Normal, 3) << "given once";
}

TEST_F(GuideManagerTest, AgeTwoStartedAgainAfterTheChestsSkipsItsHints) {
  for (const bool noAds : {false, true}) {
    SCOPED_TRACE(noAds ? "adverts removed" : "with adverts");
    if (noAds) {
      // A new start of the same save, from process-start statics.
      TearDown();
      // Statics outlive the runtime, so they are reset after the old world is gone and before the
      // new one is made.
      ResetGameStatics();
      SetUp();
    }
    save().Set("guidechestverildi", 1);
    save().Set("ChestNormal", 4);
    if (noAds) save().Set("NoAds", 1);
    // The static and the save agree on 4, so a second gift would show as 6 in either.
    GM::Chest_Normal = 4;
    StartGuide(2);
    BuildFirstStation(3);
    Run(1);
    EXPECT_EQ(guide->guideNum, 5);
    EXPECT_FALSE(guide->enabled());
    EXPECT_FALSE(Shown(guide->_guidecircle));
    EXPECT_TRUE(Shown(guide->bottomItems[5]));
    EXPECT_TRUE(Shown(guide->topItems[0]));
    EXPECT_EQ(Shown(guide->topItems[6]), !noAds);
    for (int i : {3, 4})
      EXPECT_FALSE(Shown(guide->topItems[i])) << "top " << i;
    EXPECT_FALSE(Shown(guide->bottomItems[1])) << "no equipment piece";
    EXPECT_EQ(GM::Chest_Normal, 4) << "no second pair";
    EXPECT_EQ(save().Load<int>("ChestNormal"), 4);
  }
}

TEST_F(GuideManagerTest, LaterAgesHaveNoHints) {
  StartGuide(3);
  BuildFirstStation(30);
  // Level 30, enough money and a hidden upgrade button would bring up the first hint in age one,
  // so the age is what keeps the guide quiet.
  GM::Para = 100;
  guide->_genelupgbtn->SetActive(false);
  Run(1.5);
  EXPECT_FALSE(guide->enabled());
  EXPECT_FALSE(Shown(guide->_guidecircle));
  EXPECT_FALSE(Shown(guide->_genelupgbtn));
  EXPECT_EQ(GM::Chest_Normal, 0);
}

}  // namespace
