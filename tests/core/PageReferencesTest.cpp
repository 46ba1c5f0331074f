/*
 * Drives the page registry of a running shop and checks what opening and closing leave behind: the
 * visible pages, the shared PageAcildi flag, the click sound, the camera and the canvases. Most
 * tests first call Arrange to bring the static state to a known point and then call a handler
 * directly; the last two go through taps. Pages and the flag are checked right after a call, but
 * the canvases are read only after game time has passed, once the canvas check has run.
 */
#include <gtest/gtest.h>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/PageReferences.h"
#include "engine/ui/Ui.h"
#include "progression/GuideManager.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using Page = engine::Handle<engine::Object> PageReferences::*;

class PageReferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.LaunchToShop();
    pr = engine::TheWorld().FindObjectOfType<PageReferences>();
    ASSERT_NE(pr, nullptr);
    // Past the canvas check, so that the bar and the page canvas have settled.
    game.Advance(0.2);
  }

  // Back to the shop with nothing open, as `age` with or without a station and the tutorial.
  void Arrange(bool product, bool guideDone, int age, bool pageOpen) {
    // The close resets PageAcildi, so it has to come before the flag is set below. It leaves the
    // shop, the events page and the resource pop-up open, which is why the loop hides pages by
    // hand.
    pr->A_PageKapat();
    for (Page p : {&PageReferences::Shop, &PageReferences::EventsPage, &PageReferences::KaynakYok,
                   &PageReferences::Guncellemeinfo})
      (pr->*p)->SetActive(false);
    PageReferences::OperasyonBolgesindeyim = false;
    MusteriHizmetleri::Urunler.clear();
    // A station bought: the customers' product list is not empty.
    if (product) MusteriHizmetleri::Urunler.emplace_back();
    GM::GuideDone = guideDone;
    GM::BulunduguBolum = age;
    GM::PageAcildi = pageOpen;
    // Clearing comes last, so that the close sound made above is not left in the record and later
    // counts start from zero.
    game.audio().events.clear();
  }

  // Counts the starts that match both the source and the clip, each match adding 1 to `n`. The
  // close sound plays on efxSource and so stays out of the count.
  int Clicks() {
    int n = 0;
    for (const auto& e : game.audio().starts())
      n += e.source == "SoundManager/CashSource" && e.clip == "Music/click2";
    return n;
  }
  bool Shown(Page p) const { return (pr->*p)->activeSelf(); }

  TestGame game;
  PageReferences* pr = nullptr;
};

TEST_F(PageReferencesTest, HandlersOpenOnePageAtATime) {
  struct Case {
    const char* what;
    // A lambda that captures nothing converts to this plain pointer, so a row can hold its handler
    // inline.
    void (*handler)(PageReferences&);
    bool product, guideDone;
    int age;
    bool pageOpen;
    Page shows;  // nullptr: no page of the registry is shown
    // Not derivable from `shows`: over an open page the flag stays true though nothing new
    // appears, and at age 14 a page appears while the flag stays false.
    bool flagAfter;
    // A refused call is not always silent: over an open page, equipment and cards make no click,
    // while age, menu and shop still do.
    bool click;
  };
  using P = PageReferences;
  // Equipment, chests, orders, cards, operations and age need a station. Age also needs the
  // tutorial done, as does the shop unless it is opened from the pop-up. At age 14 Guncellemeinfo
  // appears in place of Gecis and leaves the flag as it was, so it shows even over an open page.
  const Case cases[] = {
      {"equipment, no station", [](P& p) { p.PageAc_Kiyafet(); }, false, true, 3, false, nullptr,
       false, false},
      {"chests, no station", [](P& p) { p.PageAc_ChestArea(); }, false, true, 3, false, nullptr,
       false, false},
      {"orders, no station", [](P& p) { p.PageAc_Orders(); }, false, true, 3, false, nullptr, false,
       false},
      {"cards, no station", [](P& p) { p.PageAc_Karts(); }, false, true, 3, false, nullptr, false,
       false},
      {"operations, no station", [](P& p) { p.PageAc_Operations(); }, false, true, 3, false,
       nullptr, false, false},
      {"age, no station", [](P& p) { p.PageAc_Gecis(); }, false, true, 3, false, nullptr, false,
       false},
      {"equipment", [](P& p) { p.PageAc_Kiyafet(); }, true, true, 3, false, &P::Kiyafet, true,
       true},
      {"chests", [](P& p) { p.PageAc_ChestArea(); }, true, true, 3, false, &P::ChestArea, true,
       true},
      {"orders", [](P& p) { p.PageAc_Orders(); }, true, true, 3, false, &P::Orders, true, true},
      {"cards", [](P& p) { p.PageAc_Karts(); }, true, true, 3, false, &P::Karts, true, true},
      {"equipment over a page", [](P& p) { p.PageAc_Kiyafet(); }, true, true, 3, true, nullptr,
       true, false},
      {"cards over a page", [](P& p) { p.PageAc_Karts(); }, true, true, 3, true, nullptr, true,
       false},
      {"age", [](P& p) { p.PageAc_Gecis(); }, true, true, 3, false, &P::Gecis, true, true},
      {"age before the tutorial ends", [](P& p) { p.PageAc_Gecis(); }, true, false, 3, false,
       nullptr, false, false},
      {"age over a page", [](P& p) { p.PageAc_Gecis(); }, true, true, 3, true, nullptr, true, true},
      {"age 14", [](P& p) { p.PageAc_Gecis(); }, true, true, 14, false, &P::Guncellemeinfo, false,
       true},
      {"age 14 over a page", [](P& p) { p.PageAc_Gecis(); }, true, true, 14, true,
       &P::Guncellemeinfo, true, true},
      {"menu", [](P& p) { p.PageAc_Menu(); }, false, false, 1, false, &P::Menu, true, true},
      {"menu over a page", [](P& p) { p.PageAc_Menu(); }, false, false, 1, true, nullptr, true,
       true},
      {"events", [](P& p) { p.PageAc_Events(); }, false, false, 1, false, &P::EventsPage, true,
       true},
      {"promotion", [](P& p) { p.PageAc_Promo(); }, false, false, 1, false, &P::PromotionArea, true,
       true},
      {"shop", [](P& p) { p.PageAc_Purchase(); }, false, true, 1, false, &P::Shop, true, true},
      {"shop before the tutorial ends", [](P& p) { p.PageAc_Purchase(); }, false, false, 1, false,
       nullptr, false, false},
      {"shop over a page", [](P& p) { p.PageAc_Purchase(); }, false, true, 1, true, nullptr, true,
       true},
      {"shop from the pop-up", [](P& p) { p.PageAc_PurchaseKaynak(); }, false, false, 1, true,
       &P::Shop, true, true},
  };
  // The whole list is checked for each row, not just the expected page, so a handler that opens a
  // second one fails. With `shows` null no entry matches, and all of them must be hidden.
  const Page all[] = {&P::Kiyafet,    &P::Gecis,         &P::Menu,          &P::Shop,
                      &P::Operations, &P::Orders,        &P::Karts,         &P::ChestArea,
                      &P::EventsPage, &P::PromotionArea, &P::Guncellemeinfo};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag, the product list and the open pages outlast a handler, so each row needs a fresh
    // arrangement.
    Arrange(c.product, c.guideDone, c.age, c.pageOpen);
    c.handler(*pr);
    for (Page p : all)
      EXPECT_EQ(Shown(p), p == c.shows);
    EXPECT_EQ(GM::PageAcildi, c.flagAfter);
    EXPECT_EQ(Clicks(), c.click ? 1 : 0);
  }
}

TEST_F(PageReferencesTest, OpeningAPageHidesItsNewItemHint) {
  Arrange(true, true, 2, false);
  // Both hints are switched on, so that opening one page can be seen to leave the other page's
  // hint alone.
  pr->_ekipmaninfo->SetActive(true);
  pr->_kartinfo->SetActive(true);
  pr->PageAc_Kiyafet();
  EXPECT_FALSE(pr->_ekipmaninfo->activeSelf());
  EXPECT_TRUE(pr->_kartinfo->activeSelf());
  // Without this the flag set by the equipment page would make PageAc_Karts refuse, as the "cards
  // over a page" row of the table shows.
  Arrange(true, true, 2, false);
  pr->PageAc_Karts();
  EXPECT_FALSE(pr->_kartinfo->activeSelf());
}

TEST_F(PageReferencesTest, ResourcesShortPopUpKeepsTheFlagOfThePageUnderIt) {
  struct Case {
    const char* what;
    bool pageOpen;
  };
  for (Case c : {Case{"over a page", true}, Case{"alone", false}}) {
    SCOPED_TRACE(c.what);
    Arrange(false, true, 1, c.pageOpen);
    pr->KaynakAc();
    EXPECT_TRUE(pr->KaynakYok->activeSelf());
    EXPECT_EQ(GM::PageAcildi, c.pageOpen) << "the pop-up sets no flag of its own";
    EXPECT_EQ(Clicks(), 1);
    pr->KaynakKapat();
    EXPECT_FALSE(pr->KaynakYok->activeSelf());
    EXPECT_EQ(GM::PageAcildi, c.pageOpen);
    EXPECT_FALSE(pr->kaynakpage);
  }
}

TEST_F(PageReferencesTest, ClosingEveryPageLeavesShopAndPopUpsToTheirOwnClose) {
  Arrange(false, true, 1, false);
  for (Page p : {&PageReferences::Menu, &PageReferences::Kiyafet, &PageReferences::Operations,
                 &PageReferences::OperationsOBJ, &PageReferences::Shop, &PageReferences::EventsPage,
                 &PageReferences::KaynakYok})
    (pr->*p)->SetActive(true);
  // These values are put out of place on purpose: the checks below can pass only if the close
  // itself restores them.
  pr->TopOtherbtns->SetActive(false);
  pr->_topMiniBtnsCanvasExtra->set_enabled(false);
  pr->_MainCamera->cullingMask = 0;
  GM::PageAcildi = true;
  CameraHandler::lokasyonclicktimer = 5;
  pr->A_PageKapat();
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_EQ(CameraHandler::lokasyonclicktimer, 0);
  for (Page p : {&PageReferences::Menu, &PageReferences::Kiyafet, &PageReferences::Operations,
                 &PageReferences::OperationsOBJ})
    EXPECT_FALSE((pr->*p)->activeSelf());
  for (Page p : {&PageReferences::Shop, &PageReferences::EventsPage, &PageReferences::KaynakYok})
    EXPECT_TRUE((pr->*p)->activeSelf());
  EXPECT_TRUE(pr->TopOtherbtns->activeSelf());
  EXPECT_TRUE(pr->_topMiniBtnsCanvasExtra->enabled());
  EXPECT_EQ(pr->_MainCamera->cullingMask, pr->_MainCulling);
  auto starts = game.audio().starts();
  // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
  // played.
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.back().clip, "Music/close");
  EXPECT_EQ(starts.back().source, "SoundManager/efxSource");
}

TEST_F(PageReferencesTest, TheOperationAreaTurnsTheCameraAndComesBack) {
  Arrange(true, true, 2, false);
  engine::Camera& cam = *pr->_MainCamera;
  // Taken as a copy before the handler runs, so that the position after the way back can be
  // compared exactly.
  const engine::Vec3 shopPosition = cam.transform().position();
  pr->PageAc_Operations();
  EXPECT_TRUE(PageReferences::OperasyonBolgesindeyim);
  EXPECT_TRUE(pr->Operations->activeSelf());
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_FALSE(pr->_topMiniBtnsCanvasExtra->enabled());
  EXPECT_EQ(cam.cullingMask, pr->_OperasyonCulling);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 14);
  engine::Vec3 angles = cam.transform().localEulerAngles();
  EXPECT_NEAR(angles.x, 37, 1e-3);
  EXPECT_NEAR(angles.y, 28, 1e-3);

  // The bottom bar stays away while the camera is in the operation area, even with no page.
  game.Advance(0.3);
  EXPECT_FALSE(pr->_bottomcanvas->enabled());

  // Leaving must undo each part: the area flag, the page, the position, the zoom and the angles,
  // which go from 37 and 28 back to 47 and 35. The zoom is compared with the size kept in
  // CameraHandler.
  pr->OperasyonBolgesindenCik();
  EXPECT_FALSE(PageReferences::OperasyonBolgesindeyim);
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(pr->Operations->activeSelf());
  EXPECT_EQ(cam.transform().position(), shopPosition);
  EXPECT_FLOAT_EQ(cam.orthographicSize, CameraHandler::KayitliOrthoSize);
  angles = cam.transform().localEulerAngles();
  EXPECT_NEAR(angles.x, 47, 1e-3);
  EXPECT_NEAR(angles.y, 35, 1e-3);
  game.Advance(0.3);
  EXPECT_TRUE(pr->_bottomcanvas->enabled());
}

TEST_F(PageReferencesTest, CanvasCheckSwapsThePageCanvasAndTheBottomBar) {
  Arrange(false, true, 1, false);
  EXPECT_TRUE(pr->_bottomcanvas->enabled());
  EXPECT_FALSE(pr->_genelcanvas->enabled());
  pr->PageAc_Menu();
  PageReferences::tamsayfa = true;  // the menu stands in for a full-screen page
  // The full-page mark is set after the handler has returned, so only a later check can act on it;
  // 0.15 s gives that check time to run.
  game.Advance(0.15);
  EXPECT_TRUE(pr->_genelcanvas->enabled());
  EXPECT_FALSE(pr->_bottomcanvas->enabled());
  EXPECT_EQ(pr->_MainCamera->cullingMask, pr->_TamSayfaCulling);

  pr->A_PageKapat();
  game.Advance(0.15);
  EXPECT_FALSE(pr->_genelcanvas->enabled());
  EXPECT_TRUE(pr->_bottomcanvas->enabled());
  EXPECT_EQ(pr->_bottomanim->currentState(), "Base Layer.bottomcanvasgroup");
  // Nothing in the test lowers the mark, so the close or the check after it has to.
  EXPECT_FALSE(PageReferences::tamsayfa);
  EXPECT_EQ(pr->_MainCamera->cullingMask, pr->_MainCulling);
}

TEST_F(PageReferencesTest, ThePopUpTextsComeFromTheLanguageTable) {
  EXPECT_EQ(pr->_kaynaksubtitle->text, Lang::Get().kaynakyoktitle());
  EXPECT_EQ(pr->_kaynakbtnustu->text, Lang::Get().kaynakyokbtn());
  EXPECT_EQ(pr->_guncellemelazimtext[0]->text, Lang::Get().guncellemetitle());
  EXPECT_EQ(pr->_guncellemelazimtext[1]->text, Lang::Get().guncellemesubtitle());
  // Rules out an empty table entry, where the comparison above would hold between two empty texts.
  EXPECT_FALSE(pr->_kaynaksubtitle->text.empty());
}

// The same flow as a player's fingers: the menu from the top button, closed by its own button;
// while it is open the page covers the head-up display.
TEST_F(PageReferencesTest, ThePlayerOpensAndClosesTheMenu) {
  // The shop button at the end needs this, since the shop refuses to open before the tutorial is
  // done; the menu would open without it.
  GM::GuideDone = true;
  ASSERT_TRUE(game.Tap("TopButtons/MenuButton"));
  EXPECT_TRUE(pr->Menu->activeSelf());
  EXPECT_TRUE(GM::PageAcildi);
  game.Advance(0.15);
  // A covered button is the expected outcome here, so TryTap is used: it reports the failed
  // delivery and names the object in the way.
  auto covered = game.TryTap("TopButtons/ShopButton");
  EXPECT_FALSE(covered.delivered);
  EXPECT_NE(covered.message.find("\"Menu/Panel\""), std::string::npos) << covered.message;
  EXPECT_FALSE(pr->Shop->activeSelf());
  ASSERT_TRUE(game.Tap("Menu/CloseButton"));
  EXPECT_FALSE(pr->Menu->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
  game.Advance(0.15);
  EXPECT_TRUE(game.Tap("TopButtons/ShopButton"));
  EXPECT_TRUE(pr->Shop->activeSelf());
}

TEST_F(PageReferencesTest, BottomButtonsDoNothingBeforeTheFirstStation) {
  // The hints hide the bar of a shop without a station; the buttons hold back where it shows.
  engine::TheWorld().FindObjectOfType<GuideManager>()->bottomcanvas->SetActive(true);
  // The tap must be delivered for the test to mean anything: a button out of reach would leave the
  // page closed too.
  ASSERT_TRUE(game.Tap("BottomBar/EquipmentButton"));
  EXPECT_FALSE(pr->Kiyafet->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_EQ(Clicks(), 0);
  // The only change between the two taps, so the empty list is what held the first one back.
  MusteriHizmetleri::Urunler.emplace_back();
  ASSERT_TRUE(game.Tap("BottomBar/EquipmentButton"));
  EXPECT_TRUE(pr->Kiyafet->activeSelf());
  EXPECT_EQ(Clicks(), 1);
}

}  // namespace
