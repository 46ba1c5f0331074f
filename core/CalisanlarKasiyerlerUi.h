#pragma once

#include <array>

#include "core/StaffFormulas.h"
#include "engine/Engine.h"

class PageReferences;

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

// The staff page, full screen: it hires employees and opens further cash desks with money, and
// lists a training row (KasiyerUpgradeUi) for each open desk. Each purchase is saved with the
// money it cost.
class CalisanlarKasiyerlerUi : public engine::Component {
 public:
  // The base price of the next desk by the number of desks already open; the age multiplies it.
  std::array<double, staff_formulas::kMostDesks> kasiyerFiyatayar{};
  // Seconds towards the next refresh of the buttons.
  float timer = 0;

  engine::Handle<PageReferences> _pageRef;
  engine::Handle<engine::Label> _headtitle, _headsubtitle, _isealcalisantitle,
      _isealcalisansubtitle, _isealcalisanupgradetext, _isealcalisanfiyat, _isealkasiyertitle,
      _isealkasiyersubtitle, _isealkasiyerupgradetext, _isealkasiyerfiyat, _calisankac, _kasiyerkac;
  engine::Handle<engine::Button> _calisanbtn, _kasiyerbtn;
  // The list of desk rows: child i is the row of desk i.
  engine::Handle<engine::RectTransform> _contentKasiyerler;

  double calisanfiyat() const;
  double kasiyerfiyat() const;
  // Writes the prices, the counts and the list's height.
  void GetText();
  // Shows the rows of the open desks.
  void KasaContent();
  void CalisaniseAl();
  void KasiyeriseAl();
  void CloseMe();

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Kapaniyor();
  // Employee slots the shop has: the children of the dispatcher's slot parent.
  static int CalisanSlotlari();
  bool CanHire() const;
  bool CanOpenDesk() const;
  void Refresh();
};
