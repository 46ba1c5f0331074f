/*
 * Runs the operation area's base page: the player's totals, the next enemy's figures, the start of
 * a battle with its cooldown, the commander's level and the way out. The first enabling loads and
 * draws everything through FirstLoad; later ones refresh the totals and buttons, and each time the
 * cooldown is worked out again. Totals flow from the dig slots' save keys through the office
 * bonuses and the seated cards into the labels and Bulut_Toplamdatalarim. The enemy's figures are
 * built from the gear totals, so GetMyData has to run before GetEnemyData. Update counts the
 * timers down and, once a leader is seated, decides which buttons respond.
 */
#include "operations/BalikTut.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "collection/kart.h"
#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/inPurchase.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperationPvp.h"

using GM = GameManager;
using engine::SaveFile;
namespace of = operation_formulas;

namespace {

// How long the leave button stays hidden when the area opens.
constexpr double kLeaveButtonHidden = 0.5;
constexpr double kClosing = 0.1;
// The sound manager's cash and effect volumes outside the area.
constexpr float kShopVolume = 0.618f;
// Kept in ticks because the countdown and the saved start time are both shortened by it.
constexpr std::int64_t kSkip = engine::TimeSpan::FromMinutes(10).ticks;
constexpr const char* kCooldownKey = "OperasyonFishingCountdownStartTime";

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Ambience(const engine::ClipRef& clip) {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({clip});
}

void Click() {
  Ambience(SoundManager::_click);
}

std::string Mini(float value) {
  return ShortScaleString::ParseMini_int(std::trunc(value), 2, 1000);
}

std::string F2(float value) {
  return engine::FormatFixed(value, 2);
}

// A stat caption as the totals show it: "<color=#FFDC00>POWER:</color> ".
std::string Caption(const std::string& name) {
  return "<color=#FFDC00>" + name + ":</color> ";
}

// The sum over the four dig slots of one stat.
float SlotSum(const char* stem, bool integer) {
  float sum = 0;
  for (int n = 0; n < of::kDigSlots; ++n) {
    const std::string key = stem + std::to_string(n);
    // The type asked for must match the one BalikMalzemesiKucuk::Save wrote: int for power and
    // health, float for the other four. An empty slot adds 0.
    sum += integer ? static_cast<float>(SaveFile().Load(key, 0)) : SaveFile().Load(key, 0.f);
  }
  return sum;
}

// Adds up f over the seated cards. Empty seats are skipped, so with nobody seated the result is 0.
template <class F>
float OverSeats(F f) {
  float sum = 0;
  for (const auto& card : OperasyonCharacters::kartchoosen) {
    if (const kart* c = card.get()) sum += f(*c);
  }
  return sum;
}

}  // namespace

// Looks for the same key that BalikMalzemesiKucuk::Load takes as the sign of a filled slot, so a
// card and this check agree on what is empty.
bool BalikTut::DigSlotsFilled() {
  for (int n = 0; n < of::kDigSlots; ++n) {
    if (!SaveFile().Exists("OperasyonLevel" + std::to_string(n))) return false;
  }
  return true;
}

bool BalikTut::LeaderSeated() {
  return static_cast<bool>(OperasyonCharacters::kartchoosen[0]);
}

void BalikTut::OnEnable() {
  const bool first = firstActivation_;
  // FirstLoad computes the totals and starts its own button check, so the refresh further down is
  // for later enablings only.
  firstActivation_ = false;
  if (first) FirstLoad();
  Show(OperationsOBJ, true);
  engine::SetText(_anchorHakki, std::to_string(GM::LootHakki));
  if (!first) {
    FishingBtnCheckerVoid();
    GetMyData();
  }
  ResumeShovelTimers();
  // Worked out from the saved start time at each enabling, so time spent away from the page counts
  // towards the cooldown.
  GetFishingTimingData();
  btntext();
  StartCoroutine(openedlate());
}

void BalikTut::FirstLoad() {
  LoadShovels();
  KarakterLevel = save_reads::IntInRange("OperasyonKarakterLevel", 1, 1, save_reads::kMostCount);
  KarakterExp = save_reads::IntInRange("OperasyonKarakterExp", 0, 0, save_reads::kMostCount);
  LevelTexts();
  ChestTexts();
  const Lang& lang = Lang::Get();
  engine::SetText(_fishingOduller, lang.oduller());
  engine::SetText(_fishingStart, lang.baslat());
  engine::SetText(_fishingTitle, lang.baliktut());
  engine::SetText(_levelupshowtext, lang.levelup());
  engine::SetText(_balikkactititle, lang.balikkacti());
  engine::SetText(_balikkactisubtitle, lang.yenivedahaiyiekipman());
  engine::SetText(_fishingtext, lang.operasyon());
  engine::SetText(_loottext, lang.yagma());
  engine::SetText(_anchorHakki, std::to_string(GM::LootHakki));
  // Must come before GetEnemyData, which takes the first two gear totals computed here.
  GetMyData();
  GetEnemyData();
  started = true;
  PlaySmoke(true);
  ShowRewardTrack();
  StartCoroutine(FishingButonChecker());
  if (FishingScene* battle = _fishingScene.get()) Show(battle->_EnemyCharsRoot, false);
}

void BalikTut::LevelTexts() {
  engine::SetText(_Karakterlevel, std::to_string(KarakterLevel) + " " + Lang::Get().seviye());
  if (_sliderLevelKarakter) {
    // The maximum goes first, so the new value is not set against the previous level's maximum.
    _sliderLevelKarakter->set_maxValue(static_cast<float>(MaxExp()));
    _sliderLevelKarakter->set_value(static_cast<float>(KarakterExp));
  }
}

void BalikTut::Update() {
  TickShovelTimers();
  if (Fishing_isCountingDown) {
    Fishing_countdownDuration.ticks -=
        engine::TimeSpan::FromSeconds(engine::Time::deltaTime()).ticks;
    UpdateFishingCountdownText();
    // The text is refreshed before this test, so the last frame of the countdown is drawn too.
    // Once the time is used up, the normal start button replaces the one shown during the
    // cooldown.
    if (Fishing_countdownDuration.ticks <= 0) {
      Fishing_isCountingDown = false;
      Show(_fishingStartveNormal[0], true);
      Show(_fishingStartveNormal[1], false);
    }
  }
  // ButtonRules does not look at the leader itself. Without one, the buttons stay as
  // FishingBtnCheckerVoid left them.
  if (LeaderSeated()) ButtonRules();
}

void BalikTut::ExpAlindi(int carpan) {
  // Added in long long, so a sum beyond INT_MAX is capped instead of overflowing, and a negative
  // carpan cannot take the points below 0.
  KarakterExp = static_cast<int>(std::clamp(static_cast<long long>(KarakterExp) + carpan, 0LL,
                                            static_cast<long long>(INT_MAX)));
  // Decided once, before the points are reset, because the save and the effects below still need
  // the answer. With a maximum of 10, 9 points plus 3 give one level and 0 points, not 2.
  const bool levelUp = KarakterExp >= MaxExp();
  if (levelUp) {
    // One level a call; the surplus is dropped.
    KarakterLevel = std::min(KarakterLevel + 1, save_reads::kMostCount);
    KarakterExp = 0;
  }
  // One batch, so a new level is not saved with the old level's points.
  SaveFile().Batch([&] {
    SaveFile().Set("OperasyonKarakterExp", KarakterExp);
    if (levelUp) SaveFile().Set("OperasyonKarakterLevel", KarakterLevel);
  });
  LevelTexts();
  if (levelUp) {
    if (_levelupparticle) _levelupparticle->Play();
    Show(_levelupshow, true);
    Ambience(SoundManager::_clap);
  }
  BuyukParticle::Playit(BuyukParticle::_expsavas);
}

void BalikTut::GiveMoneyCrystalExp() {
  // The roll is a whole number from 0 to 100, and the total must be strictly above it. A total of
  // 0 wins nothing, 25 wins on the rolls 0 to 24, and anything above 100 wins each time.
  if (SahipOldugumitemlerToplami[2] > static_cast<float>(engine::Random::Range(0, 101))) {
    GM::Crystal = std::min(GM::Crystal + 1, save_reads::kMostCount);
    // The balance and the mission counter are saved together, so one cannot be kept without the
    // other.
    SaveFile().Batch([this] {
      SaveFile().Set("CRYSTAL", GM::Crystal);
      Crystaltoplandi(1);
    });
    BuyukParticle::Playit(BuyukParticle::Crystal_Particle);
  }
  // With an income figure of 500 and a BulunduguBolum of 4 this adds 512.
  GM::AddMoney(GM::toplamsaniyelikkazanc + 3.0 * GM::BulunduguBolum);
  Show(_iconKaraktersParent, true);
  BuyukParticle::Playit(BuyukParticle::Savas_Para);
}

void BalikTut::Crystaltoplandi(int i) {
  inPurchase::Crystaltoplandi(i);
}

// Each seated card is worked out on the same anadata and the results are added, so the cards do
// not build on one another. With no card seated the attack is 0, however strong the gear.
float BalikTut::GetKartData_STR(float anadata) const {
  return OverSeats([anadata](const kart& c) { return of::RaisedBy(anadata, c.Str()); });
}

float BalikTut::GetKartData_HP(float anadata) const {
  return OverSeats([anadata](const kart& c) { return of::RaisedBy(anadata, c.Hp()); });
}

// A quarter of the sum, however many seats are filled: two cards with 8 and 4 give 3, not their
// mean of 6. The next two methods work the same way.
float BalikTut::GetKartData_REGEN() const {
  return 0.25f * OverSeats([](const kart& c) { return c.Regen(); });
}

float BalikTut::GetKartData_COMBO() const {
  return 0.25f * OverSeats([](const kart& c) { return c.Combo(); });
}

float BalikTut::GetKartData_STUN() const {
  return 0.25f * OverSeats([](const kart& c) { return c.Stun(); });
}

void BalikTut::GetMyData() {
  // These six hold the gear and its office bonuses without the cards. GetEnemyData and the crystal
  // roll read them in that form, so the cards' share goes into the locals below and not in here.
  auto& t = SahipOldugumitemlerToplami;
  t[0] = of::WithOfficeBonus(SlotSum("OperasyonGUCitemNum", true), GM::Ofis_Strbonus);
  t[1] = of::WithOfficeBonus(SlotSum("OperasyonHPitemNum", true), GM::Ofis_Hpbonus);
  t[2] = of::WithOfficeBonus(SlotSum("OperasyonSANSitemNum", false), GM::Ofis_Kazancbonus);
  t[3] = of::WithOfficeBonus(SlotSum("OperasyonREGENitemNum", false), GM::Ofis_Regenbonus);
  t[4] = of::WithOfficeBonus(SlotSum("OperasyonCOMBOitemNum", false), GM::Ofis_Combobonus);
  t[5] = of::WithOfficeBonus(SlotSum("OperasyonSTUNitemNum", false), GM::Ofis_Stunbonus);
  // Attack and health are passed through the cards, while regeneration, combo and stun get the
  // cards' share added on top. The chance in t[2] has no card share and is shown as it is.
  const float attack = GetKartData_STR(t[0]);
  const float health = GetKartData_HP(t[1]);
  const float regen = t[3] + GetKartData_REGEN();
  const float combo = t[4] + GetKartData_COMBO();
  const float stun = t[5] + GetKartData_STUN();
  const Lang& lang = Lang::Get();
  engine::SetText(_sahipolduklarim[0], lang.giydigimekipmanve());
  engine::SetText(_sahipolduklarim[1], Caption(lang.guc()) + Mini(attack));
  engine::SetText(_sahipolduklarim[2], Caption(lang.hp()) + Mini(health));
  engine::SetText(_sahipolduklarim[3], Caption(lang.sans()) + "%" + F2(t[2]));
  engine::SetText(_sahipolduklarim[4], Caption(lang.yenileme()) + "%" + F2(regen));
  engine::SetText(_sahipolduklarim[5], Caption(lang.combo()) + "%" + F2(combo));
  engine::SetText(_sahipolduklarim[6], Caption(lang.stun()) + "%" + F2(stun));
  FishingBtnCheckerVoid();
  // Attack and health are cut to whole numbers, as Mini does for the labels; the three percentages
  // keep their decimals.
  Bulut_Toplamdatalarim = {std::trunc(attack), std::trunc(health), regen, combo, stun};
}

float BalikTut::enemysilkdataayarla(float giris) const {
  return of::EnemyChanceFloor(GM::KazanilanOperasyonSayisi, KarakterLevel, giris);
}

void BalikTut::GetEnemyData() {
  const int wins = GM::KazanilanOperasyonSayisi;
  // The length of the authored list matters only below kListedEnemies wins. If it is too short
  // there, EnemyData and the labels stay as they were.
  if (wins < of::kListedEnemies && ayarliSavas.size() < of::kListedEnemies) {
    engine::Log::Error(DebugName() + ": the authored enemies are missing");
    return;
  }
  EnemyData = of::EnemyData(wins, KarakterLevel, ayarliSavas, SahipOldugumitemlerToplami[0],
                            SahipOldugumitemlerToplami[1]);
  const Lang& lang = Lang::Get();
  // The attack and health of the four units together, the chances of one.
  engine::SetText(_enemystats[0], lang.guc() + ": " + Mini(4 * std::trunc(EnemyData[0])));
  // Cut before multiplying: 12.7 a unit shows 48 for the four, not 50.
  engine::SetText(_enemystats[1], lang.hp() + ": " + Mini(4 * std::trunc(EnemyData[1])));
  engine::SetText(_enemystats[2], lang.combo() + ": %" + F2(EnemyData[2]));
  engine::SetText(_enemystats[3], lang.stun() + ": %" + F2(EnemyData[3]));
  engine::SetText(_enemystats[4], lang.yenileme() + ": %" + F2(EnemyData[4]));
}

void BalikTut::FishingFirstPage(bool nedir) {
  // Without a leader the tap does nothing, not even the click sound.
  if (!LeaderSeated()) return;
  engine::SetText(_enemyCrystalReward, F2(SahipOldugumitemlerToplami[2]) + "%");
  Show(_showEnemy, nedir);
  Click();
  ClosePvpPage();
}

void BalikTut::FishingBaslat(bool pvpmode) {
  FishingScene* battle = _fishingScene.get();
  // One battle at a time.
  if (!battle || isSavasClicked) return;
  // Set before the battle's own FishingBaslat, which takes no argument and so cannot be told the
  // mode in the call.
  battle->pvpmode = pvpmode;
  // A pvp battle starts whatever the cooldown says. A normal one during the cooldown asks for a
  // rewarded advert instead, and neither starts a battle nor counts as an operation.
  if (pvpmode) {
    battle->FishingBaslat();
    GorevOperasyon(1);
  } else if (Fishing_isCountingDown) {
    if (RewardAdsManager* ads = _ads.get()) ads->ShowRewardBasedVideo(11);
  } else {
    Show(_showEnemy, false);
    battle->FishingBaslat();
    GorevOperasyon(1);
  }
  Ambience(SoundManager::_splash);
}

void BalikTut::GorevOperasyon(int i) {
  SaveFile().Set("ToplamOperasyonGidis", SaveFile().Load("ToplamOperasyonGidis", 0) + i);
}

void BalikTut::GetFishingTimingData() {
  const int wins = GM::KazanilanOperasyonSayisi;
  if (of::CooldownApplies(wins)) {
    const auto saved = SaveFile().TryLoad<std::int64_t>(kCooldownKey);
    // With no start time saved there is nothing to measure from, so only the text is redrawn and
    // the two start buttons stay as they are.
    if (!saved) {
      UpdateFishingCountdownText();
      return;
    }
    Fishing_startTime = engine::DateTime{*saved};
    // Measured from the clock, so the time the game was closed is included. When nothing is left,
    // control falls through to the reset below, as it does when no cooldown applies.
    const engine::TimeSpan left = of::CooldownLeft(wins, engine::UtcNow() - Fishing_startTime);
    if (left.ticks > 0) {
      Fishing_countdownDuration = left;
      Fishing_isCountingDown = true;
      Show(_fishingStartveNormal[0], false);
      Show(_fishingStartveNormal[1], true);
      UpdateFishingCountdownText();
      return;
    }
  }
  Fishing_isCountingDown = false;
  Show(_fishingStartveNormal[0], true);
  Show(_fishingStartveNormal[1], false);
  UpdateFishingCountdownText();
}

void BalikTut::UpdateFishingCountdownText() {
  engine::SetText(Fishing_countdownText, of::CountdownText(Fishing_countdownDuration));
}

void BalikTut::FishingReklamiizlendi() {
  // The saved start is moved back by the same amount, so the next GetFishingTimingData sees those
  // ten minutes as passed: a start at 12:00 becomes 11:50.
  Fishing_countdownDuration.ticks -= kSkip;
  // The stamp stays a valid time however early the cooldown started.
  Fishing_startTime.ticks = std::max<std::int64_t>(Fishing_startTime.ticks - kSkip, 0);
  SaveFile().Set(kCooldownKey, Fishing_startTime.ticks);
  Show(_fishingStartveNormal[0], true);
  Show(_fishingStartveNormal[1], false);
  Fishing_isCountingDown = false;
  Click();
}

void BalikTut::FishingBtnCheckerVoid() {
  const bool leader = LeaderSeated();
  // Buttons 2 and 4 need the leader and all dig slots filled, while 0 and 1 need only the leader.
  // Button 3, the leave button, is not touched here, so a player without a leader can still go.
  const bool slots = leader && DigSlotsFilled();
  for (int i : {0, 1}) {
    if (_allbtns[i]) _allbtns[i]->interactable = leader;
  }
  for (int i : {2, 4}) {
    if (_allbtns[i]) _allbtns[i]->interactable = slots;
  }
  if (_sahneOperateAnimator) _sahneOperateAnimator->set_enabled(leader);
  if (_yerAnim) _yerAnim->set_enabled(leader);
}

// Called each frame while a leader is seated, so it overrides what FishingBtnCheckerVoid set.
// While looting or fighting, all five buttons are locked, the leave button included.
void BalikTut::ButtonRules() {
  const bool busy = isLooting || isSavasClicked;
  // Testing busy first spares the save lookups on frames where the answer is already no.
  const bool slots = !busy && DigSlotsFilled();
  for (int i : {0, 1, 3}) {
    if (_allbtns[i]) _allbtns[i]->interactable = !busy;
  }
  for (int i : {2, 4}) {
    if (_allbtns[i]) _allbtns[i]->interactable = slots;
  }
}

void BalikTut::btntext() {
  const Lang& lang = Lang::Get();
  std::string icon;
  // With "NoAds" in the save the icon stays empty. Otherwise the sprite tells whether at least one
  // ReklamKuponu is left.
  if (!SaveFile().Exists("NoAds")) icon = GM::ReklamKuponu <= 0 ? "<sprite=2>" : "<sprite=7>";
  engine::SetText(_fishingreklamizle, icon + lang.Gec());
  engine::SetText(_rewardbtnRare, icon + lang.eldeet());
  engine::SetText(_levelreklamtext, icon + lang.dakika10());
}

void BalikTut::PlaySmoke(bool playing) {
  engine::ParticleSystem* smoke = _arabaDuman.get();
  if (!smoke) return;
  smoke->gameObject()->SetActive(playing);
  if (playing)
    smoke->Play();
  else
    smoke->Stop();
}

engine::Routine BalikTut::FishingButonChecker() {
  co_await engine::WaitSeconds(1);
  FishingBtnCheckerVoid();
}

engine::Routine BalikTut::openedlate() {
  // Hides the button's object and leaves `interactable` alone, which ButtonRules rewrites each
  // frame, so the two do not undo each other.
  if (_allbtns[3]) _allbtns[3]->gameObject()->SetActive(false);
  co_await engine::WaitSeconds(kLeaveButtonHidden);
  if (_allbtns[3]) _allbtns[3]->gameObject()->SetActive(true);
}

void BalikTut::ClosePage(bool direkt) {
  Click();
  StartCoroutine(Kapaniyor(direkt));
}

engine::Routine BalikTut::Kapaniyor(bool direkt) {
  CameraHandler::lokasyonclicktimer = 0;
  co_await engine::WaitSeconds(kClosing);
  if (direkt) GM::PageAcildi = false;
  // Leave switches off the object this routine belongs to, so no wait may come after it: the
  // remaining step has to run in the same go.
  Leave();
  if (PageReferences* pages = _pageref.get()) pages->OperasyonBolgesindenCik();
}

// Leaves at once, without the click and the short wait of ClosePage, and ends in a different
// PageReferences call. GM::PageAcildi is not changed here.
void BalikTut::LootHakkiBittiGit() {
  CameraHandler::lokasyonclicktimer = 0;
  Leave();
  if (PageReferences* pages = _pageref.get()) pages->OperasyonBolgesindenGit();
}

// What leaving the area puts away; the page's own object goes last, as it ends this
// component's routines.
void BalikTut::Leave() {
  if (SoundManager* s = SoundManager::instance.get()) {
    if (s->AmbianceSource) s->AmbianceSource->Stop();
    if (s->CashSource) s->CashSource->volume = kShopVolume;
    if (s->efxSource) s->efxSource->volume = kShopVolume;
  }
  Show(OperationsOBJ, false);
  gameObject()->SetActive(false);
}

void BalikTut::ClosePvpPage() {
  if (OperationPvp* page = _operationPvp.get()) page->ClosePvpPage();
}
