/*
 * Fills the head-up display in two ways: Start writes the translated texts once, and Update
 * compares the shared totals of GameManager with the values it last drew. Whole numbers and chest
 * stocks go through one helper that stores the new value while it reports the change, so a label
 * has to be written in the same frame as the test. Money is a fractional number and is compared on
 * its own.
 */
#include "core/CanvasJobs.h"

#include <string>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "monetization/ShopUi.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// A plain count: redrawn when it changed, remembered in `shown`.
bool Changed(int value, int& shown) {
  // Testing and remembering are one step: going from 5 to 7 returns true once and leaves 7 in
  // `shown`, so a second test of the same value returns false.
  if (value == shown) return false;
  shown = value;
  return true;
}

// A chest button is shown while its stock lasts; its label shows the count.
void Chest(int count, int& shown, const engine::Handle<engine::Object>& button,
           const engine::Handle<engine::Label>& label) {
  // A stock of 0 also differs from the initial -1, so the first frame hides the buttons of empty
  // stocks.
  if (!Changed(count, shown)) return;
  Show(button, count > 0);
  engine::SetText(label, std::to_string(count));
}

}  // namespace

void CanvasJobs::Start() {
  const Lang& lang = Lang::Get();
  if (GameManager::agegectim) {
    engine::SetText(_agetitle, lang.agegectimtitle());
    engine::SetText(_agesubtitle, lang.agegectimsubtitle());
    Show(_agegectimyukarda, true);
    // The flag is used up here, so a later start of the display does not announce the same age
    // again.
    GameManager::agegectim = false;
    SoundManager::Sfx(SoundManager::_clap);
  }
  const std::string bottom[] = {lang.OPERASYONBUYUK(), lang.ekipman(), lang.teklif(),
                                lang.komutan(), lang.market()};
  for (std::size_t i = 0; i < _bottombtntexts.size(); ++i)
    engine::SetText(_bottombtntexts[i], bottom[i]);
  engine::SetText(_kaynakyokminitext, lang.kaynakyokmini());
  engine::SetText(_minigorevcollect, lang.reklamizle());
  engine::SetText(_income2xsup, lang.income());
}

void CanvasJobs::Update() {
  // A money value that is not a number never equals itself; it is written as "0" every frame.
  if (GameManager::Para != oldpara) {
    oldpara = GameManager::Para;
    engine::SetText(_para, ShortScaleString::parseDouble(GameManager::Para, 1, 1000000, true));
  }
  if (Changed(GameManager::Mcoin, oldmcoin)) engine::SetText(_mcoin, std::to_string(oldmcoin));
  if (Changed(GameManager::Rozetcoin, oldrozet))
    engine::SetText(_rozetcoin, std::to_string(oldrozet));
  if (Changed(GameManager::ReklamKuponu, oldreklamkupon))
    engine::SetText(_reklamkupon, std::to_string(oldreklamkupon));
  // The icon animation also plays on the first frame, when the old value is still -1.
  if (Changed(GameManager::Crystal, oldcrystal)) {
    engine::SetText(_crystal, std::to_string(oldcrystal));
    if (_crystaliconanim) _crystaliconanim->Play("Base Layer.topiconanim");
  }
  if (Changed(GameManager::BankadaBirikenCrystal, oldpiggy)) {
    if (_piggyslider) {
      _piggyslider->set_maxValue(200);
      _piggyslider->set_value(static_cast<float>(oldpiggy));
    }
    engine::SetText(_piggytext, "<sprite=1>" + std::to_string(oldpiggy));
    const bool balloon = ShopUi::normalchestreklamhakki > 0 && GameManager::GuideDone;
    Show(_balonChestinapp, balloon);
    Show(_balonChestinappicerisi, balloon);
  }
  Chest(GameManager::Chest_Normal, normal, _ChestNormal, _normaladet);
  Chest(GameManager::Chest_Golden, golden, _ChestGolden, _goldenadet);
  Chest(GameManager::KartChest[0], commonkartchest, _ChestKartCommon, _kartcommonadet);
  Chest(GameManager::KartChest[1], rarekartchest, _ChestKartRare, _kartrareadet);
  Chest(GameManager::KartChest[2], epickartchest, _ChestKartEpic, _kartepicadet);
  Chest(GameManager::KartChest[3], legendkartchest, _ChestKartLegend, _kartlegendadet);
}
