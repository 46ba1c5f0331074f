#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class PageReferences;
class PromoBtn;
class Promosyon;
class RewardAdsManager;

// The promotion page: while a product may be chosen, the list of built products with what each
// earns in five minutes and its halved preparation time; while a promotion runs, the promoted
// product with the pause button; while the wait after a promotion runs, its countdown and the
// advert (kind 5) that ends it at once. The wait is counted only while the page is open.
class PromosyonUi : public engine::Component {
 public:
  static constexpr std::size_t kRows = 10;

  // The moment from which the wait is measured, its length in seconds and the minutes its
  // countdown starts from.
  static inline std::string Bekleme_PromosyonTimerPus{};
  static inline int Bekleme_PromosyonDakikaMax = 0;
  static inline int Bekleme_PromosyonMinDeger = 0;
  // Waits ended by the advert in this run (the headless summary reports them).
  static inline int waitsSkipped = 0;

  engine::Handle<engine::Label> _title, _subtitle, _subtitle2, _subtitleduraklat, _tamamlandi,
      _tamamlandisubtitle, _timer, _resetle, _durdur, _promoinfotitle, _promoinfosub;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Object> _SecimAlani, _BeklemeAlani, _SureGosterAlani, _promosyoninfo;
  // The list's rows, each with its promote button.
  std::array<engine::Handle<engine::Object>, kRows> _rows;
  std::array<engine::Handle<PromoBtn>, kRows> _buttons;
  int oldi = -10;
  engine::Handle<RewardAdsManager> _ads;
  engine::Handle<Promosyon> _promosyon;
  engine::Handle<PageReferences> _pageRef;

  void PromosyonCalistir();
  void Duraklat();
  void Reklamizle();
  void Reklamizlendi();
  void Close();
  void UrunleriAyarla();
  void simdiPromo();
  void PromoCoded(int i);

  void Start() override;
  void OnEnable() override;
  void Update() override;

  static void ResetStatics() {
    Bekleme_PromosyonTimerPus.clear();
    Bekleme_PromosyonDakikaMax = 0;
    Bekleme_PromosyonMinDeger = 0;
    waitsSkipped = 0;
  }
};
