#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class PromosyonUi;

// The product promotion on the head-up display: the button that leads to the promotion page, the
// badge with the running promotion's countdown, the running clock and the start of a promotion.
// While a promotion runs, GameManager::PromosyonluUrunNumarasi holds the promoted product's place
// in the list of built products (-2 while the wait after a promotion runs, -1 while a product
// may be chosen) and PromosyonluUrunKendiNumarasi its station number.
class Promosyon : public engine::Component {
 public:
  // The station number of the product last promoted, -1 for none.
  static inline int PromosyonluUrunKendiNumarasi = 0;
  // The running promotion's length in seconds and the minutes its countdown starts from.
  static inline int PromosyonDakikaMax = 0;
  static inline int PromosyonMinDeger = 0;
  // Promotions started in this run (the headless summary reports them).
  static inline int promotionsStarted = 0;

  std::string PromosyonTimerPus;
  engine::Handle<engine::Label> _promosyonAcikTimer;  // its parent is the badge
  engine::Handle<engine::Image> _icontop;
  engine::Handle<PromosyonUi> _promoui;
  engine::Handle<engine::Object> _promosyonBtn;
  float timer = 0;
  bool promocheck = false;

  // Starts the promotion of product i of the built products; nothing for a place with none.
  void PromosyonYap(int i);
  // The running clock, once a second.
  void PromosyonCalistir();

  void Start() override;
  void Update() override;

  static void ResetStatics() {
    PromosyonluUrunKendiNumarasi = 0;
    PromosyonDakikaMax = 0;
    PromosyonMinDeger = 0;
    promotionsStarted = 0;
  }

 private:
  void ShowBadge(bool shown);
  void End();
  engine::Routine IconLater();
};
