/*
 * Runs three developer tools in a test game and checks the state they leave behind: the overlay's
 * text, a posed character's animator speed and active children, a customer's skin offset, and
 * which animators are enabled. The overlay is found in the launched shop, while the other tests
 * add the component to an object themselves. Each test then advances the game past the moment the
 * tool acts and reads the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/insan.h"
#include "services/developer/FPS.h"
#include "services/developer/fotoicinSC.h"
#include "services/developer/testscript.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Object;

TEST(FpsTest, TheOverlayShowsTheFrameRateOfTheLast60UnscaledFrames) {
  TestGame game;
  game.LaunchToShop();
  auto* fps = engine::TheWorld().FindObjectOfType<FPS>();
  ASSERT_NE(fps, nullptr) << "developer builds show the overlay";
  // Slowed game time must not change the reading: 60 frames scaled by 0.25 would sum to 0.25 s and
  // show 240.
  engine::Time::set_timeScale(0.25f);
  game.Advance(1);
  EXPECT_EQ(fps->_text->text, "60");
  EXPECT_EQ(fps->frameTimes.size(), 60u);
  for (int i = 0; i < 30; ++i)
    game.runtime().Frame(1.0 / 20);
  // 30 frames of 1/60 s and 30 of 1/20 s: 2 s for 60 frames.
  EXPECT_EQ(fps->_text->text, "30");
  // Sixty more slow frames push the last 1/60 s ones out of the window: 60 frames in 3 s give 20.
  for (int i = 0; i < 60; ++i)
    game.runtime().Frame(1.0 / 20);
  EXPECT_EQ(fps->_text->text, "20");
}

// Every child starts inactive, so one found active later was switched on by the component under
// test.
Object* Children(Object* parent, const std::string& name, int count) {
  Object* group = engine::NewObject(name, parent);
  for (int i = 0; i < count; ++i)
    engine::NewObject(name + std::to_string(i), group)->SetActive(false);
  return group;
}

// Returns the index of the active child, or -1 when none is; a second active child fails the
// running test.
int ShownChild(const Object& parent) {
  int shown = -1;
  for (int i = 0; i < parent.childCount(); ++i) {
    if (!parent.GetChild(i)->activeSelf()) continue;
    EXPECT_EQ(shown, -1) << "more than one shown in " << parent.name();
    shown = i;
  }
  return shown;
}

// A character posed for a screenshot: frozen, with one hat, one carried object and one weapon.
TEST(PhotoPoseTest, ACharacterFreezesAndWearsOneOfEachAsItsControllerSays) {
  struct Case {
    const char* name;
    const char* controller;
    bool enemy;
    double freezesWithin;
    int hatFrom;  // -1: the hats are left alone
    bool carries;
    bool armed;
  };
  // Two rows share the controller "fotosilah" but differ in object name and enemy flag: the enemy
  // gets hat 0, the other keeps its hats untouched.
  const Case cases[] = {
      {"Asker", "fototasi", false, 0.8, 1, true, false},
      {"Dusman", "fotosilah", true, 0.8, 0, false, true},
      {"Izleyen", "fotobak", false, 6, 1, false, false},
      {"calisan", "fotosilah", false, 0.8, -1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    Object* o = engine::NewObject(c.name);
    auto* anim = o->AddComponent<engine::Animator>();
    anim->controllerName = c.controller;
    auto* pose = o->AddComponent<fotoicinSC>();
    pose->dusman = c.enemy;
    pose->sapkalar = Children(o, "Sapka", 5);
    pose->_tasidigi = Children(o, "Tasinan", 3);
    pose->_silah = Children(o, "Silah", 9);
    // The small margin lets the frame that reaches the limit finish before the checks.
    game.Advance(c.freezesWithin + 0.05);
    EXPECT_EQ(anim->speed, 0);
    const int hat = ShownChild(*pose->sapkalar);
    // A negative hatFrom expects no hat at all; otherwise the enemy flag decides between exactly
    // hat 0 and any hat from 1 up.
    if (c.hatFrom < 0) {
      EXPECT_EQ(hat, -1);
    } else if (c.enemy) {
      EXPECT_EQ(hat, 0);
    } else {
      EXPECT_GE(hat, 1);
    }
    const int carried = ShownChild(*pose->_tasidigi);
    EXPECT_EQ(carried >= 0, c.carries);
    // Only the first two of the three objects may be chosen; -1 for none passes here too, since
    // the line above has settled that case. The weapons work alike, with 7 of 9 allowed.
    EXPECT_LT(carried, 2);
    const int weapon = ShownChild(*pose->_silah);
    EXPECT_EQ(weapon >= 0, c.armed);
    EXPECT_LT(weapon, 7);
  }
}

// On a customer the colour is a cell of its 7 x 4 skin.
TEST(PhotoPoseTest, ACustomerGetsACellOfItsSkin) {
  TestGame game;
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);  // the first station stands, so customers come
  });
  game.RunUntil([] { return !engine::TheWorld().FindObjectsOfType<insan>().empty(); }, 120,
                "a customer in the shop");
  // Guards the front() below, which needs a non-empty list.
  ASSERT_FALSE(engine::TheWorld().FindObjectsOfType<insan>().empty());
  insan* customer = engine::TheWorld().FindObjectsOfType<insan>().front();
  customer->gameObject()->AddComponent<fotoicinSC>();
  game.Advance(0.9);
  // Offsets are multiples of 1/7 and 1/4, so scaling gives whole cell numbers: an x of 3/7 becomes
  // column 3. Cells count from 1, so an offset of 0 fails.
  const float column = customer->skinOffset.x * 7, row = customer->skinOffset.y * 4;
  EXPECT_NEAR(column, std::round(column), 1e-3);
  EXPECT_NEAR(row, std::round(row), 1e-3);
  EXPECT_GE(std::lround(column), 1);
  EXPECT_LE(std::lround(column), 7);
  EXPECT_GE(std::lround(row), 1);
  EXPECT_LE(std::lround(row), 4);
}

TEST(AnimationTryOutTest, EverySecondItStopsItsOwnAnimationOrStartsTheNearestTaggedOne) {
  TestGame game;
  Object* self = engine::NewObject("Animated");
  auto* own = self->AddComponent<engine::Animator>();
  self->AddComponent<testscript>();
  Object* watcher = engine::NewObject("Watcher");
  watcher->AddComponent<testscript>();
  engine::Animator* tagged[2];
  // The first one created is the farther, so picking by creation order would fail the test.
  const float distance[2] = {5, 2};
  for (int i = 0; i < 2; ++i) {
    Object* o = engine::NewObject("Siparis" + std::to_string(i));
    o->set_tag("Siparis");
    o->transform().set_position({distance[i], 0, 0});
    tagged[i] = o->AddComponent<engine::Animator>();
    tagged[i]->set_enabled(false);
  }
  // Just short of one second nothing may have changed yet; the next 0.2 s crosses it.
  game.Advance(0.9);
  EXPECT_TRUE(own->enabled());
  EXPECT_FALSE(tagged[1]->enabled());
  game.Advance(0.2);
  EXPECT_FALSE(own->enabled());
  EXPECT_TRUE(tagged[1]->enabled()) << "the nearer one";
  EXPECT_FALSE(tagged[0]->enabled());
}

}  // namespace
