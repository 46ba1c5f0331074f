#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

class RateEnabler;

// The settings menu: the four switches (vibration, effect sounds, music, notifications; each
// static is true when its feature is switched OFF), the language list, the rate button, the links
// to the maker's pages and the privacy panel. Its cloud part: the backup switch, the upload
// button and the data-recovery panel that restores a newer backup and restarts the game.
class MenuGeneralSettings : public engine::Component {
 public:
  static inline bool EfektOnOf = false;
  static inline bool TitresimOnOf = false;
  static inline bool MuzikOnOf = false;
  static inline bool BildirimOnOf = false;
  static inline bool Cloudacilmistir = false;

  // The fixed text of a restore that failed.
  static constexpr const char* kConnectionError = "Connection error";

  engine::Handle<engine::Object> _cloudacik;
  engine::Handle<engine::Object> _cloudkapali;
  engine::Handle<engine::Object> _dataloadingicon;
  engine::Handle<engine::Object> _veriKurtarmaPage;
  engine::Handle<engine::Object> _verilerYazilari;
  engine::Handle<engine::Object> _veriKurtarmaLoading;
  engine::Handle<engine::Object> _kurtarilacakVeriYok;
  engine::Handle<engine::Label> _baglantiHatasi;  // "Connection error" after a failed restore
  engine::Handle<RateEnabler> _rateEnabler;

  // The page's titles, the upload button's text and the data-recovery texts: the opener's,
  // the panel's title, its two explanations, its download button and its up-to-date message.
  engine::Handle<engine::Label> _title, _Ayarlartitle, _cloudyukle;
  engine::Handle<engine::Label> _veriKurtarmaAc, _veriTitle, _veriSubtitle, _veriSubtitle2,
      _veriIndir, _veriGuncelTitle, _veriGuncelSubtitle;
  // The titles of the languages and help sections, and the texts of the support, privacy and
  // rate buttons.
  engine::Handle<engine::Label> _Dillertitle, _yardimtitle, _destek, _privacy, _rateus;
  // The switches of vibration, effect sounds, music and notifications; child 0 of each is its on
  // mark.
  engine::Handle<engine::Object> _titresimObj, _seslerObj, _muzikObj, _bildirimlerObj;
  // The privacy panel.
  engine::Handle<engine::Object> _gdpr;
  // The buttons that open a page outside the game, hidden when their link has no address.
  engine::Handle<engine::Object> _rateusBtn, _destekBtn, _websiteBtn, _instagramBtn, _youtubeBtn;

  // The texts in the current language, the switches' marks, the cloud switch's indicators.
  void Start() override;
  void OnDisable() override;

  void Closepage();
  // Each switch inverts its static, saves it, shows its mark and clicks; effects and music stop
  // or start their sources, notifications switched off cancel every reminder.
  void TitresimAc();
  void EfektAc();
  void MuzikAc();
  void BildirimAc();
  // The player has rated: saved, and the game's page in the app market opened.
  void Rateus();
  void SupportOpen();
  void WebsiteOpen();
  void instagramOpen();
  void youtubeOpen();
  void OpenGdpr();
  void CloseGdpr();

  // The language choice: stores and saves the code, then reloads the loading scene, which loads
  // every global value again.
  void DilDegistir(int i);

  // The cloud switch: signs in when needed and switches the backup on.
  void Cloudacilsin();
  // "Save to Cloud": brings the next check forward to about a second from now.
  void UploaddMyData();
  void OpenCloudPage();
  void CloseCloudPage();
  // "Download Data": starts the restore.
  void DownloadMyData();
  engine::Routine SyncFile();

  static void ResetStatics() {
    EfektOnOf = TitresimOnOf = MuzikOnOf = BildirimOnOf = false;
    Cloudacilmistir = false;
  }

 private:
  void Flip(bool& off, const char* key, const engine::Handle<engine::Object>& button);
  void ShowRestoreFailed();
  engine::Routine HideUploadIconAfterCheck();
};
