#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"

class PageReferences;
class PowerUpTimers;

// The bonus-token page: the player's x2 earnings, x5 earnings, +30 % speed and lump-sum cash
// tokens, each used with its button (the boosters run on PowerUpTimers; the lump sum pays about
// twenty minutes of the shop's income at once), and the time left of the boosters they started.
// Each token, and 20 dig rights, is also bought here with crystals.
class BonusesExtraPage : public engine::Component {
 public:
  // The rows, in the page's order.
  enum Row : std::size_t { X2, X5, Per30, TopluPara, kRows };

  // The lump-sum amount, computed each time the page opens.
  static inline double dakika20kazanc = 0;
  // Lump-sum tokens used in this run (the headless summary counts them with the boosters).
  static inline int lumpSumsUsed = 0;
  // Tokens and dig rights bought with crystals in this run.
  static inline int crystalBuys = 0;

  // The crystal prices of the x2, x5, +30 % and lump-sum tokens and of the 20 dig rights.
  int kristal2xfiyat = 0, kristal5xfiyat = 0, kristal30perfiyat = 0, kristalTopluparaperfiyat = 0,
      kristalKazi = 0;

  engine::Handle<engine::Label> _headtitle, _headsubtitle;
  std::array<engine::Handle<engine::Label>, kRows> _titles, _subtitles, _counts;
  std::array<engine::Handle<engine::Object>, kRows> _useButtons, _buyButtons;
  // The price labels of the token rows, then of the dig row; the dig row's title and subtitle.
  std::array<engine::Handle<engine::Label>, kRows + 1> _prices;
  engine::Handle<engine::Label> _kaziTitle, _kaziSubtitle;
  std::array<engine::Handle<engine::Label>, kRows> _useTexts;
  // The time left of the boosters of the x2, x5 and +30 % rows; shown with its parent.
  std::array<engine::Handle<engine::Label>, 3> _timers;
  engine::Handle<PowerUpTimers> _poweruptimers;
  engine::Handle<PageReferences> _pageRef;
  // The head-up display's token badge.
  engine::Handle<engine::Object> _infoAnaSayfa;

  // Opens the page when no page is open and the click guard lets a tap through.
  void Openit();
  // Opens the page from another page, which it hides.
  void OpenitSayfadan(engine::Object* closed);
  void GetData();
  // The crystal purchases; the resources-short pop-up when crystals are short.
  void X2EarningAl();
  void X5EarningAl();
  void Per30Al();
  void TopluParaTokenAl();
  void KaziHakkiAl();
  void X2EarningKullan(engine::Animator* shine);
  void X5EarningKullan(engine::Animator* shine);
  void Per30Kullan(engine::Animator* shine);
  void TopluParaKullan(engine::Animator* shine);
  void Closeit();

  void Start() override;
  void OnEnable() override;
  void Update() override;

  static void ResetStatics() {
    dakika20kazanc = 0;
    lumpSumsUsed = 0;
    crystalBuys = 0;
  }

 private:
  // Takes one token of `count` and saves it with what `use` changes; false with none left.
  bool Spend(int& count, const char* key, engine::Animator* shine, void (*use)(PowerUpTimers&));
  // Adds `amount` to `count` and takes `price` crystals, saved together; false when short.
  bool Buy(int& count, int amount, const char* key, int price);
  engine::Routine CloseLater();
};
