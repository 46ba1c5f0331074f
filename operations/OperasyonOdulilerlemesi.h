#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/DigFormulas.h"

// The operation base's reward track: a looped list of steps, of which each PvE win pays the next
// one, times the operation pass's level (standard 1, silver 2, golden 3); its strip shows seven
// steps around the next one. The pass page offers the silver and golden passes through the
// market and pops up by itself once a run while the golden pass is not owned.
class OperasyonOdulilerlemesi : public engine::Component {
 public:
  // The page popped up by itself in this run; track steps paid since the process started.
  static inline bool showpass = false;
  static inline int stepsPaid = 0;

  std::vector<dig_formulas::TrackKind> OdullerSiralama;
  // The sprite of each kind, in kind order.
  std::array<std::string, dig_formulas::kTrackKinds> _odullericon{};
  std::array<engine::Handle<engine::Image>, 7> _iconsTop{};
  std::array<engine::Handle<engine::Label>, 7> _sirakac{};
  engine::Handle<engine::Image> _iconFightUi;
  engine::Handle<engine::Label> _kacFightUi;

  engine::Handle<engine::Object> _passPage, _silverpre, _topPremiums;
  engine::Handle<engine::Label> _topPremiumsTexts, _passtitle, _silverpasstitle,
      _silverpasssubtitle, _silverpassfiyat, _sonsuzakadar2kati, _goldenpasstitle,
      _goldenpasssubtitle, _goldenpassfiyat, _goldenkadar2kati;

  // Pays the step of the next win (called by the battle before it counts the win).
  void VerOdulu();
  void GosteriCek();
  std::string VerSprite(int kim);
  void TopOdullerAyarla(int kacigoster, int sira);
  void ReloadTexts();
  void OpenClosePremiumPage();
  void BuyPackSilver();
  void BuyPackGolden();

  void OnEnable() override;
  void OnApplicationFocus(bool) override { ReloadTexts(); }

  static void ResetStatics() {
    showpass = false;
    stepsPaid = 0;
  }

 private:
  int Length() const { return static_cast<int>(OdullerSiralama.size()); }
  dig_formulas::TrackKind KindAt(int entry) const;
  void GoldenPrice();
  engine::Routine startlate();
};
