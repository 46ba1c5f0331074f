#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/DigFormulas.h"

class BalikTut;

// One dug item's detail panel: its six value rows (shown where it or the slot's item has the
// value), its level, rarity frame and icon. On the found item's panel (`yeniitem`) each row's
// arrows say whether the found value beats the slot's, and the base counts better minus worse.
class BalikMalzemesi : public engine::Component {
 public:
  // The value labels in value order; each label's row is its parent, whose second child is the
  // down arrow and third child the up arrow.
  std::array<engine::Handle<engine::Label>, dig_formulas::kValues> _Bulunanitem_veriler{};
  engine::Handle<engine::Label> _Bulunanitem_level;
  engine::Handle<engine::Object> _Bulunanitem_cerceve;
  engine::Handle<engine::Image> _Bulunanitem_icon;
  bool yeniitem = false;
  engine::Handle<BalikTut> _baliktut;

  void GetData(const dig_formulas::Values& values, int level, int bulunanRareType, int iconNum,
               const dig_formulas::Ranks& ozelliksirasi, int itemType);
  void upDownicon(float itemdata, int itemType, int powerType);

 private:
  dig_formulas::Values Held(int itemType) const;
};
