/*
 * Fills a detail panel from the values its caller passes in and sets them against the item in the
 * same slot. GetData does the whole job in order: level and icon, then each row's visibility, text
 * and arrows, then the row order and the rarity frame. The slot's values come from the base's
 * cards through Held, so those cards must have read their item first. Nothing is saved here.
 */
#include "operations/BalikMalzemesi.h"

#include <cmath>
#include <string>

#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "engine/text/NumberText.h"
#include "operations/BalikMalzemesiKucuk.h"
#include "operations/BalikTut.h"

namespace {

// Where each value's row goes among its siblings: power, health and chance by their own ranks,
// the last three by the regeneration rank.
constexpr std::array<int, dig_formulas::kValues> kRankOf = {0, 1, 2, 3, 3, 3};

std::string Caption(int k) {
  const Lang& lang = Lang::Get();
  switch (k) {
    case 0:
      return lang.guc();
    case 1:
      return lang.hp();
    case 2:
      return lang.sans();
    case 3:
      return lang.yenileme();
    case 4:
      return lang.combo();
    default:
      return lang.stun();
  }
}

std::string ValueText(int k, float v) {
  if (k < 2) return Caption(k) + ": " + ShortScaleString::ParseMini_int(std::trunc(v), 2, 1000);
  return Caption(k) + ": %" + engine::FormatFixed(v, 2);
}

engine::Object* Row(const engine::Handle<engine::Label>& label) {
  return label ? label->gameObject()->parent() : nullptr;
}

}  // namespace

// An unknown slot, a missing base or a missing card gives all zeros, so a found item's positive
// values then count as better.
dig_formulas::Values BalikMalzemesi::Held(int itemType) const {
  const BalikTut* base = _baliktut.get();
  if (!base || itemType < 0 || itemType >= static_cast<int>(base->_elimizdekilerData.size()))
    return {};
  const BalikMalzemesiKucuk* card =
      base->_elimizdekilerData[static_cast<std::size_t>(itemType)].get();
  return card ? card->BulunanItemData : dig_formulas::Values{};
}

void BalikMalzemesi::GetData(const dig_formulas::Values& values, int level, int bulunanRareType,
                             int iconNum, const dig_formulas::Ranks& o, int itemType) {
  if (_Bulunanitem_level)
    _Bulunanitem_level->text = std::to_string(level) + " " + Lang::Get().seviye();
  const BalikTut* base = _baliktut.get();
  if (_Bulunanitem_icon && base) _Bulunanitem_icon->sprite = base->IconOf(itemType, iconNum);
  const dig_formulas::Values held = Held(itemType);
  for (int k = 0; k < dig_formulas::kValues; ++k) {
    const auto i = static_cast<std::size_t>(k);
    engine::Object* row = Row(_Bulunanitem_veriler[i]);
    if (!row) continue;
    // A value that only the slot's item has still gets a row: found 0 against held 5 shows the
    // loss with a down arrow.
    const bool shown = values[i] != 0 || held[i] != 0;
    row->SetActive(shown);
    if (!shown) continue;
    _Bulunanitem_veriler[i]->text = ValueText(k, values[i]);
    upDownicon(values[i], itemType, k);
  }
  // Hidden rows are placed too. With ranks 2, 0, 1, 3 in o, power goes to index 2, health to 0,
  // chance to 1, and the last three rows are each sent to 3.
  for (int k = 0; k < dig_formulas::kValues; ++k) {
    if (engine::Object* row = Row(_Bulunanitem_veriler[static_cast<std::size_t>(k)]))
      row->SetSiblingIndex(o[static_cast<std::size_t>(kRankOf[static_cast<std::size_t>(k)])]);
  }
  if (engine::Object* frames = _Bulunanitem_cerceve.get()) {
    // Rarity counts from 1 and children from 0, so rarity 3 lights child 2.
    for (int i = 0; i < frames->childCount(); ++i)
      frames->GetChild(i)->SetActive(bulunanRareType == i + 1);
  }
}

void BalikMalzemesi::upDownicon(float itemdata, int itemType, int powerType) {
  if (!yeniitem) return;
  engine::Object* row = Row(_Bulunanitem_veriler[static_cast<std::size_t>(powerType)]);
  BalikTut* base = _baliktut.get();
  if (!row || row->childCount() < 3) return;
  const float h = Held(itemType)[static_cast<std::size_t>(powerType)];
  // Equal values hide both arrows and leave the base's count alone.
  row->GetChild(2)->SetActive(itemdata > h);
  row->GetChild(1)->SetActive(itemdata < h);
  if (!base) return;
  // Three better values and one worse add up to 2. This class does not reset the count, so filling
  // the panel twice counts the item twice unless it is cleared in between.
  if (itemdata > h) base->bulunanitemdahaiyi += 1;
  if (itemdata < h) base->bulunanitemdahaiyi -= 1;
}
