#include <gtest/gtest.h>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/OpenPageButton.h"
#include "engine/input/Input.h"
#include "engine/ui/Collider.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// A clickable area on the shop floor that opens a page, with a look point.
class ClickGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.LaunchToShop();
    engine::World& w = engine::TheWorld();
    area = w.CreateObject("OfficeArea");
    area->AddComponent<engine::BoxCollider>()->size = {6, 2, 6};
    button = area->AddComponent<OpenPageButton>();
    page = w.CreateObject("OfficePage");
    page->SetActive(false);
    look = w.CreateObject("LookPoint");
    look->transform().set_position({3, 0, 4});
    button->_page = page;
    button->_lookpos = look;
    game.Advance(0.1);
  }
  void Settle() { game.Advance(0.05); }  // the button waits 0.01 s after the release

  // A quick drag that starts and ends on the area: the camera raises its drag flag on the way.
  void DragAcrossTheArea() {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(
        area->GetComponent<engine::BoxCollider>()->worldCenter());
    const engine::Vec2 c{s.x, s.y};
    using engine::PointerAction;
    engine::Input::Schedule({{{0, PointerAction::Down, c}},
                             {{0, PointerAction::Move, c + engine::Vec2{60, 0}}},
                             {{0, PointerAction::Move, c + engine::Vec2{120, 0}}},
                             {{0, PointerAction::Move, c + engine::Vec2{60, 0}}},
                             {{0, PointerAction::Move, c}},
                             {{0, PointerAction::Up, c}}});
    game.RunUntil([] { return engine::Input::scheduleEmpty(); }, 1, "the drag");
    game.Advance(TestGame::kFrame);
  }

  TestGame game;
  engine::Object* area = nullptr;
  engine::Object* page = nullptr;
  engine::Object* look = nullptr;
  OpenPageButton* button = nullptr;
};

TEST_F(ClickGuardTest, TapOpensThePageOnlyWhenTheGuardAllows) {
  struct Case {
    const char* what;
    float sinceLastClose;
    bool pageOpen, dragging, locked;
    bool opens;
  };
  const Case cases[] = {
      {"well after the last close", 0.5f, false, false, false, true},
      {"within 0.2 s of a page close", 0.1f, false, false, false, false},
      {"just past 0.2 s", 0.21f, false, false, false, true},
      {"a page is open", 5, true, false, false, false},
      {"the camera is being dragged", 5, false, true, false, false},
      {"the tutorial locked it", 5, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page->SetActive(false);
    GM::PageAcildi = c.pageOpen;
    CameraHandler::BolgeTiklandi = false;
    button->kitle = c.locked;
    // The camera counts this timer on from here, over the few frames of the tap.
    CameraHandler::lokasyonclicktimer = c.sinceLastClose;
    if (c.dragging) {
      DragAcrossTheArea();
      EXPECT_TRUE(CameraHandler::flag);
    } else {
      ASSERT_TRUE(game.TapWorld(*area));
    }
    Settle();
    EXPECT_EQ(page->activeSelf(), c.opens);
    EXPECT_EQ(CameraHandler::BolgeTiklandi, c.opens);
    if (c.opens) {
      EXPECT_TRUE(GM::PageAcildi);
      EXPECT_LE(CameraHandler::lokasyonclicktimer, 0.06f) << "reset at the click, counted since";
    }
    // The page's close, as far as the camera is concerned: back to the shop view at once.
    CameraHandler::BolgeTiklandi = false;
    GM::PageAcildi = false;
    game.Advance(0.5);
  }
}

TEST_F(ClickGuardTest, OpeningAnAreaAsksTheCameraToFlyThere) {
  CameraHandler::lokasyonclicktimer = 1;
  // A zoom-back from 40 towards 46 is running when the area is tapped.
  CameraHandler::yirmibes = true;
  CameraHandler::KayitliOrthoSize = 46;
  engine::Camera::main()->orthographicSize = 40;
  ASSERT_TRUE(game.TapWorld(*area));
  Settle();
  EXPECT_EQ(CameraHandler::_OdakNoktasi, (engine::Vec3{3, 0, 4}));
  EXPECT_TRUE(CameraHandler::BolgeTiklandi);
  EXPECT_FALSE(CameraHandler::yirmibes);
  EXPECT_GT(CameraHandler::KayitliOrthoSize, 40) << "the zoom at the moment of the click";
  EXPECT_LT(CameraHandler::KayitliOrthoSize, 46);
  // A second tap while the page is open does nothing: the flag is set.
  page->SetActive(false);
  CameraHandler::lokasyonclicktimer = 1;
  ASSERT_TRUE(game.TapWorld(*area));
  Settle();
  EXPECT_FALSE(page->activeSelf());
}

TEST_F(ClickGuardTest, WithoutALookPointOnlyThePageOpens) {
  button->_lookpos.reset();
  CameraHandler::lokasyonclicktimer = 1;
  ASSERT_TRUE(game.TapWorld(*area));
  Settle();
  EXPECT_TRUE(page->activeSelf());
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_FALSE(CameraHandler::BolgeTiklandi);
  EXPECT_GT(CameraHandler::lokasyonclicktimer, 1) << "not reset: the camera counts on";
}

}  // namespace
