#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

class RateEnabler;

// The settings menu. Its switches are true when the feature is switched OFF. Its cloud part:
// the backup switch, the upload button and the data-recovery panel that restores a newer
// backup and restarts the game.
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

  // The texts in the current language and the cloud switch's indicators.
  void Start() override;
  void OnDisable() override;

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
  void ShowRestoreFailed();
  engine::Routine HideUploadIconAfterCheck();
};
