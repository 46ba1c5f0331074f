/*
 * Stores one item per slot in the save and draws it on that slot's card. Save and Load are static
 * mirrors of each other, joined only by the key stems and the slot number. A card copies the
 * loaded item into its own fields, and both its labels and the detail panel are filled from those
 * copies, so a card has to be told through YeniBulundu when its slot was saved again.
 */
#include "operations/BalikMalzemesiKucuk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Lang.h"
#include "core/SaveReads.h"
#include "operations/BalikMalzemesi.h"
#include "operations/BalikTut.h"

using engine::SaveFile;

namespace {

// Stem "OperasyonLevel" and slot 2 give "OperasyonLevel2".
std::string Key(const char* stem, int slot) {
  return stem + std::to_string(slot);
}

// Power and health are kept as whole numbers within the save's counts.
int Whole(float v) {
  // A value of 12.9 is kept as 12, and a negative one as 0.
  return static_cast<int>(
      std::clamp(std::trunc(v), 0.f, static_cast<float>(save_reads::kMostCount)));
}

// In the order of the values from index 2 on. Save and Load both use k + 2, so reordering these
// stems would swap the stats of items already saved.
constexpr const char* kFloatStems[] = {"OperasyonSANSitemNum", "OperasyonREGENitemNum",
                                       "OperasyonCOMBOitemNum", "OperasyonSTUNitemNum"};

}  // namespace

void BalikMalzemesiKucuk::Save(int slot, const Kept& item) {
  // Load takes the level key as the sign of a filled slot, so that key must not reach the save
  // without the other eight.
  SaveFile().Batch([&] {
    SaveFile().Set(Key("OperasyonGUCitemNum", slot), Whole(item.values[0]));
    SaveFile().Set(Key("OperasyonHPitemNum", slot), Whole(item.values[1]));
    for (std::size_t k = 0; k < std::size(kFloatStems); ++k)
      SaveFile().Set(Key(kFloatStems[k], slot), item.values[k + 2]);
    SaveFile().Set(Key("OperasyoniconNum", slot), item.iconNum);
    SaveFile().Set(Key("OperasyonRarity", slot), item.rarity);
    SaveFile().Set(Key("OperasyonLevel", slot), item.level);
  });
}

std::optional<BalikMalzemesiKucuk::Kept> BalikMalzemesiKucuk::Load(int slot) {
  if (!SaveFile().Exists(Key("OperasyonLevel", slot))) return std::nullopt;
  Kept item;
  item.values[0] =
      static_cast<float>(save_reads::Count(Key("OperasyonGUCitemNum", slot).c_str(), 0));
  item.values[1] =
      static_cast<float>(save_reads::Count(Key("OperasyonHPitemNum", slot).c_str(), 0));
  for (std::size_t k = 0; k < std::size(kFloatStems); ++k) {
    const float v = SaveFile().Load(Key(kFloatStems[k], slot), 0.f);
    // std::max alone would let NaN or infinity through, and one such slot would spoil every total
    // it is added to.
    item.values[k + 2] = std::isfinite(v) ? std::max(v, 0.f) : 0.f;
  }
  item.level =
      save_reads::IntInRange(Key("OperasyonLevel", slot).c_str(), 1, 0, save_reads::kMostCount);
  item.rarity =
      save_reads::IntInRange(Key("OperasyonRarity", slot).c_str(), 1, 1, dig_formulas::kRarities);
  item.iconNum =
      save_reads::IntInRange(Key("OperasyoniconNum", slot).c_str(), 0, 0, dig_formulas::kIcons - 1);
  return item;
}

void BalikMalzemesiKucuk::Start() {
  Read();
}

// On an empty slot only `exist` changes; the other fields keep their earlier contents.
bool BalikMalzemesiKucuk::Read() {
  const std::optional<Kept> item = Load(itemType);
  exist = item.has_value();
  if (!item) return false;
  BulunanItemData = item->values;
  // Set before DataGir, which picks the icon from this field.
  iconNum = item->iconNum;
  DataGir(item->level, item->rarity);
  return true;
}

void BalikMalzemesiKucuk::DataGir(int lvl, int rar) {
  level = lvl;
  rarity = rar;
  if (_Sahipitem_level) _Sahipitem_level->text = std::to_string(lvl) + " " + Lang::Get().seviye();
  if (engine::Object* frames = _Sahipitem_cerceve.get()) {
    for (int i = 0; i < frames->childCount(); ++i)
      frames->GetChild(i)->SetActive(rar == i + 1);
  }
  const BalikTut* base = _balikTut.get();
  if (_Sahipitem_icon && base) _Sahipitem_icon->sprite = base->IconOf(itemType, iconNum);
}

void BalikMalzemesiKucuk::YeniBulundu() {
  Read();
  exist = true;
}

void BalikMalzemesiKucuk::incele() {
  BalikMalzemesi* panel = _oneCikanitem.get();
  const BalikTut* base = _balikTut.get();
  if (!exist || !panel || !base) return;
  // itemType must be a valid index of ozellikInfo. It also names the slot the panel compares with,
  // which here is the item itself.
  panel->GetData(BulunanItemData, level, rarity, iconNum,
                 base->ozellikInfo[static_cast<std::size_t>(itemType)], itemType);
  panel->gameObject()->SetActive(true);
}

void BalikMalzemesiKucuk::Closeincele() {
  if (BalikMalzemesi* panel = _oneCikanitem.get()) panel->gameObject()->SetActive(false);
}
