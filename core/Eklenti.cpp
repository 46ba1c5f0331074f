/*
 * Runs one station from loading through purchases to taps. A staggered start gives it its number,
 * reads its saved levels and enters it in the lists of MusteriHizmetleri; no save key may be used
 * before that number is set. Price, income and time queries hand the levels to station_formulas,
 * and the purchase methods change those levels and the shared money. Buying a level only marks the
 * station as unsaved, while building and evolving write to the file at once. Taps end in a shared
 * page opening that also gives the camera its target.
 */
#include "core/Eklenti.h"

#include "core/AracKiralama.h"
#include "core/AracKiralamaController.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/SaveReads.h"
#include "core/StationFormulas.h"
#include "core/Tezgah.h"
#include "core/UpgradeUi.h"
#include "engine/math/Saturate.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "events/ChallangeEventManager.h"
#include "monetization/Promosyon.h"

namespace sf = station_formulas;
using engine::SaveFile;

namespace {

constexpr int kMaxCounters = 20;
constexpr float kMarkerSeconds = 1.f;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

bool Eklenti::Promoted() const {
  // A negative product number means that no promotion runs, whatever station number Promosyon
  // still holds.
  return GameManager::PromosyonluUrunNumarasi >= 0 &&
         EklentiNumarasi == Promosyon::PromosyonluUrunKendiNumarasi;
}

double Eklenti::KazandirdigiPara(bool elinde) {
  // Refreshes the stored factor as a side effect, which is why this query is not const.
  x2carpan = sf::PowerOfTwoFactor(milestone);
  const double base = sf::SaleBase(BaslangicKazandirdigiPara, upgradeSayisi, milestone,
                                   GameManager::EklentiKazancDegisken, GameManager::StageKac,
                                   GameManager::Kart_KazancArtisi);
  if (elinde) return GameManager::GenelKazancEkliProfit(base);
  // Only the page value is doubled here: a base of 500 shows as 1000 on a promoted station, while
  // a sale takes the general boosts instead.
  return Promoted() ? engine::Saturated(base * 2) : base;
}

double Eklenti::Fiyat() const {
  return sf::LevelPrice(BaslangicKazandirdigiPara, upgradeSayisi,
                        GameManager::EklentiHarcamaDegisken);
}

double Eklenti::FiyatCooldown() const {
  return sf::SpeedPrice(BaslangicCooldownFiyati, CooldownUpgradeSayisi,
                        GameManager::EklentiCooldownDegisken);
}

float Eklenti::Cooldown(bool /*manager*/, float ozelbolen) const {
  sf::PreparationInputs in;
  in.baseCooldown = BaslangicCooldown;
  in.speedLevel = CooldownUpgradeSayisi;
  in.ozelbolen = ozelbolen;
  in.speedBooster = GameManager::SpeedBooster;
  in.bonusToken30Percent = GameManager::BonusToken30Percent;
  in.rental = Kiralama;
  in.kartKiralikAracHizi = GameManager::Kart_KiralikAracHiziArtisi;
  in.promoted = Promoted();
  return sf::PreparationTime(in);
}

float Eklenti::BaslangicCooldownAyarla() const {
  return sf::BaseCooldown(Kiralama, EklentiNumarasi);
}

int Eklenti::guncelMilestone(int slider) const {
  return sf::MilestoneStep(milestone + slider);
}

void Eklenti::Start() {
  StartCoroutine(Baslangic());
}

engine::Routine Eklenti::Baslangic() {
  // The one station page of the scene, wherever the page registry keeps it (hidden until opened).
  _upgradeui = engine::TheWorld().FindObjectOfType<UpgradeUi>(true);
  if (!_upgradeui) engine::Log::Error(DebugName() + ": the station page is missing");

  const int index = gameObject()->GetSiblingIndex();
  // Stations start one after another: number 0 goes on without delay, number 5 after 1 s. Until
  // then the fields hold their defaults.
  co_await engine::WaitSeconds(0.2 * index);

  // Must come before the first Key() call, because the number is part of every key read below.
  EklentiNumarasi = index;
  gameObject()->set_name(icon);
  _langname = Lang::GetText(icon);
  // Levels beyond the highest are clamped to it (a damaged file could hold anything).
  upgradeSayisi = save_reads::IntInRange(Key("EklentiUpgradeSayisi"), 0, 0, sf::kHighestLevel);
  milestone = save_reads::IntInRange(Key("EklentiMilestoneSayisi"), 0, 0, sf::kHighestLevel);
  // The upper limit lies one milestone step above the highest level, since the next milestone may
  // be out of reach for a station that is nearly finished.
  SiradakiMileStone = save_reads::IntInRange(Key("EklentiSiradakiMileStone"), 10, 0,
                                             sf::kHighestLevel + sf::MilestoneStep(milestone));
  if (SaveFile().Exists(Key("EklentiCooldown"))) {
    CooldownUpgradeSayisi = save_reads::IntInRange(Key("EklentiCooldown"), 0, 0, sf::kHighestLevel);
  } else {
    CooldownUpgradeSayisi = 0;
    SaveFile().Set(Key("EklentiCooldown"), 0);
  }
  // The existence of the key decides, not the value stored under it.
  Kurulu = SaveFile().Exists(Key("EklentiKuruldu"));
  if (Kurulu) ShowBuilt();
  // Unbuilt stations are listed here too; GameManager::SavePara walks this list to find unsaved
  // levels.
  MusteriHizmetleri::OyundakiTumUrunler.emplace_back(this);
  TezgahKapat();
  // Set before the station is registered, because the income totals ask registered stations for
  // their preparation time, which is based on this value.
  BaslangicCooldown = BaslangicCooldownAyarla();
  if (Kurulu) {
    Register();
    TezgahAyarla();
  }
  if (_infoicon) _infoicon->transform().set_eulerAngles({0, 35, 0});
}

void Eklenti::Register() {
  if (Kiralama)
    MusteriHizmetleri::KiralikAracADD(this);
  else
    MusteriHizmetleri::UrunADD(this);
}

void Eklenti::ShowBuilt() {
  Show(_alinmadanonce, false);
  Show(_alindiktansonra, true);
  // Building the first station switches on all the children of its zone, and loading a built one
  // does the same.
  if (EklentiNumarasi == 0) OpenOthers();
}

void Eklenti::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= kMarkerSeconds) return;
  timer = 0;
  if (Kurulu) {
    Show(_infoicon,
         GameManager::Para >= Fiyat() && upgradeSayisi < GameManager::MaksimumUpgradeSayisi);
  } else {
    const bool affordable = GameManager::Para >= SatinAlmaFiyati;
    Show(_infoicon, affordable);
    Show(_infoBuyObj, affordable);
  }
}

void Eklenti::BuyThisEklenti() {
  if (SatinAlmaFiyati > GameManager::Para) return;
  // The tap guard needs more than 0.2, so starting at -0.3 keeps the world closed to taps for 0.5
  // s instead of 0.2 s.
  CameraHandler::lokasyonclicktimer = -0.3f;
  Register();
  GameManager::Para -= SatinAlmaFiyati;
  Kurulu = true;
  // The build and the money it cost reach the save file together.
  SaveFile().Batch([this] {
    SaveFile().Set(Key("EklentiKuruldu"), true);
    GameManager::SavePara();
  });
  TezgahAyarla();
  ShowBuilt();
}

void Eklenti::UpgradeEklenti() {
  // The price is read once, before the level rises, because Fiyat depends on the level and would
  // give the next price afterwards.
  const double price = Fiyat();
  if (GameManager::Para < price) return;
  CameraHandler::lokasyonclicktimer = 0;
  GameManager::Para -= price;
  ++upgradeSayisi;
  // Nothing is written yet; the next SavePara stores this level together with the reduced money.
  levelsUnsaved = true;
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_AlanUpgradeEt, 1);
  if (_anim) _anim->Play("Base Layer.TezgahTiklandi");
}

void Eklenti::UpgradeCooldown() {
  const double price = FiyatCooldown();
  if (GameManager::Para < price) return;
  CameraHandler::lokasyonclicktimer = 0;
  GameManager::Para -= price;
  ++CooldownUpgradeSayisi;
  levelsUnsaved = true;
  if (_anim) _anim->Play("Base Layer.TezgahTiklandi");
}

void Eklenti::MilestoneEvolve() {
  MileStoneAtla();
}

void Eklenti::MileStoneAtla() {
  // The level must have reached the milestone. A first evolve at level 10 gives milestone 1 and
  // level 11 without charge, and the next goal becomes 10 plus the step for milestone 1.
  if (upgradeSayisi < SiradakiMileStone) return;
  // The evolve's free level would take the station past the highest level.
  if (upgradeSayisi >= GameManager::MaksimumUpgradeSayisi) return;
  ++milestone;
  SiradakiMileStone += sf::MilestoneStep(milestone);
  ++upgradeSayisi;
  TezgahAyarla();
  Saveit();
}

void Eklenti::Saveit() {
  SaveFile().Batch([this] {
    // Clears the unsaved mark, so the SavePara that follows does not write this station a second
    // time.
    WriteLevels();
    GameManager::SavePara();
  });
}

void Eklenti::WriteLevels() {
  SaveFile().Set(Key("EklentiUpgradeSayisi"), upgradeSayisi);
  SaveFile().Set(Key("EklentiMilestoneSayisi"), milestone);
  SaveFile().Set(Key("EklentiSiradakiMileStone"), SiradakiMileStone);
  SaveFile().Set(Key("EklentiCooldown"), CooldownUpgradeSayisi);
  levelsUnsaved = false;
}

void Eklenti::TezgahAyarla() {
  engine::Object* self = gameObject();
  // Child 0 is not a counter, so counter i is child i + 1 and the count is one less than the
  // number of children.
  const int counters = std::min(self->childCount() - 1, kMaxCounters);
  const auto& milestones = GameManager::MilestoneEsya;
  for (int i = 0; i < counters; ++i) {
    if (static_cast<std::size_t>(i) >= milestones.size()) {
      engine::Log::Error(DebugName() + ": the zone lists no milestone for counter " +
                         std::to_string(i + 1));
      return;
    }
    // With required milestones 0, 2 and 5, a station at milestone 2 opens children 1 and 2. The
    // loop goes on past a closed counter, so the list need not be sorted.
    if (milestone < milestones[static_cast<std::size_t>(i)]) continue;
    engine::Object* counter = self->GetChild(i + 1);
    counter->SetActive(true);
    if (!Kiralama) continue;
    // This method runs again after each evolve; the mark keeps a vehicle from being added twice.
    if (auto* arac = counter->GetComponent<AracKiralama>(); arac && !arac->kuruldu) {
      AracKiralamaController::AracADD(arac);
      arac->kuruldu = true;
    }
  }
}

void Eklenti::TezgahKapat() {
  engine::Object* self = gameObject();
  for (int i = 1; i < self->childCount(); ++i)
    self->GetChild(i)->SetActive(false);
}

void Eklenti::OpenOthers() {
  engine::Object* zone = gameObject()->parent();
  if (!zone) return;
  for (int i = 0; i < zone->childCount(); ++i)
    zone->GetChild(i)->SetActive(true);
}

Tezgah* Eklenti::HazirlanmaNoktasi() const {
  engine::Object* self = gameObject();
  // Takes the first counter in child order that is set up; callers must handle null when there is
  // none.
  for (int i = 1; i < self->childCount(); ++i) {
    auto* t = self->GetChild(i)->GetComponent<Tezgah>();
    if (t && t->kurulu) return t;
  }
  return nullptr;
}

void Eklenti::OnMouseUp() {
  StartCoroutine(Tiklandi());
}

engine::Routine Eklenti::Tiklandi() {
  co_await engine::WaitSeconds(0.02);
  // The guard is read after the short wait, so a page or drag that begins in that time still
  // cancels the tap.
  if (!CameraHandler::TapAllowed() || tiklanmayiKitle) co_return;
  if (_upgradeui) _upgradeui->_bagli = this;
  co_await engine::WaitSeconds(0.02);
  OpenPage();
}

engine::Routine Eklenti::DisardanAc() {
  // Skips the tap guard, unlike Tiklandi. The page gets its station before it is switched on.
  if (_upgradeui) _upgradeui->_bagli = this;
  co_await engine::WaitSeconds(0.02);
  OpenPage();
}

void Eklenti::DisardanAciyorum() {
  StartCoroutine(DisardanAc());
}

void Eklenti::OpenPage() {
  CameraHandler::_OdakNoktasi = transform().position();
  GameManager::PageAcildi = true;
  if (_upgradeui) _upgradeui->gameObject()->SetActive(true);
  CameraHandler::BolgeTiklandi = true;
  CameraHandler::lokasyonclicktimer = 0;
  // The zoom is stored at the moment of opening, so that the camera can return to it when the page
  // closes.
  if (engine::Camera* camera = engine::Camera::main())
    CameraHandler::KayitliOrthoSize = camera->orthographicSize;
  CameraHandler::yirmibes = false;
}
