#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/Lang.h"
#include "engine/Engine.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class Eklenti;
class GameManager;
class GorevlerUi;
class OpenPageButton;
class ReklamSlider;

// The step kinds a relay carries; each calls the step method of the same name.
enum class GuideKind : int {
  GuideWelcome_Done = 0,
  GuideBolgeSatinAlindi_Done,
  GuideBolgeUstuneTiklandi_Done,
  EvolveYapildi_Done,
  UpgradePageClose_Done,
  OtoparkAracYazisiGoster,
  OtoparkAlaniniGosterveTiklat,
  OtoParkAlaniTiklandi,
  OtoparkGelistirildi,
  OtoparkKapatildi,
  AracTakipYazisiKapatildi,
  OrderGosterYazisiKapatildi,
  OrderAlaniTiklandi,
  OrderKabulEdildi,
  OrderKapatildi,
  GuideKamyonDoluncuYazisiKapatildi,
  GorevlerTiklandi,
  GorevlerTamamlandi,
  GorevKapatildi,
  ilkPartGuideTamamlandi,
  AracKiralamaOncesiYaziKapandi,
  AracKiralamaSatinAlindi,
  AracKiralamaSonrasiYaziKapandi,
  KasiyerCalisanKapatildi,
  ikinciGuideTamamlandi,
  GorevAlaniYineAcildiBuyukGorev,
  BuyukGorevlertamamlandi,
  GorevAlaniYineKapandi,
  ChestKartBtnTiklandi,
  ChestKartAcildi,
  ChestKartKapatildi,
  KartlarAlaniAcildi,
  BirinciKartTiklandi,
  BirinciKartGelistirildi,
  KartAlaniGeriGidildi,
  KartAlaniKapatildi,
  OperasyonAcildi,
  KartPlusTiklandi,
  KartSecildiKoyuldu,
  KartSecimAlaniKapandi,
  LootYapildi,
  OperasyonGitTiklandi,
  OperasyonTamamveSayfaKapatildi,
  OperasyonSonrasiYaziKapandi,
  ilkReklamtiklandi,
  ilk2xreklamialindi,
};
inline constexpr int kGuideKindCount = static_cast<int>(GuideKind::ilk2xreklamialindi) + 1;

// The pointing hands, in the order the scene lists them.
enum class GuideHand : int {
  _GuideHandilkUrunSatinAlindi,
  _GuideHandBolgeTiklat,
  _GuideHandBolgeUpgradeveEvolve,
  _GuideHandBolgePageKapat,
  _GuideHandOtoparkTiklat,
  _GuideHandOtoparkGelistir,
  _GuideHandOtoparkKapat,
  _GuideHandTekliflerAlanTiklat,
  _GuideHandOrderKabulEt,
  _GuideHandOrderKapat,
  _GuideHandTopGorevler,
  _GuideHandGorevTamamla,
  _GuideHandGorevKapat,
  _GuideHandKasiyerGoster,
  _GuideHandGorevOdulleriAl,
  _GuideHandKartChestUstu,
  _GuideHandChestKartCloseBtn,
  _GuideHandKartlarBottomBtn,
  _GuideHandBirinciKartTiklat,
  _GuideHandBirinciKartKur,
  _GuideHandBirinciKartGeriGelistir,
  _GuideHandBirinciKartAlaniKapat,
  _GuideHandOperasyonTiklat,
  _GuideHandOperasyonaKartPlusTikla,
  _GuideHandOperasyonaKartSec,
  _GuideHandOperasyonKartSecimAlaniKapat,
  _GuideHandOperasyonLootTiklat,
  _GuideHandOperasyonOperasyonaGit,
  _ofisustuHand,
};
inline constexpr int kGuideHandCount = static_cast<int>(GuideHand::_ofisustuHand) + 1;

// The tutorial of the first shop: a speech box with continue buttons, pointing hands, lock
// overlays and a driven camera lead a new player through the shop, the first big mission reward
// and the commanders, with a side lesson that pays the first x2 speed advert with a coupon. The
// relays (GuideEventButtons) call Step with their kind; a step acts only at the step number it
// expects, so a relay pressed out of turn does nothing.
class GuideManagerNew : public engine::Component {
 public:
  static constexpr int kAnyStep = -1;
  static constexpr int kMissionWatchSeconds = 5;
  static constexpr double kStartDelaySeconds = 2.0;
  static constexpr double kRentalLessonMoney = 7500;

  // The relays are live.
  static inline bool butonkontrol = false;
  // Showcase mode, from the tutorial's start until its commander part ends.
  static inline bool OnGosterimUrunleriGosterme = false;
  // The advert-offer indicator's timer is held.
  static inline bool reklamlarigosterme = false;

  int GuideNum = 0;
  bool aractakip = false, calisanordertakip = false;
  bool ilkpartitamamlandi = false, ikincipartigosterdi = false;
  bool gorevlerdenhaberbekliyorum = false;
  float timergorevlerdenhaber = 0;
  bool gorevodulhazir = false, ilkgorevodulubuyuk = false;
  bool ilkreklamfree = false;

  // Scene references (each may be missing; a step then skips that part of its effect).
  engine::Handle<engine::Object> _GuideYaziBolum;
  engine::Handle<engine::Label> guidetext;
  std::array<engine::Handle<engine::Object>, 12> _guidePageButtons{};
  std::array<engine::Handle<engine::Object>, 7> BolgeCameraRefs{};
  std::array<engine::Handle<engine::Object>, kGuideHandCount> hands{};
  std::array<engine::Handle<engine::Object>, 5> Lockers{};
  std::array<engine::Handle<engine::Button>, 5> bottombtns{};
  // The events button and its lock marker.
  engine::Handle<engine::Button> _eventbtn;
  engine::Handle<engine::Object> _eventbtnkilit;
  engine::Handle<engine::Object> _domuzbtn, _gunlukhediyebtn, _eventsbtn, _poligonBtn,
      _speedReklamiBtn, _x2kazancbtn, _bonusesicon, _Yenigorevbtn;
  // The VIP offer's home button.
  engine::Handle<engine::Object> _vippackofferbtn;
  std::array<engine::Handle<Eklenti>, 3> _digeruruncolliders{};
  engine::Handle<OpenPageButton> _kasiyeralan;
  engine::Handle<GameManager> _gm;
  engine::Handle<GorevlerUi> _gorevUi;
  engine::Handle<engine::Object> _reklam2xhizshowhand, _reklamilkguide, _reklamiciguidehand,
      _reklambolgenoadsalani;
  engine::Handle<ReklamSlider> _reklamslider2x;
  engine::Handle<engine::Button> _noreklam;
  engine::Handle<engine::Label> _reklamtext;

  // Performs the step of `kind` when the tutorial is at the step it expects; a kind outside the
  // list does nothing.
  void Step(int kind);
  // The continue button of the mission-reward text.
  void GorevTamamlanmisYazisiKapat();
  // The advert offer's area in the advert lesson.
  void ilkReklamAlaniTiklandi();
  void CameraFixer();

  // The hand shown now, if any (the headless player taps what it points at).
  engine::Object* Hand(GuideHand hand) const { return hands[static_cast<std::size_t>(hand)].get(); }

  // Whether the tutorial is still to be played, from the save and the age alone (the wake).
  static bool WakeRelays();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  struct Row;
  static std::span<const Row> Rows();
  static const Row* FindRow(int kind);
  void Apply(const Row& row);

  engine::Routine Begin();
  void Skip();
  void BeginTutorial();

  void Speech(std::optional<LangText> text, int button);
  void HideSpeech();
  void ShowHand(GuideHand hand, bool shown);
  void CameraTo(int reference);
  static void TutorialCamera(bool on);
  void SetLocker(int i, bool shown);
  void BottomButton(int i, bool usable);
  void LockStations(bool locked);
  void LockCashier(bool locked);
  void EventsButtonUsable(bool usable);
  void Show(const engine::Handle<engine::Object>& o, bool shown);
  static void Analytics(const char* event, int value);
  static constexpr const char* kBeginEvent = "tutorial_begin";
  static constexpr const char* kCompleteEvent = "tutorial_complete";

  // The effects beyond hands, texts and buttons, one per step that has them.
  void Welcome();
  void StationBought();
  void StationUpgraded();
  void ParkingShown();
  void ParkingTapped();
  void ParkingClosed();
  void FollowStopped();
  void OrderAreaTapped();
  void OrdersClosed();
  void TruckTextClosed();
  void FollowingStops();
  void MissionsClosed();
  void FirstPartDone();
  void ikinciGuideTamamlandi();
  void BigRewardTaken();
  void ChestPressed();
  void CardLessonOff();
  void CardSeated();
  void BattleStarted();
  void CommanderPartDone();
  void TutorialEnded();
  void AdvertOfferPressed();
  void AdvertRewardTaken();

  void MissionWatch();
  void RentalLesson();
  // The advert lesson's coupon has been granted.
  bool kuponverildi_ = false;
};
