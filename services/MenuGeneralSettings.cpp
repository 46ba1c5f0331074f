#include "services/MenuGeneralSettings.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "services/GPManager.h"
#include "services/RateEnabler.h"
#include "services/TavkCloud.h"
#include "services/VornikCloud.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Write(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void MenuGeneralSettings::Start() {
  const Lang& lang = Lang::Get();
  Write(_title, lang.Menutitle());
  Write(_Ayarlartitle, lang.ayarlarbulut());
  Write(_cloudyukle, lang.bulutakaydet());
  Write(_veriKurtarmaAc, lang.verititle());
  Write(_veriTitle, lang.verititle());
  Write(_veriSubtitle, lang.verisubtitle());
  Write(_veriSubtitle2, lang.verisubtitle2());
  Write(_veriIndir, lang.veriyiindir());
  Write(_veriGuncelTitle, lang.verigunceltitle());
  Write(_veriGuncelSubtitle, lang.veriguncelsubtitle());
  bool on = engine::SaveFile().Exists("Cloudacilmis");
  Show(_cloudacik, on);
  Show(_cloudkapali, !on);
}

void MenuGeneralSettings::DilDegistir(int i) {
  GameManager::Language = i;
  engine::SaveFile().Set("Language", i);
  engine::Scenes().LoadScene("Loading");
}

void MenuGeneralSettings::Cloudacilsin() {
  if (GameManager::UserUniqueid.empty()) GPManager::Connectagain();
  if (!GameManager::UserUniqueid.empty()) {
    TavkCloud::timer = 245;
    Show(_cloudacik, true);
    Show(_cloudkapali, false);
    engine::SaveFile().Set("Cloudacilmis", true);
    Cloudacilmistir = true;
  }
  if (VornikCloud::OynadigiTumZamanSaniyesi > 30 && _rateEnabler) _rateEnabler->OpenRater();
}

void MenuGeneralSettings::UploaddMyData() {
  if (GameManager::UserUniqueid.empty()) {
    GPManager::Connectagain();
    return;
  }
  TavkCloud::timer = 249;
  Show(_dataloadingicon, true);
  if (_dataloadingicon && _dataloadingicon->childCount() > 1) {
    _dataloadingicon->GetChild(1)->SetActive(true);
  }
  StartCoroutine(HideUploadIconAfterCheck());
}

// The routine that hides the upload indicator stops with the page; a page closed before the
// check has run must not open again with the indicator still up.
void MenuGeneralSettings::OnDisable() {
  Show(_dataloadingicon, false);
}

// The upload indicator stays up until the check it brought forward has run.
engine::Routine MenuGeneralSettings::HideUploadIconAfterCheck() {
  // Named waits: GCC 12 destroys a lambda written inside a co_await expression twice.
  engine::WaitUntil checkDue([] { return TavkCloud::timer < 249; });
  co_await checkDue;
  engine::WaitUntil checkEnded([] { return !TavkCloud::CheckRunning(); });
  co_await checkEnded;
  Show(_dataloadingicon, false);
}

void MenuGeneralSettings::OpenCloudPage() {
  if (GameManager::UserUniqueid.empty()) {
    GPManager::Connectagain();
    return;
  }
  Show(_veriKurtarmaPage, true);
  Show(_verilerYazilari, true);
  Show(_veriKurtarmaLoading, false);
  Show(_kurtarilacakVeriYok, false);
  if (_baglantiHatasi) _baglantiHatasi->gameObject()->SetActive(false);
}

void MenuGeneralSettings::CloseCloudPage() {
  Show(_veriKurtarmaPage, false);
  Show(_verilerYazilari, true);
  Show(_veriKurtarmaLoading, false);
  Show(_kurtarilacakVeriYok, false);
  if (_baglantiHatasi) _baglantiHatasi->gameObject()->SetActive(false);
}

void MenuGeneralSettings::DownloadMyData() {
  StartCoroutine(SyncFile());
}

void MenuGeneralSettings::ShowRestoreFailed() {
  Show(_veriKurtarmaLoading, false);
  if (_baglantiHatasi) {
    _baglantiHatasi->text = kConnectionError;
    _baglantiHatasi->gameObject()->SetActive(true);
  }
}

// A restore replaces the save file only with a download that passed the backup check, and only
// once the old game is gone (TavkCloud::RestoreAndReload); any failure on the way keeps the old
// file, says "Connection error" and reloads nothing.
engine::Routine MenuGeneralSettings::SyncFile() {
  Show(_verilerYazilari, false);
  Show(_veriKurtarmaLoading, true);
  const std::string id = GameManager::UserUniqueid;
  auto endpoint = VornikCloud::Configured();
  if (!endpoint || id.empty()) {
    engine::Log::Error(endpoint ? "cloud restore: not signed in to the game service"
                                : "cloud restore: the cloud backup is not configured");
    ShowRestoreFailed();
    co_return;
  }
  VornikCloud cloud(*endpoint);
  co_await cloud.DownloadTimestamp(engine::Runtime::kSaveFileName, VornikCloud::kUserName, id);
  if (cloud.isError()) {
    engine::Log::Error("cloud restore: " + cloud.error());
    ShowRestoreFailed();
    co_return;
  }
  std::int64_t server = 0;
  try {
    server = cloud.timestamp().ToUnixSeconds();
  } catch (const VornikCloud::FormatError& e) {
    engine::Log::Error(std::string("cloud restore: ") + e.what());
    ShowRestoreFailed();
    co_return;
  }
  engine::Log::Info("cloud restore: the server's play counter is " + std::to_string(server));
  if (VornikCloud::OynadigiTumZamanSaniyesi >= server) {
    Show(_veriKurtarmaLoading, false);
    Show(_kurtarilacakVeriYok, true);
    co_return;
  }
  TavkCloud::Pause pause;
  co_await cloud.DownloadFile(engine::Runtime::kSaveFileName, VornikCloud::kUserName, id, server);
  if (cloud.isError()) {
    engine::Log::Error("cloud restore: " + cloud.error());
    ShowRestoreFailed();
    co_return;
  }
  engine::Log::Info("cloud restore: the backup of play counter " + std::to_string(server) +
                    " passed its check; the game restarts from it");
  co_await engine::WaitSeconds(1);
  if (!TavkCloud::RestoreAndReload(*cloud.data())) {
    engine::Log::Error("cloud restore: no cloud-backup object carries the reload");
    ShowRestoreFailed();
  }
}
