/*
 * Runs the first shop's tutorial as a state machine driven by a table. A press arrives at Step
 * with its kind; the matching row says which GuideNum it needs, and Apply moves the number, swaps
 * the pointing hands and speech, and runs the row's effect. Awake decides whether the press relays
 * stay alive, and after a delay Begin starts the tutorial, waits at the mission reward or switches
 * everything off. Update covers what no press reports: the camera following a target, the rental
 * lesson and the watch for the big mission reward. The static butonkontrol is shared with the
 * relays, which stop when it is false.
 */
#include "progression/GuideManagerNew.h"

#include <span>

#include "collection/ChestKart.h"
#include "collection/kartlar.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/OpenPageButton.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "monetization/ReklamSlider.h"
#include "operations/BalikTut.h"
#include "progression/GorevlerUi.h"

using engine::SaveFile;
using GM = GameManager;
using H = GuideHand;
using K = GuideKind;

namespace {
bool AgeOne() {
  return GM::BulunduguBolum == 1;
}
// One active card is taken as a sign that the card part is no longer needed; WakeRelays and Begin
// both treat such a save as past the tutorial.
bool OwnsCard() {
  return !kartlar::AktifKartlar.empty();
}
}  // namespace

// One step: the step it expects (kAnyStep: any), the step it moves to (kAnyStep: unchanged), the
// hand it hides and the hand it shows, the speech it shows (with its continue button) or hides,
// and the effects beyond those.
struct GuideManagerNew::Row {
  GuideKind kind;
  int at = kAnyStep;
  int next = kAnyStep;
  std::optional<GuideHand> hide{};
  std::optional<GuideHand> show{};
  std::optional<LangText> text{};
  // Index into _guidePageButtons, used only together with text; -1 matches no button, so the
  // speech would show without one.
  int button = -1;
  bool hideSpeech = false;
  // Runs after the step number, hands and speech have changed, so it sees the new GuideNum and can
  // override what the row did to the scene.
  void (GuideManagerNew::*effect)() = nullptr;
  // Asked before anything changes. A refused press leaves the step where it is, and the same press
  // can succeed later.
  bool (*gate)(const GuideManagerNew&) = nullptr;
};

namespace {
using G = GuideManagerNew;
using L = LangText;
constexpr int kAny = G::kAnyStep;

// Needs at least three places: with two, the press is ignored and the tutorial stays at step 7
// with its hand still showing.
bool ThirdParkingPlace(const G&) {
  return GM::ParkYeriSayisi > 2;
}
bool ItemKept(const G&) {
  return BalikTut::GuideicinLootTamam;
}
// The rental lesson's build: the button is the one every station's build page shares.
bool RentalStands(const G&) {
  return !MusteriHizmetleri::KiralikAraclar.empty();
}
// The saved counter must have reached 2; at 0 or 1, closing the page leaves the tutorial at step
// 117.
bool BattleWon(const G&) {
  return save_reads::Count("SimdiyeKadarTutulanBalik", 0) > 1;
}
}  // namespace

// The step table. Kind 39 (KartSecimAlaniKapandi) has no row: it does nothing.
std::span<const GuideManagerNew::Row> GuideManagerNew::Rows() {
  // Rows are found by kind, so their order is only for reading, but a second row of the same kind
  // would not be reached. Steps 0 to 23 are the shop part and 100 to 118 the reward, card and
  // operation part; 113 goes straight to 115. A row without .at accepts its press at any step, so
  // only its gate, if it has one, holds it back. The designated initialisers must follow the order
  // in which Row declares its fields.
  static const Row kRows[] = {
      {.kind = K::GuideWelcome_Done,
       .at = 0,
       .next = 0,
       .show = H::_GuideHandilkUrunSatinAlindi,
       .hideSpeech = true,
       .effect = &G::Welcome},
      {.kind = K::GuideBolgeSatinAlindi_Done,
       .at = 0,
       .next = 1,
       .hide = H::_GuideHandilkUrunSatinAlindi,
       .show = H::_GuideHandBolgeTiklat,
       .effect = &G::StationBought},
      {.kind = K::GuideBolgeUstuneTiklandi_Done,
       .at = 1,
       .next = 2,
       .hide = H::_GuideHandBolgeTiklat,
       .show = H::_GuideHandBolgeUpgradeveEvolve},
      {.kind = K::EvolveYapildi_Done,
       .at = 2,
       .next = 3,
       .hide = H::_GuideHandBolgeUpgradeveEvolve,
       .show = H::_GuideHandBolgePageKapat,
       .effect = &G::StationUpgraded},
      {.kind = K::UpgradePageClose_Done,
       .at = 3,
       .next = 4,
       .hide = H::_GuideHandBolgePageKapat,
       .text = L::guidetext3,
       .button = 1},
      {.kind = K::OtoparkAracYazisiGoster,
       .at = 4,
       .next = 5,
       .text = L::guidetext4,
       .button = 2,
       .effect = &G::ParkingShown},
      {.kind = K::OtoparkAlaniniGosterveTiklat,
       .at = 5,
       .next = 6,
       .show = H::_GuideHandOtoparkTiklat,
       .hideSpeech = true},
      {.kind = K::OtoParkAlaniTiklandi,
       .at = 6,
       .next = 7,
       .hide = H::_GuideHandOtoparkTiklat,
       .show = H::_GuideHandOtoparkGelistir,
       .effect = &G::ParkingTapped},
      {.kind = K::OtoparkGelistirildi,
       .at = 7,
       .next = 8,
       .hide = H::_GuideHandOtoparkGelistir,
       .show = H::_GuideHandOtoparkKapat,
       .gate = &ThirdParkingPlace},
      {.kind = K::OtoparkKapatildi,
       .at = 8,
       .next = 9,
       .hide = H::_GuideHandOtoparkKapat,
       .text = L::guidetext5,
       .button = 3,
       .effect = &G::ParkingClosed},
      {.kind = K::AracTakipYazisiKapatildi,
       .at = 9,
       .next = 10,
       .text = L::guidetext6,
       .button = 4,
       .effect = &G::FollowStopped},
      {.kind = K::OrderGosterYazisiKapatildi,
       .at = 10,
       .next = 11,
       .show = H::_GuideHandTekliflerAlanTiklat,
       .hideSpeech = true,
       .effect = &G::CameraFixer},
      {.kind = K::OrderAlaniTiklandi,
       .at = 11,
       .next = 12,
       .hide = H::_GuideHandTekliflerAlanTiklat,
       .show = H::_GuideHandOrderKabulEt,
       .effect = &G::OrderAreaTapped},
      {.kind = K::OrderKabulEdildi,
       .at = 12,
       .next = 13,
       .hide = H::_GuideHandOrderKabulEt,
       .show = H::_GuideHandOrderKapat},
      {.kind = K::OrderKapatildi,
       .at = 13,
       .next = 14,
       .hide = H::_GuideHandOrderKapat,
       .text = L::guidetext7,
       .button = 5,
       .effect = &G::OrdersClosed},
      {.kind = K::GuideKamyonDoluncuYazisiKapatildi,
       .at = 14,
       .next = 15,
       .show = H::_GuideHandTopGorevler,
       .hideSpeech = true,
       .effect = &G::TruckTextClosed},
      {.kind = K::GorevlerTiklandi,
       .at = 15,
       .next = 16,
       .hide = H::_GuideHandTopGorevler,
       .show = H::_GuideHandGorevTamamla,
       .effect = &G::FollowingStops},
      {.kind = K::GorevlerTamamlandi,
       .at = 16,
       .next = 17,
       .hide = H::_GuideHandGorevTamamla,
       .show = H::_GuideHandGorevKapat},
      {.kind = K::GorevKapatildi,
       .at = 17,
       .next = 18,
       .hide = H::_GuideHandGorevKapat,
       .text = L::guidetext8,
       .button = 6,
       .effect = &G::MissionsClosed},
      {.kind = K::ilkPartGuideTamamlandi,
       .at = 18,
       .next = 19,
       .hideSpeech = true,
       .effect = &G::FirstPartDone},
      {.kind = K::AracKiralamaOncesiYaziKapandi, .at = 19, .next = 20, .hideSpeech = true},
      {.kind = K::AracKiralamaSatinAlindi,
       .at = 20,
       .next = 21,
       .text = L::guidetext9,
       .button = 8,
       .gate = &RentalStands},
      {.kind = K::AracKiralamaSonrasiYaziKapandi,
       .at = 21,
       .next = 22,
       .hideSpeech = true,
       .effect = &G::ikinciGuideTamamlandi},
      {.kind = K::KasiyerCalisanKapatildi,
       .at = 22,
       .next = 23,
       .hide = H::_GuideHandKasiyerGoster,
       .effect = &G::ikinciGuideTamamlandi},
      {.kind = K::ikinciGuideTamamlandi, .effect = &G::ikinciGuideTamamlandi},
      {.kind = K::GorevAlaniYineAcildiBuyukGorev,
       .at = 100,
       .next = 101,
       .hide = H::_GuideHandTopGorevler,
       .show = H::_GuideHandGorevOdulleriAl},
      {.kind = K::BuyukGorevlertamamlandi,
       .next = 102,
       .hide = H::_GuideHandGorevOdulleriAl,
       .show = H::_GuideHandGorevKapat,
       .effect = &G::BigRewardTaken,
       .gate = [](const G& g) { return g.ilkgorevodulubuyuk; }},
      {.kind = K::GorevAlaniYineKapandi,
       .at = 102,
       .next = 103,
       .hide = H::_GuideHandGorevKapat,
       .show = H::_GuideHandKartChestUstu},
      {.kind = K::ChestKartBtnTiklandi,
       .at = 103,
       .next = 104,
       .hide = H::_GuideHandKartChestUstu,
       .effect = &G::ChestPressed},
      {.kind = K::ChestKartAcildi,
       .at = 104,
       .next = 105,
       .hide = H::_GuideHandKartChestUstu,
       .show = H::_GuideHandChestKartCloseBtn},
      {.kind = K::ChestKartKapatildi,
       .at = 105,
       .next = 106,
       .hide = H::_GuideHandChestKartCloseBtn,
       .show = H::_GuideHandKartlarBottomBtn,
       .effect = &G::CardLessonOff},
      {.kind = K::KartlarAlaniAcildi,
       .at = 106,
       .next = 107,
       .hide = H::_GuideHandKartlarBottomBtn,
       .show = H::_GuideHandBirinciKartTiklat,
       .effect = &G::CardLessonOff},
      {.kind = K::BirinciKartTiklandi,
       .at = 107,
       .next = 108,
       .hide = H::_GuideHandBirinciKartTiklat,
       .show = H::_GuideHandBirinciKartKur},
      {.kind = K::BirinciKartGelistirildi,
       .at = 108,
       .next = 109,
       .hide = H::_GuideHandBirinciKartKur,
       .show = H::_GuideHandBirinciKartGeriGelistir},
      {.kind = K::KartAlaniGeriGidildi,
       .at = 109,
       .next = 110,
       .hide = H::_GuideHandBirinciKartGeriGelistir,
       .show = H::_GuideHandBirinciKartAlaniKapat},
      {.kind = K::KartAlaniKapatildi,
       .at = 110,
       .next = 111,
       .hide = H::_GuideHandBirinciKartAlaniKapat,
       .show = H::_GuideHandOperasyonTiklat},
      {.kind = K::OperasyonAcildi,
       .at = 111,
       .next = 112,
       .hide = H::_GuideHandOperasyonTiklat,
       .show = H::_GuideHandOperasyonaKartPlusTikla},
      {.kind = K::KartPlusTiklandi,
       .at = 112,
       .next = 113,
       .hide = H::_GuideHandOperasyonaKartPlusTikla,
       .show = H::_GuideHandOperasyonaKartSec},
      {.kind = K::KartSecildiKoyuldu,
       .at = 113,
       .next = 115,
       .hide = H::_GuideHandOperasyonaKartSec,
       .show = H::_GuideHandOperasyonLootTiklat,
       .effect = &G::CardSeated},
      {.kind = K::LootYapildi,
       .at = 115,
       .next = 116,
       .hide = H::_GuideHandOperasyonLootTiklat,
       .show = H::_GuideHandOperasyonOperasyonaGit,
       .gate = &ItemKept},
      {.kind = K::OperasyonGitTiklandi,
       .at = 116,
       .next = 117,
       .hide = H::_GuideHandOperasyonOperasyonaGit,
       .effect = &G::BattleStarted},
      {.kind = K::OperasyonTamamveSayfaKapatildi,
       .at = 117,
       .next = 118,
       .text = L::guidetext11,
       .button = 11,
       .effect = &G::CommanderPartDone,
       .gate = &BattleWon},
      {.kind = K::OperasyonSonrasiYaziKapandi, .hideSpeech = true, .effect = &G::TutorialEnded},
      {.kind = K::ilkReklamtiklandi,
       .effect = &G::AdvertOfferPressed,
       .gate = [](const G& g) { return g.ilkreklamfree && !g.kuponverildi_; }},
      {.kind = K::ilk2xreklamialindi,
       .effect = &G::AdvertRewardTaken,
       .gate = [](const G& g) { return g.ilkreklamfree; }},
  };
  return kRows;
}

// The kind comes as a plain int from the relays' scene data, so a number without a row is an
// ordinary case and gives null.
const GuideManagerNew::Row* GuideManagerNew::FindRow(int kind) {
  for (const Row& row : Rows())
    if (static_cast<int>(row.kind) == kind) return &row;
  return nullptr;
}

// Presses out of turn are dropped without a trace: EvolveYapildi_Done does nothing at step 1,
// moves to 3 at step 2, and does nothing again if repeated. This lets relays sit on buttons that
// stay in normal use.
void GuideManagerNew::Step(int kind) {
  const Row* row = FindRow(kind);
  if (!row) return;
  if (row->at != kAnyStep && GuideNum != row->at) return;
  if (row->gate && !row->gate(*this)) return;
  Apply(*row);
}

void GuideManagerNew::Apply(const Row& row) {
  // The number changes before the effect is called, so a press that an effect might cause is
  // judged against the new step.
  if (row.next != kAnyStep) GuideNum = row.next;
  if (row.hide) ShowHand(*row.hide, false);
  if (row.show) ShowHand(*row.show, true);
  if (row.hideSpeech) HideSpeech();
  if (row.text) Speech(row.text, row.button);
  if (row.effect) (this->*row.effect)();
}

// Foretells the decision Begin takes after its delay. The conditions here and there have to be
// changed together, or the relays would be off in a tutorial that goes on to start.
bool GuideManagerNew::WakeRelays() {
  if (!GM::GuideDone && AgeOne()) return true;
  if (GM::BulunduguBolum >= 2 || SaveFile().Exists("ilkgorevodulbuyuk")) return false;
  return !OwnsCard();
}

void GuideManagerNew::Awake() {
  // Has to happen this early: a relay reads the flag in its own Start and disables itself when it
  // is false, and Begin sets it only after the delay, too late for such a relay.
  butonkontrol = WakeRelays();
}

void GuideManagerNew::Start() {
  StartCoroutine(Begin());
}

engine::Routine GuideManagerNew::Begin() {
  co_await engine::WaitSeconds(kStartDelaySeconds);
  // GuideDone in memory is false here only if no station was bought in an earlier session, since
  // buying the first one saves it as true. An unfinished tutorial outside the first shop falls
  // through to Skip.
  if (!GM::GuideDone && AgeOne()) {
    BeginTutorial();
    co_return;
  }
  Show(_gunlukhediyebtn, true);
  Show(_eventsbtn, true);
  // Any one of these ends the tutorial for good: a later shop, the big reward already taken, or a
  // card owned.
  if (GM::BulunduguBolum >= 2 || SaveFile().Exists("ilkgorevodulbuyuk") || OwnsCard()) {
    Skip();
    co_return;
  }
  // A restart after the first station was bought: the tutorial waits for the big mission reward.
  butonkontrol = true;
  // Opens the gate of the big reward's row; 100 is the step at which opening the missions page is
  // accepted.
  ilkgorevodulubuyuk = true;
  GuideNum = 100;
}

// Clears the flag as well as hiding the object, because a relay tests both before it passes on a
// press.
void GuideManagerNew::Skip() {
  butonkontrol = false;
  reklamlarigosterme = false;
  gameObject()->SetActive(false);
}

void GuideManagerNew::BeginTutorial() {
  OnGosterimUrunleriGosterme = true;
  reklamlarigosterme = true;
  butonkontrol = true;
  // While this is true the advert rows can pass their gates and Update holds the advert slider at
  // zero; AdvertRewardTaken clears it.
  ilkreklamfree = true;
  ilkgorevodulubuyuk = true;
  Speech(LangText::guidetext0, 0);
  TutorialCamera(true);
  // These come back in stages: 2 in OrdersClosed, 1 in MissionsClosed and the rest in
  // BigRewardTaken. A button added to the range needs a place where it is made usable again.
  for (int i = 0; i < 5; ++i)
    BottomButton(i, false);
  for (const auto* o : {&_bonusesicon, &_domuzbtn, &_gunlukhediyebtn, &_eventsbtn, &_poligonBtn,
                        &_vippackofferbtn, &_Yenigorevbtn, &_x2kazancbtn})
    Show(*o, false);
  // Stations and cashier stay locked until MissionsClosed, so that the taps the steps wait for are
  // not mixed with others.
  LockStations(true);
  LockCashier(true);
  EventsButtonUsable(false);
  Show(_reklam2xhizshowhand, true);
  if (_reklamtext) _reklamtext->text = Lang::Get().reklamguide();
  Analytics(kBeginEvent, 1);
}

void GuideManagerNew::Update() {
  // Repeated every frame so that whatever else moves the slider has no lasting effect before the
  // first reward is taken.
  if (ilkreklamfree && _reklamslider2x && _reklamslider2x->_slider)
    _reklamslider2x->_slider->set_value(0);
  // The position is read anew each frame, so a moving reference is followed. The later line wins
  // if both flags are set.
  if (aractakip) CameraTo(2);
  if (calisanordertakip) CameraTo(4);
  if (ilkpartitamamlandi && !ikincipartigosterdi) RentalLesson();
  if (gorevlerdenhaberbekliyorum) MissionWatch();
  // The notice waits for any open page to close. The flag is cleared once it is shown, otherwise
  // the speech would start again every frame.
  if (gorevodulhazir && !GM::PageAcildi) {
    Speech(LangText::guidetext2, 10);
    TutorialCamera(true);
    gorevodulhazir = false;
  }
}

// Follows the end of the first part, which leaves the tutorial at step 19; closing this speech is
// meant for that step's row. The money must exceed kRentalLessonMoney, and an equal sum still
// waits.
void GuideManagerNew::RentalLesson() {
  if (GM::Para <= kRentalLessonMoney || GM::PageAcildi) return;
  // Set before the rental check, so the lesson is considered once only, whether or not it is
  // shown.
  ikincipartigosterdi = true;
  // A rental station bought before the money got here leaves the lesson unshown; the shop part
  // then waits at its step until it is ended another way.
  if (!MusteriHizmetleri::KiralikAraclar.empty()) return;
  TutorialCamera(true);
  CameraTo(6);
  Speech(LangText::guidetext1, 7);
}

// Looks for the big reward in two ways: the missions' goals are met and it can be claimed, or a
// card chest is there because it has been claimed. Either result ends the watch.
void GuideManagerNew::MissionWatch() {
  timergorevlerdenhaber += engine::Time::deltaTime();
  if (timergorevlerdenhaber <= kMissionWatchSeconds) return;
  timergorevlerdenhaber = 0;
  // The badge is refreshed at the same slow pace, as the check walks through the board's rows.
  if (_gorevUi) _gorevUi->CheckDataofQuestsForShine();
  const auto& stations = MusteriHizmetleri::Urunler;
  // Level 7 or more. Together with the next test this asks for 5 sales, 2 managers and 6 parking
  // places. An empty list or an empty first handle counts as not grown.
  const bool firstStationGrown = !stations.empty() && stations[0] && stations[0]->upgradeSayisi > 6;
  if (GM::YapilanToplamSatis > 4 && GM::CalisanManagerSayisi > 1 && GM::ParkYeriSayisi > 5 &&
      firstStationGrown) {
    gorevodulhazir = true;
    ilkgorevodulubuyuk = true;
    gorevlerdenhaberbekliyorum = false;
  }
  if (GM::KartChest[0] > 0) {
    // Must be true before Step is called, since the row's gate reads it. If the goals above were
    // met in the same pass, BigRewardTaken clears gorevodulhazir again and the notice is not
    // shown.
    ilkgorevodulubuyuk = true;
    Step(static_cast<int>(GuideKind::BuyukGorevlertamamlandi));
    gorevlerdenhaberbekliyorum = false;
  }
}

// Closes the notice that Update shows for a ready reward. It sets the step directly, without a
// row, so it leads into the reward part from whatever step the shop part had reached.
void GuideManagerNew::GorevTamamlanmisYazisiKapat() {
  ShowHand(H::_GuideHandTopGorevler, true);
  TutorialCamera(false);
  HideSpeech();
  GuideNum = 100;
}

// Moves the hint from the offer to the hand inside it; after the first advert reward has been
// taken it does nothing.
void GuideManagerNew::ilkReklamAlaniTiklandi() {
  if (!ilkreklamfree) return;
  Show(_reklamilkguide, false);
  Show(_reklamiciguidehand, true);
}

void GuideManagerNew::CameraFixer() {
  CameraHandler::lokasyonclicktimer = 0;
}

// --- The effects of the steps ---

void GuideManagerNew::Welcome() {
  TutorialCamera(true);
  CameraTo(0);
  CameraFixer();
}

void GuideManagerNew::StationBought() {
  // Saved at once while the flag in memory stays false: a restart resumes at the mission reward.
  SaveFile().Set("GuideDone", true);
  // The lockers are raised and lifted by different steps: 1 to 3 go up here, 0 in StationUpgraded
  // and 4 in OrderAreaTapped; ParkingClosed lifts 0 to 2, OrdersClosed 3 and ikinciGuideTamamlandi
  // 4. A step taken out of the table would leave its lockers in place.
  for (int i : {1, 2, 3})
    SetLocker(i, true);
}

void GuideManagerNew::StationUpgraded() {
  SetLocker(0, true);
}

void GuideManagerNew::ParkingShown() {
  CameraTo(1);
}

void GuideManagerNew::ParkingTapped() {
  // Reaches the save file with the next periodic money save.
  GM::AddMoney(500);
}

void GuideManagerNew::ParkingClosed() {
  // From here Update keeps the camera on reference 2 until FollowStopped.
  aractakip = true;
  for (int i : {0, 1, 2})
    SetLocker(i, false);
}

void GuideManagerNew::FollowStopped() {
  CameraFixer();
  // While this stayed true, the next Update would replace reference 3 below with reference 2.
  aractakip = false;
  CameraTo(3);
}

void GuideManagerNew::OrderAreaTapped() {
  SetLocker(4, true);
}

void GuideManagerNew::OrdersClosed() {
  // Update keeps the camera on reference 4 until the missions page is opened and FollowingStops
  // runs.
  calisanordertakip = true;
  SetLocker(3, false);
  BottomButton(2, true);
}

void GuideManagerNew::TruckTextClosed() {
  if (_gorevUi) _gorevUi->CheckDataofQuestsForShine();
  CameraFixer();
  // Hidden since BeginTutorial; it has to be back now because the next step waits for the missions
  // page to be opened.
  Show(_Yenigorevbtn, true);
}

void GuideManagerNew::FollowingStops() {
  aractakip = false;
  calisanordertakip = false;
}

// Gives back most of what BeginTutorial took away, stations and cashier included, while the
// remaining bottom buttons wait for the big reward.
void GuideManagerNew::MissionsClosed() {
  LockCashier(false);
  Show(_gunlukhediyebtn, true);
  if (_gm) _gm->GunlukHediyeler();
  Show(_eventsbtn, false);
  BottomButton(1, true);
  BottomButton(2, true);
  LockStations(false);
  reklamlarigosterme = false;
}

void GuideManagerNew::FirstPartDone() {
  TutorialCamera(false);
  // Lets Update begin to look for the money of the rental lesson.
  ilkpartitamamlandi = true;
  LockCashier(false);
  reklamlarigosterme = false;
  Show(_speedReklamiBtn, true);
}

// Closes the shop part and starts the mission watch. Three rows use it, one of them with no
// expected step, so it can run more than once; it only sets states and adds nothing to a balance.
void GuideManagerNew::ikinciGuideTamamlandi() {
  TutorialCamera(false);
  HideSpeech();
  BottomButton(0, false);
  BottomButton(2, true);
  BottomButton(3, false);
  BottomButton(4, false);
  Show(_domuzbtn, true);
  gorevlerdenhaberbekliyorum = true;
  SetLocker(4, false);
  EventsButtonUsable(true);
  Show(_bonusesicon, true);
}

void GuideManagerNew::BigRewardTaken() {
  gorevodulhazir = false;
  // The row has no expected step, so clearing this flag is what closes its gate and stops the 15
  // Mcoin from being paid twice in one session.
  ilkgorevodulubuyuk = false;
  gorevlerdenhaberbekliyorum = false;
  for (int i : {0, 2, 3, 4})
    BottomButton(i, true);
  // Only the value in memory changes here; StationBought has already saved it as true.
  GM::GuideDone = true;
  EventsButtonUsable(true);
  Show(_x2kazancbtn, true);
  Show(_bonusesicon, true);
  GM::Mcoin += 15;
  // The coins and the marker are one save. After a restart the marker makes Begin skip the
  // tutorial, so the card part that follows is not resumed.
  SaveFile().Batch([] {
    SaveFile().Set("Mcoin", GM::Mcoin);
    SaveFile().Set("ilkgorevodulbuyuk", 1);
  });
  Analytics(kCompleteEvent, 1);
}

void GuideManagerNew::ChestPressed() {
  ChestKart::TutorialCardLesson(true);
}

// Used both when the chest closes and when the cards page opens. The lesson ChestPressed switched
// on is over at the first of these, and the second repeats the reset.
void GuideManagerNew::CardLessonOff() {
  ChestKart::TutorialCardLesson(false);
}

void GuideManagerNew::CardSeated() {
  // A row can name just one hand to hide, so a second one has to be hidden by an effect.
  ShowHand(H::_GuideHandOperasyonKartSecimAlaniKapat, false);
}

void GuideManagerNew::BattleStarted() {
  ShowHand(H::_GuideHandOperasyonLootTiklat, false);
}

void GuideManagerNew::CommanderPartDone() {
  Show(_vippackofferbtn, true);
  OnGosterimUrunleriGosterme = false;
  ChestKart::TutorialCardLesson(false);
  TutorialCamera(true);
  ShowHand(H::_ofisustuHand, true);
  Show(_domuzbtn, true);
  GM::GuideDone = true;
  // The two completion events differ by value: 1 for the big reward, 2 for the end of the
  // operation part.
  Analytics(kCompleteEvent, 2);
}

// Reached by closing the last speech, at whatever step. The flag goes down together with the
// object, as in Skip, so that relays still enabled pass nothing on.
void GuideManagerNew::TutorialEnded() {
  butonkontrol = false;
  TutorialCamera(false);
  gameObject()->SetActive(false);
}

void GuideManagerNew::AdvertOfferPressed() {
  Show(_reklam2xhizshowhand, false);
  Show(_reklambolgenoadsalani, false);
  Show(_reklamilkguide, true);
  if (_noreklam) _noreklam->interactable = false;
  // Closes this row's gate, so pressing the offer again before the reward arrives gives no second
  // coupon. The flag is kept in memory and only the coupon count is saved.
  kuponverildi_ = true;
  GM::ReklamKuponu += 1;
  SaveFile().Set("ReklamKuponu", GM::ReklamKuponu);
}

void GuideManagerNew::AdvertRewardTaken() {
  Show(_reklam2xhizshowhand, false);
  Show(_reklambolgenoadsalani, true);
  Show(_reklamiciguidehand, false);
  // Ends the free offer in one stroke: it frees the slider in Update, shuts the gates of both
  // advert rows and makes ilkReklamAlaniTiklandi a no-op.
  ilkreklamfree = false;
  if (_noreklam) _noreklam->interactable = true;
}

// --- Scene helpers ---

void GuideManagerNew::Speech(std::optional<LangText> text, int button) {
  Show(_GuideYaziBolum, true);
  // Without a text the label keeps its earlier wording while the panel is still shown.
  if (guidetext && text) guidetext->text = Lang::Get().Text(*text);
  // Every button is set, not just the wanted one, so the continue button of the previous speech
  // cannot stay visible and send the wrong step.
  for (std::size_t i = 0; i < _guidePageButtons.size(); ++i)
    Show(_guidePageButtons[i], static_cast<int>(i) == button);
  SoundManager::Sfx(SoundManager::_click);
}

void GuideManagerNew::HideSpeech() {
  Show(_GuideYaziBolum, false);
}

void GuideManagerNew::ShowHand(GuideHand hand, bool shown) {
  // The enum value is the array index, so hands must be filled in the order of GuideHand.
  Show(hands[static_cast<std::size_t>(hand)], shown);
}

// Copies the position once; following a moving target takes repeated calls, as in Update. An empty
// reference leaves the camera's earlier target in force, and the index itself is not checked.
void GuideManagerNew::CameraTo(int reference) {
  if (engine::Object* ref = BolgeCameraRefs[static_cast<std::size_t>(reference)].get())
    CameraHandler::_GuidePos = ref->transform().position();
}

void GuideManagerNew::TutorialCamera(bool on) {
  CameraHandler::OzgurceGezemez = on;
}

void GuideManagerNew::SetLocker(int i, bool shown) {
  Show(Lockers[static_cast<std::size_t>(i)], shown);
}

void GuideManagerNew::BottomButton(int i, bool usable) {
  // Changes only whether the button reacts; it stays visible, unlike the items handled by Show.
  if (engine::Button* b = bottombtns[static_cast<std::size_t>(i)].get()) b->interactable = usable;
}

void GuideManagerNew::LockStations(bool locked) {
  for (const auto& station : _digeruruncolliders)
    if (station) station->tiklanmayiKitle = locked;
}

void GuideManagerNew::LockCashier(bool locked) {
  if (_kasiyeralan) _kasiyeralan->kitle = locked;
}

void GuideManagerNew::EventsButtonUsable(bool usable) {
  engine::Button* b = _eventbtn.get();
  if (!b) return;
  b->interactable = usable;
  // The lock is the reverse of the button's state, and both are left alone if the button is
  // missing.
  Show(_eventbtnkilit, !usable);
}

void GuideManagerNew::Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void GuideManagerNew::Analytics(const char* event, int value) {
  engine::Runtime::Current().analytics().LogEvent(event, event, value);
}

// Static flags outlive the component, so without this a value from an earlier run of the scene
// could reach code that reads them before Awake or Begin sets them.
void GuideManagerNew::ResetStatics() {
  butonkontrol = false;
  OnGosterimUrunleriGosterme = false;
  reklamlarigosterme = false;
}
