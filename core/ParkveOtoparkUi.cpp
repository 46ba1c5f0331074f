/*
 * Sells parking places and bus upgrades for the money in GameManager::Para and keeps its labels,
 * sliders and buttons in step with what was bought. Awake restores the upgrade count before
 * GetData uses it for a price. The two upgrade methods check the limits themselves, take the
 * money, raise a count, save, then call GetData, while Update decides each frame which button can
 * be pressed. Closing starts in CloseMe and ends in the Kapaniyor coroutine, which hides the page.
 */
#include "core/ParkveOtoparkUi.h"

#include <algorithm>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ParkyeriController.h"
#include "core/SaveReads.h"
#include "core/ShopFloorFormulas.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "progression/MiniGorevManager.h"

namespace sff = shop_floor_formulas;
using engine::SaveFile;

namespace {

// The bus slider shows the upgrades bought, 0.2 each, up to this.
constexpr float kBusSliderMax = 59;
constexpr float kCloseDelay = 0.1f;

void Play(const engine::Handle<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

}  // namespace

// The number already bought sets the price: with 1 place it is (1.27² · 1 + 1) · 20, about 52.26.
double ParkveOtoparkUi::otoparkfiyat() const {
  return sff::ParkingPrice(GameManager::ParkYeriSayisi);
}

double ParkveOtoparkUi::otobusfiyat() const {
  return sff::BusUpgradePrice(upgOtobus);
}

// Without a controller the limit is 0, so nothing is sold; a zone with 200 places still stops at
// 120.
int ParkveOtoparkUi::ParkingLimit() const {
  const int places = _parkcontroller ? _parkcontroller->ParkYeriKapasitesi() : 0;
  return std::min(places, sff::kMaxParkingPlaces);
}

void ParkveOtoparkUi::Awake() {
  // An out-of-range count is pulled back, 0 becoming 1, while a missing one starts at 1 and is
  // written to the save at once.
  if (auto saved = SaveFile().TryLoad<int>("OtobusUpgradeSayisi")) {
    upgOtobus = save_reads::InRange("OtobusUpgradeSayisi", *saved, 1, sff::kMostBusUpgrades);
  } else {
    upgOtobus = 1;
    SaveFile().Set("OtobusUpgradeSayisi", 1);
  }
  const Lang& lang = Lang::Get();
  engine::SetText(_title, lang._titleparkhead());
  engine::SetText(_subtitle, lang._subtitlepark());
  engine::SetText(_titlepark, lang._titlepark());
  engine::SetText(_parksubtitle, lang._parksubtitle());
  engine::SetText(_parkupgradetext, lang.GELiSTiR());
  engine::SetText(_otobusupgradetext, lang.GELiSTiR());
  engine::SetText(_titleotobus, lang._titleotobus());
  engine::SetText(_otobussubtitle, lang._otobussubtitle());
  if (_parkslider) _parkslider->set_maxValue(static_cast<float>(sff::kMaxParkingPlaces));
  if (_otobusslider) _otobusslider->set_maxValue(kBusSliderMax);
  GetData();
}

void ParkveOtoparkUi::OnEnable() {
  if (_anim) _anim->Play("Base Layer.UpgradeUiOpening");
  SoundManager::Sfx(SoundManager::_click);
}

void ParkveOtoparkUi::GetData() {
  const int places = GameManager::ParkYeriSayisi;
  const float interval =
      sff::BusInterval(GameManager::OtobusGelmeSaniyesi, GameManager::Kart_OtobusSuresiArtisi);
  engine::SetText(_parkkac, "<sprite=3>" + std::to_string(places));
  engine::SetText(_otobuskac, "<sprite=4>" + ShortScaleString::parseFloat(interval, 3, 1000000));
  if (_parkslider) _parkslider->set_value(static_cast<float>(places));
  if (_otobusslider) _otobusslider->set_value(static_cast<float>(upgOtobus) * sff::kBusUpgradeStep);
  engine::SetText(_otobusfiyat, MoneyText(otobusfiyat()));
  engine::SetText(_parkfiyat, MoneyText(otoparkfiyat()));
}

// Money can change while the page is open, so the buttons are set every frame; MAX also replaces
// the price that GetData writes once a limit is reached.
void ParkveOtoparkUi::Update() {
  const bool parkingLeft = GameManager::ParkYeriSayisi < ParkingLimit();
  if (_otoparkbtn) _otoparkbtn->interactable = parkingLeft && GameManager::Para >= otoparkfiyat();
  if (!parkingLeft) engine::SetText(_parkfiyat, "MAX");
  const bool busLeft = GameManager::OtobusGelmeSaniyesi > sff::kFastestBusSeconds;
  if (_otobusbtn) _otobusbtn->interactable = busLeft && GameManager::Para >= otobusfiyat();
  if (!busLeft) engine::SetText(_otobusfiyat, "MAX");
}

void ParkveOtoparkUi::OtoparkUpgrade() {
  // Read before the count goes up, since the next place costs more; the count must also be up
  // before ParkYeriAc, which shows places by it.
  const double price = otoparkfiyat();
  if (GameManager::Para < price || GameManager::ParkYeriSayisi >= ParkingLimit()) return;
  Play(_parkingsliderparticle);
  GameManager::Para -= price;
  ++GameManager::ParkYeriSayisi;
  // The place is saved with the money it cost.
  SaveFile().Batch([] {
    SaveFile().Set("ParkYeriSayisi", GameManager::ParkYeriSayisi);
    GameManager::SavePara();
  });
  GetData();
  if (_parkcontroller) _parkcontroller->ParkYeriAc();
  Play(_parkingbtnparticle);
  SoundManager::Sfx(SoundManager::_upgrade);
}

void ParkveOtoparkUi::OtobusUpgrade() {
  // With upgOtobus at 1 the upgrade costs (1.75 + 1) · 160 = 440 and takes an interval of 60 s to
  // 59.8 s.
  const double price = otobusfiyat();
  if (GameManager::Para < price || GameManager::OtobusGelmeSaniyesi <= sff::kFastestBusSeconds)
    return;
  Play(_otobussliderparticle);
  GameManager::Para -= price;
  GameManager::OtobusGelmeSaniyesi -= sff::kBusUpgradeStep;
  ++upgOtobus;
  // Copied to a local so that the lambda can capture it by value; the other values it saves are
  // static.
  const int upgrades = upgOtobus;
  // The upgrade is saved with the money it cost.
  SaveFile().Batch([upgrades] {
    SaveFile().Set("OtobusGelmeSaniyesi", GameManager::OtobusGelmeSaniyesi);
    SaveFile().Set("OtobusUpgradeSayisi", upgrades);
    GameManager::SavePara();
  });
  GetData();
  Play(_otobusbtnparticle);
  SoundManager::Sfx(SoundManager::_upgrade);
}

void ParkveOtoparkUi::CloseMe() {
  MiniGorevManager::Refresh();
  CameraHandler::lokasyonclicktimer = 0;
  CameraHandler::yirmibes = true;
  if (_anim) _anim->Play("Base Layer.UpgradeUiClosing");
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Kapaniyor());
}

void ParkveOtoparkUi::CloseMeBuyuk() {
  if (GameManager::GuideDone) CloseMe();
}

// PageAcildi stays set through the delay, so the page counts as open until the moment it is
// hidden.
engine::Routine ParkveOtoparkUi::Kapaniyor() {
  co_await engine::WaitSeconds(kCloseDelay);
  CameraHandler::BolgeTiklandi = false;
  GameManager::PageAcildi = false;
  gameObject()->SetActive(false);
}
