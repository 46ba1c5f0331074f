#include "progression/GuideManagerNew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "collection/ChestKart.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/BalikTut.h"
#include "progression/GuideEventButtons.h"
#include "tests/support/BareRuntime.h"
#include "tests/support/TempDir.h"

namespace {

using GM = GameManager;
using G = GuideManagerNew;
using K = GuideKind;
using H = GuideHand;

int Of(K kind) {
  return static_cast<int>(kind);
}

// The tutorial on a bare world: its speech box, continue buttons, hands, lockers, bottom-bar
// buttons and events button made by hand, in the first shop of a new game.
class GuideRig : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    auto events = std::make_unique<engine::RecordingAnalytics>();
    analytics = events.get();
    dir.emplace();
    runtime = MakeBareRuntime(dir->path(), std::move(events));
    GM::BulunduguBolum = 1;
    GM::Language = 0;
  }
  void TearDown() override {
    runtime.reset();
    dir.reset();
  }

  engine::World& world() { return runtime->world(); }
  engine::Object* Make(const char* name, engine::Object* parent = nullptr) {
    return world().CreateObject(name, parent);
  }

  // Builds the tutorial (its wake runs now) and lets its start routine run.
  G* Build() {
    engine::Object* o = Make("Guide");
    guide = o->AddComponent<G>();
    guide->_GuideYaziBolum = Make("Speech", o);
    guide->guidetext = guide->_GuideYaziBolum->AddComponent<engine::Label>();
    for (auto& b : guide->_guidePageButtons)
      b = Make("Continue", guide->_GuideYaziBolum.get());
    guide->_GuideYaziBolum->SetActive(false);
    for (auto& h : guide->hands) {
      h = Make("Hand", o);
      h->SetActive(false);
    }
    for (auto& l : guide->Lockers) {
      l = Make("Locker", o);
      l->SetActive(false);
    }
    for (auto& b : guide->bottombtns)
      b = Make("Bottom")->AddComponent<engine::Button>();
    engine::Object* events = Make("EventButton");
    guide->_eventbtn = events->AddComponent<engine::Button>();
    guide->_eventbtnkilit = Make("Lock", events);
    guide->_eventbtnkilit->SetActive(false);
    guide->_gunlukhediyebtn = Make("Gifts");
    guide->_eventsbtn = Make("Events");
    guide->_speedReklamiBtn = Make("Speed");
    guide->_speedReklamiBtn->SetActive(false);
    guide->_reklam2xhizshowhand = Make("AdvertHand");
    guide->_reklamilkguide = Make("AdvertGuide");
    guide->_reklamiciguidehand = Make("AdvertInnerHand");
    guide->_reklambolgenoadsalani = Make("NoAdsArea");
    guide->_noreklam = Make("NoAdvert")->AddComponent<engine::Button>();
    Run(G::kStartDelaySeconds + kFrame);
    return guide;
  }
  // A relay of `kind` on a button, as the scene places it.
  GuideEventButtons* Relay(K kind, bool hold = false) {
    engine::Object* o = Make("RelayButton");
    o->AddComponent<engine::Button>();
    auto* relay = o->AddComponent<GuideEventButtons>();
    relay->_guidemanager = guide;
    relay->_op.turu = Of(kind);
    relay->buttonUi = true;
    relay->BasiliTutupgBtn = hold;
    Run(kFrame);
    return relay;
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
      runtime->Frame(kFrame);
  }
  bool Shown(H hand) const { return guide->Hand(hand)->activeSelf(); }
  bool SpeechShown() const { return guide->_GuideYaziBolum->activeSelf(); }
  int ButtonShown() const {
    for (std::size_t i = 0; i < guide->_guidePageButtons.size(); ++i)
      if (guide->_guidePageButtons[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  // The tutorial at `step`, as its own steps leave it there.
  void At(int step) { guide->GuideNum = step; }

  std::optional<TempDir> dir;
  std::unique_ptr<engine::Runtime> runtime;
  engine::RecordingAnalytics* analytics = nullptr;
  G* guide = nullptr;
};

// Each relay kind at the step it expects moves the tutorial on; pressed at any other step it
// does nothing. The gated kinds have their conditions met here.
TEST_F(GuideRig, EachKindActsOnlyAtItsStep) {
  struct Case {
    K kind;
    int at, next;
  };
  const Case cases[] = {
      {K::GuideBolgeSatinAlindi_Done, 0, 1},
      {K::GuideBolgeUstuneTiklandi_Done, 1, 2},
      {K::EvolveYapildi_Done, 2, 3},
      {K::UpgradePageClose_Done, 3, 4},
      {K::OtoparkAracYazisiGoster, 4, 5},
      {K::OtoparkAlaniniGosterveTiklat, 5, 6},
      {K::OtoParkAlaniTiklandi, 6, 7},
      {K::OtoparkGelistirildi, 7, 8},
      {K::OtoparkKapatildi, 8, 9},
      {K::AracTakipYazisiKapatildi, 9, 10},
      {K::OrderGosterYazisiKapatildi, 10, 11},
      {K::OrderAlaniTiklandi, 11, 12},
      {K::OrderKabulEdildi, 12, 13},
      {K::OrderKapatildi, 13, 14},
      {K::GuideKamyonDoluncuYazisiKapatildi, 14, 15},
      {K::GorevlerTiklandi, 15, 16},
      {K::GorevlerTamamlandi, 16, 17},
      {K::GorevKapatildi, 17, 18},
      {K::ilkPartGuideTamamlandi, 18, 19},
      {K::AracKiralamaOncesiYaziKapandi, 19, 20},
      {K::AracKiralamaSatinAlindi, 20, 21},
      {K::AracKiralamaSonrasiYaziKapandi, 21, 22},
      {K::KasiyerCalisanKapatildi, 22, 23},
      {K::GorevAlaniYineAcildiBuyukGorev, 100, 101},
      {K::GorevAlaniYineKapandi, 102, 103},
      {K::ChestKartBtnTiklandi, 103, 104},
      {K::ChestKartAcildi, 104, 105},
      {K::ChestKartKapatildi, 105, 106},
      {K::KartlarAlaniAcildi, 106, 107},
      {K::BirinciKartTiklandi, 107, 108},
      {K::BirinciKartGelistirildi, 108, 109},
      {K::KartAlaniGeriGidildi, 109, 110},
      {K::KartAlaniKapatildi, 110, 111},
      {K::OperasyonAcildi, 111, 112},
      {K::KartPlusTiklandi, 112, 113},
      {K::KartSecildiKoyuldu, 113, 115},
      {K::LootYapildi, 115, 116},
      {K::OperasyonGitTiklandi, 116, 117},
      {K::OperasyonTamamveSayfaKapatildi, 117, 118},
  };
  Build();
  GM::ParkYeriSayisi = 3;
  engine::Object* rental = Make("Rental");
  rental->SetActive(false);
  MusteriHizmetleri::KiralikAraclar = {rental->AddComponent<Eklenti>()};
  BalikTut::GuideicinLootTamam = true;
  engine::SaveFile().Set("SimdiyeKadarTutulanBalik", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(Of(c.kind));
    GuideEventButtons* relay = Relay(c.kind);
    At(c.at + 1);
    relay->islem();
    EXPECT_EQ(guide->GuideNum, c.at + 1) << "out of turn";
    At(c.at);
    relay->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(guide->GuideNum, c.next);
  }
}

// Welcome text at the start; only the welcome's kind acts at step 0 and no other step, and a
// kind outside the list does nothing.
TEST_F(GuideRig, WelcomeAndUnknownKinds) {
  Build();
  EXPECT_TRUE(SpeechShown());
  EXPECT_EQ(guide->guidetext->text, Lang::Get().guidetext0());
  EXPECT_EQ(ButtonShown(), 0);
  At(5);
  guide->Step(Of(K::GuideWelcome_Done));
  EXPECT_TRUE(SpeechShown()) << "the welcome acts only at step 0";
  At(0);
  guide->Step(Of(K::GuideWelcome_Done));
  EXPECT_FALSE(SpeechShown());
  EXPECT_TRUE(Shown(H::_GuideHandilkUrunSatinAlindi));
  EXPECT_TRUE(CameraHandler::OzgurceGezemez);
  for (int kind : {-1, kGuideKindCount, Of(K::KartSecimAlaniKapandi)}) {
    At(0);
    guide->Step(kind);
    EXPECT_EQ(guide->GuideNum, 0);
    EXPECT_FALSE(SpeechShown());
  }
}

// The start: a new game begins the tutorial; the tutorial done in the save without its big
// reward resumes at the mission reward; the big reward taken, a card owned or a later age skip
// it.
TEST_F(GuideRig, StartMatrix) {
  struct Case {
    const char* name;
    bool guideDone;
    int age;
    bool rewardKey;
    bool begins;
    int step;
    bool live;
  };
  const Case cases[] = {
      {"new game", false, 1, false, true, 0, true},
      {"restart after step 1", true, 1, false, false, 100, true},
      {"big reward taken", true, 1, true, false, 0, false},
      {"second age", true, 2, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    G::ResetStatics();
    GM::GuideDone = c.guideDone;
    GM::BulunduguBolum = c.age;
    if (c.rewardKey) engine::SaveFile().Set("ilkgorevodulbuyuk", 1);
    Build();
    EXPECT_EQ(G::butonkontrol, c.live);
    EXPECT_EQ(guide->GuideNum, c.step);
    EXPECT_EQ(SpeechShown() && guide->gameObject()->activeSelf(), c.begins);
    EXPECT_EQ(G::OnGosterimUrunleriGosterme, c.begins);
    EXPECT_EQ(guide->gameObject()->activeSelf(), c.live);
    EXPECT_EQ(guide->_gunlukhediyebtn->activeSelf(), !c.begins);
    EXPECT_EQ(guide->bottombtns[0]->interactable, !c.begins);
    EXPECT_EQ(guide->_eventbtnkilit->activeSelf(), c.begins);
    const bool began = std::any_of(analytics->events.begin(), analytics->events.end(),
                                   [](const auto& e) { return e.name == "tutorial_begin"; });
    EXPECT_EQ(began, c.begins);
  }
}

// Step 1 saves the tutorial as done while the flag in memory stays off.
TEST_F(GuideRig, FirstStationSavesGuideDoneOnly) {
  Build();
  guide->Step(Of(K::GuideWelcome_Done));
  guide->Step(Of(K::GuideBolgeSatinAlindi_Done));
  EXPECT_TRUE(engine::SaveFile().Load("GuideDone", false));
  EXPECT_FALSE(GM::GuideDone);
  EXPECT_TRUE(Shown(H::_GuideHandBolgeTiklat));
  EXPECT_FALSE(Shown(H::_GuideHandilkUrunSatinAlindi));
  EXPECT_TRUE(guide->Lockers[1]->activeSelf());
}

// Kind 8 waits for a third parking place. On the hold-to-upgrade button the step is tried when
// the finger lifts and again with the click that follows (a short tap buys with that click), so
// the tap that buys the third place moves on; a press still held moves nothing.
TEST_F(GuideRig, ParkingUpgradeWaitsForThirdPlace) {
  Build();
  GuideEventButtons* relay = Relay(K::OtoparkGelistirildi, /*hold=*/true);
  engine::Button* button = relay->GetComponent<engine::Button>();
  At(7);
  GM::ParkYeriSayisi = 2;
  button->onPointerDown.Invoke();
  button->onPointerUp.Invoke();
  button->onClick.Invoke();
  EXPECT_EQ(guide->GuideNum, 7) << "two places";
  button->onPointerDown.Invoke();
  GM::ParkYeriSayisi = 3;
  EXPECT_EQ(guide->GuideNum, 7) << "still held";
  button->onPointerUp.Invoke();
  EXPECT_EQ(guide->GuideNum, 8) << "let go after the hold bought the third place";
  At(7);
  GM::ParkYeriSayisi = 2;
  button->onPointerUp.Invoke();
  EXPECT_EQ(guide->GuideNum, 7);
  GM::ParkYeriSayisi = 3;  // the tap's click buys the place
  button->onClick.Invoke();
  EXPECT_EQ(guide->GuideNum, 8) << "the tap that bought the third place";
}

// The mission watch ends with the reward text once the shop has grown, or at once with the big
// reward when a card chest of the first kind is held.
TEST_F(GuideRig, MissionWatchEndings) {
  Build();
  At(22);
  guide->Step(Of(K::ikinciGuideTamamlandi));
  ASSERT_TRUE(guide->gorevlerdenhaberbekliyorum);
  Run(G::kMissionWatchSeconds + 1);
  EXPECT_TRUE(guide->gorevlerdenhaberbekliyorum) << "the shop has not grown yet";

  GM::KartChest[0] = 1;
  const int mcoin = GM::Mcoin;
  Run(G::kMissionWatchSeconds + 1);
  EXPECT_EQ(guide->GuideNum, 102);
  EXPECT_TRUE(GM::GuideDone);
  EXPECT_EQ(GM::Mcoin, mcoin + 15);
  EXPECT_EQ(engine::SaveFile().Load("Mcoin", 0), mcoin + 15);
  EXPECT_EQ(engine::SaveFile().Load("ilkgorevodulbuyuk", 0), 1);
  EXPECT_FALSE(guide->gorevlerdenhaberbekliyorum);
  ASSERT_FALSE(analytics->events.empty());
  EXPECT_EQ(analytics->events.back().name, "tutorial_complete");
  EXPECT_EQ(analytics->events.back().value, 1);
}

TEST_F(GuideRig, MissionWatchShowsRewardTextWhenNoPageIsOpen) {
  Build();
  At(22);
  guide->Step(Of(K::ikinciGuideTamamlandi));
  GM::YapilanToplamSatis = 5;
  GM::CalisanManagerSayisi = 2;
  GM::ParkYeriSayisi = 6;
  // Stations stand switched off: only their level is read.
  engine::Object* station = Make("Station");
  station->SetActive(false);
  auto* first = station->AddComponent<Eklenti>();
  first->upgradeSayisi = 7;
  MusteriHizmetleri::Urunler = {first};
  GM::PageAcildi = true;
  Run(G::kMissionWatchSeconds + 1);
  EXPECT_FALSE(guide->gorevlerdenhaberbekliyorum);
  EXPECT_FALSE(SpeechShown()) << "waits for the open page";
  GM::PageAcildi = false;
  Run(kFrame);
  EXPECT_TRUE(SpeechShown());
  EXPECT_EQ(guide->guidetext->text, Lang::Get().guidetext2());
  EXPECT_EQ(ButtonShown(), 10);
  guide->GorevTamamlanmisYazisiKapat();
  EXPECT_EQ(guide->GuideNum, 100);
  EXPECT_TRUE(Shown(H::_GuideHandTopGorevler));
}

// The big reward's kind acts at any step while the big reward is open, which holds from the
// tutorial's start: pressed in the shop part it completes the tutorial at once, and only once.
TEST_F(GuideRig, BigRewardAtAnyStepWhileOpen) {
  Build();
  At(5);
  guide->Step(Of(K::BuyukGorevlertamamlandi));
  EXPECT_EQ(guide->GuideNum, 102);
  EXPECT_TRUE(GM::GuideDone);
  const int mcoin = GM::Mcoin;
  At(5);
  guide->Step(Of(K::BuyukGorevlertamamlandi));
  EXPECT_EQ(guide->GuideNum, 5);
  EXPECT_EQ(GM::Mcoin, mcoin);
}

// Kind 42 needs a won operation in the save; then the tutorial's last text shows.
TEST_F(GuideRig, BattleCloseNeedsAWonOperation) {
  Build();
  At(117);
  engine::SaveFile().Set("SimdiyeKadarTutulanBalik", 1);
  guide->Step(Of(K::OperasyonTamamveSayfaKapatildi));
  EXPECT_EQ(guide->GuideNum, 117);
  engine::SaveFile().Set("SimdiyeKadarTutulanBalik", 2);
  guide->Step(Of(K::OperasyonTamamveSayfaKapatildi));
  EXPECT_EQ(guide->GuideNum, 118);
  EXPECT_EQ(guide->guidetext->text, Lang::Get().guidetext11());
  EXPECT_EQ(ButtonShown(), 11);
  EXPECT_FALSE(G::OnGosterimUrunleriGosterme);
  EXPECT_EQ(analytics->events.back().value, 2);
  guide->Step(Of(K::OperasyonSonrasiYaziKapandi));
  EXPECT_FALSE(G::butonkontrol);
  EXPECT_FALSE(guide->gameObject()->activeSelf());
}

// The advert lesson grants its coupon once, and ends with the advert's reward.
TEST_F(GuideRig, AdvertLessonCouponOnce) {
  Build();
  const int coupons = GM::ReklamKuponu;
  guide->Step(Of(K::ilkReklamtiklandi));
  guide->Step(Of(K::ilkReklamtiklandi));
  EXPECT_EQ(GM::ReklamKuponu, coupons + 1);
  EXPECT_EQ(engine::SaveFile().Load("ReklamKuponu", 0), coupons + 1);
  EXPECT_FALSE(guide->_noreklam->interactable);
  EXPECT_TRUE(guide->_reklamilkguide->activeSelf());
  guide->ilkReklamAlaniTiklandi();
  EXPECT_TRUE(guide->_reklamiciguidehand->activeSelf());
  guide->Step(Of(K::ilk2xreklamialindi));
  EXPECT_FALSE(guide->ilkreklamfree);
  EXPECT_TRUE(guide->_noreklam->interactable);
  EXPECT_FALSE(guide->_reklamiciguidehand->activeSelf());
}

// After the first part, the rental lesson shows once the money passes 7500, unless a rental
// station already exists: then it is only marked as offered and the shop part stays at 19.
TEST_F(GuideRig, RentalLesson) {
  for (bool rentalOwned : {false, true}) {
    SCOPED_TRACE(rentalOwned);
    TearDown();
    SetUp();
    G::ResetStatics();
    MusteriHizmetleri::KiralikAraclar.clear();
    Build();
    At(18);
    guide->Step(Of(K::ilkPartGuideTamamlandi));
    engine::Object* rental = Make("Rental");
    rental->SetActive(false);
    if (rentalOwned) MusteriHizmetleri::KiralikAraclar = {rental->AddComponent<Eklenti>()};
    GM::Para = 7000;
    Run(kFrame);
    EXPECT_FALSE(guide->ikincipartigosterdi);
    GM::Para = 8000;
    Run(kFrame);
    EXPECT_TRUE(guide->ikincipartigosterdi);
    EXPECT_EQ(SpeechShown(), !rentalOwned);
    if (!rentalOwned) {
      EXPECT_EQ(guide->guidetext->text, Lang::Get().guidetext1());
      EXPECT_EQ(ButtonShown(), 7);
    }
    EXPECT_EQ(guide->GuideNum, 19);
    MusteriHizmetleri::KiralikAraclar.clear();
  }
  // The build page's button is every station's: its relay moves on only once a rental stands.
  At(20);
  GuideEventButtons* build = Relay(K::AracKiralamaSatinAlindi);
  build->islem();
  EXPECT_EQ(guide->GuideNum, 20) << "another station built";
  engine::Object* rental = Make("Rental");
  rental->SetActive(false);
  MusteriHizmetleri::KiralikAraclar = {rental->AddComponent<Eklenti>()};
  build->islem();
  EXPECT_EQ(guide->GuideNum, 21);
  MusteriHizmetleri::KiralikAraclar.clear();
}

// A relay outside the first shop, or once the tutorial's relays are off, does nothing.
TEST_F(GuideRig, RelaysOffOutsideTheTutorial) {
  Build();
  G::butonkontrol = false;
  GuideEventButtons* relay = Relay(K::GuideBolgeSatinAlindi_Done);
  EXPECT_FALSE(relay->enabled());
  relay->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(guide->GuideNum, 0);
}

}  // namespace
