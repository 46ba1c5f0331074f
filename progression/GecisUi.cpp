/*
 * Runs the page that offers the move to the next age. Enabling it fills the texts and clears
 * `tasiniyor_`, and Update keeps the button and sales count current. A purchase sets that flag
 * and, after a short wait, loads the scene "Gecis", where AgeGecis makes the move.
 */
#include "progression/GecisUi.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "events/ChallangeEventManager.h"

using GM = GameManager;

void GecisUi::OnEnable() {
  PageReferences::tamsayfa = true;
  tasiniyor_ = false;
  const Lang& lang = Lang::Get();
  if (_Headtitle) _Headtitle->text = lang.agegecistitle();
  if (_Headsubtitle) _Headsubtitle->text = lang.agegecissubtitle();
  if (_title) _title->text = GM::Bolumismi + " " + lang.bolgesi();
  if (_subtitle) _subtitle->text = lang.agesubtitle();
  if (_profit) {
    // The factor shown is the number of the next age: "2x" while the player is in age 1.
    _profit->text = lang.kazanc() + " <sprite=0>" + std::to_string(GM::BulunduguBolum + 1) + "x";
  }
  if (_rewards) _rewards->text = lang.tasinmaodulleri();
  if (_tasinbtn) _tasinbtn->interactable = false;
  if (_yenibolumyok) _yenibolumyok->SetActive(false);
  if (_loadingshow) _loadingshow->SetActive(false);
}

void GecisUi::Update() {
  const bool enough = GM::YapilanToplamSatis >= GM::MaxSatisSayisi;
  if (_tasinbtn) _tasinbtn->interactable = enough;
  const Lang& lang = Lang::Get();
  if (_btnustutasin) {
    _btnustutasin->text = enough ? lang.agebtnustu1() : lang.tasinmakicinsatisyapmalisin();
  }
  if (_adet) {
    _adet->text = std::to_string(GM::YapilanToplamSatis) + "/" + std::to_string(GM::MaxSatisSayisi);
  }
}

void GecisUi::BuyAge() {
  const GameManager* gm = _gm.get();
  // Being in the last age is checked before the sales, so the notice appears even when sales are
  // short.
  if (!gm || static_cast<int>(gm->Bolumler.size()) == GM::BulunduguBolum) {
    if (_yenibolumyok) _yenibolumyok->SetActive(true);
    return;
  }
  if (GM::YapilanToplamSatis < GM::MaxSatisSayisi || tasiniyor_) return;
  // Set before the wait starts, so a second tap cannot start another move and CloseMe is refused
  // meanwhile.
  tasiniyor_ = true;
  if (_loadingshow) _loadingshow->SetActive(true);
  SoundManager::Sfx(SoundManager::_gecis);
  StartCoroutine(waitforit());
}

engine::Routine GecisUi::waitforit() {
  co_await engine::WaitSeconds(1.2);
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_YeniBolumeGec, 1);
  engine::Scenes().LoadScene("Gecis");
}

void GecisUi::CloseMe() {
  if (tasiniyor_) return;
  CameraHandler::lokasyonclicktimer = 0;
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Kapaniyor());
}

engine::Routine GecisUi::Kapaniyor() {
  // The page stays active during this wait and is switched off only after the flags are cleared.
  co_await engine::WaitSeconds(0.1);
  CameraHandler::BolgeTiklandi = false;
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
}
