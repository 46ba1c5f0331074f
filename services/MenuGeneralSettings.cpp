#include "services/MenuGeneralSettings.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "services/GPManager.h"
#include "services/MakerLinks.h"
#include "services/RateEnabler.h"
#include "services/TavkCloud.h"
#include "services/VornikCloud.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// A switch's on mark, its first child, shows while the feature is on.
void ShowMark(const engine::Handle<engine::Object>& button, bool on) {
  if (button && button->childCount() > 0) button->GetChild(0)->SetActive(on);
}

void Click() {
  SoundManager::Sfx(SoundManager::_click);
}

}  // namespace

void MenuGeneralSettings::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_title, lang.Menutitle());
  engine::SetText(_Ayarlartitle, lang.ayarlarbulut());
  engine::SetText(_cloudyukle, lang.bulutakaydet());
  engine::SetText(_veriKurtarmaAc, lang.verititle());
  engine::SetText(_veriTitle, lang.verititle());
  engine::SetText(_veriSubtitle, lang.verisubtitle());
  engine::SetText(_veriSubtitle2, lang.verisubtitle2());
  engine::SetText(_veriIndir, lang.veriyiindir());
  engine::SetText(_veriGuncelTitle, lang.verigunceltitle());
  engine::SetText(_veriGuncelSubtitle, lang.veriguncelsubtitle());
  engine::SetText(_Dillertitle, lang.diller());
  engine::SetText(_yardimtitle, lang.yardimiletisim());
  engine::SetText(_destek, lang.destek());
  engine::SetText(_privacy, lang.privacy());
  engine::SetText(_rateus, lang.rateus());
  ShowMark(_titresimObj, !TitresimOnOf);
  ShowMark(_seslerObj, !EfektOnOf);
  ShowMark(_muzikObj, !MuzikOnOf);
  ShowMark(_bildirimlerObj, !BildirimOnOf);
  maker_links::HideWithout(maker_links::kMarket, _rateusBtn);
  maker_links::HideWithout(maker_links::kSupport, _destekBtn);
  maker_links::HideWithout(maker_links::kWebsite, _websiteBtn);
  maker_links::HideWithout(maker_links::kPhotos, _instagramBtn);
  maker_links::HideWithout(maker_links::kVideos, _youtubeBtn);
  bool on = engine::SaveFile().Exists("Cloudacilmis");
  Show(_cloudacik, on);
  Show(_cloudkapali, !on);
}

void MenuGeneralSettings::Closepage() {
  GameManager::PageAcildi = false;
  gameObject()->SetActive(false);
  Click();
}

void MenuGeneralSettings::Flip(bool& off, const char* key,
                               const engine::Handle<engine::Object>& button) {
  off = !off;
  engine::SaveFile().Set(key, off);
  ShowMark(button, !off);
}

// The switch's own click comes last: with effects just switched off the sound manager keeps it
// silent, with vibration just switched off it gives no pulse.
void MenuGeneralSettings::TitresimAc() {
  Flip(TitresimOnOf, "TitresimOnOf", _titresimObj);
  Click();
}

void MenuGeneralSettings::EfektAc() {
  Flip(EfektOnOf, "EfektOnOf", _seslerObj);
  if (SoundManager* sm = SoundManager::instance.get()) {
    for (engine::AudioSource* source : {sm->efxSource.get(), sm->CashSource.get()}) {
      if (!source) continue;
      if (EfektOnOf) {
        source->Stop();
      } else {
        source->Play();
      }
    }
  }
  Click();
}

void MenuGeneralSettings::MuzikAc() {
  Flip(MuzikOnOf, "MuzikOnOf", _muzikObj);
  SoundManager* sm = SoundManager::instance.get();
  if (engine::AudioSource* music = sm ? sm->musicSource.get() : nullptr) {
    if (MuzikOnOf) {
      music->Stop();
    } else {
      music->Play();
    }
  }
  Click();
}

// Switched back on, nothing is scheduled at once: the reminders come back the next time their
// scene starts.
void MenuGeneralSettings::BildirimAc() {
  Flip(BildirimOnOf, "BildirimOnOf", _bildirimlerObj);
  if (BildirimOnOf) {
    engine::LocalNotifications& n = engine::Runtime::Current().notifications();
    n.CancelAllDisplayed();
    n.CancelAllScheduled();
  }
  Click();
}

void MenuGeneralSettings::Rateus() {
  engine::SaveFile().Set("Feedlendi", 1);
  GameManager::Rated = 1;
  maker_links::Open(maker_links::kMarket);
}

void MenuGeneralSettings::SupportOpen() {
  maker_links::Open(maker_links::kSupport);
  Click();
}

void MenuGeneralSettings::WebsiteOpen() {
  maker_links::Open(maker_links::kWebsite);
  Click();
}

void MenuGeneralSettings::instagramOpen() {
  maker_links::Open(maker_links::kPhotos);
  Click();
}

void MenuGeneralSettings::youtubeOpen() {
  maker_links::Open(maker_links::kVideos);
  Click();
}

void MenuGeneralSettings::OpenGdpr() {
  Show(_gdpr, true);
}

void MenuGeneralSettings::CloseGdpr() {
  Show(_gdpr, false);
}

void MenuGeneralSettings::DilDegistir(int i) {
  GameManager::Language = i;
  // The reload reads everything back from the save file: what the shop earned since the last
  // 30-second tick goes into it first, or the change of language would take it away.
  engine::SaveFile().Batch([i] {
    engine::SaveFile().Set("Language", i);
    GameManager::SaveRunningBusiness();
  });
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
