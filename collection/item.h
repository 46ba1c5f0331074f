#pragma once

#include <string>

#include "collection/ItemFormulas.h"
#include "engine/Engine.h"

// One wearable equipment piece, a child of the equipment collection (itemler); its number is its
// place among the collection's children, the suffix of its save keys. It belongs to one slot
// (head, body, hand), has a quality and a level (0 = not owned). Worn, it raises the sale value
// by its earnings percentage and adds its special percentages to the staff's work. Pieces are
// granted a level at a time and levelled by burning other pieces of their slot into them.
class item : public engine::Component {
 public:
  enum class Nerelik { Kafa = 0, Don = 1, El = 2 };
  enum class Kalite { common = 0, rare = 1, epic = 2, legendery = 3 };

  Nerelik nerelik = Nerelik::Kafa;
  Kalite kalite = Kalite::common;
  std::string _kaliteLang;
  // The icon, a sprite name.
  std::string _icon;
  float TumCalisanlarKosuHiziYuzdesi = 0;
  float TumCalisanlarWorkingSpeedYuzdesi = 0;
  float KasiyerTekSeferdeisTamamlamaYuzdesi = 0;
  float KasiyerWorkingSpeedYuzdesi = 0;
  float TumCalisanlarTekSeferdeisTamamlamaYuzdesi = 0;
  float MukemmelSilahYuzdesi = 0;
  std::string Ozellik1;
  std::string Ozellik2;
  int NerelikSiralamasi = 0;
  int KaliteSiralamasi = 0;
  int itemNum = 0;
  int KaliteDegeri = 1;
  int Level = 0;
  float Exp = 0;
  float BasilanExp = 0;
  bool giyiliyor = false;
  bool scrollitem = false;

  float Profit() const { return item_formulas::Profit(Level, KaliteDegeri); }
  int VerdigiExp() const { return item_formulas::VerdigiExp(Level, KaliteDegeri); }
  float MaxExp() const { return item_formulas::MaxExp(Level); }
  int Slot() const { return static_cast<int>(nerelik); }
  // "Kafa", "Don" or "El": the slot's part of the save keys.
  static const char* SlotName(int slot);

  // One more of the piece: a new piece comes at level 1, a piece owned gains a level (its
  // experience kept); saved, and entered in the owned lists.
  void itemChestlendi();
  // Enters a piece of level 1 or more in its slot list (as the slot's worn piece when worn) and in
  // the owned list.
  void ListesineEkle();
  // Applies the experience: while it exceeds L^2 the level rises; the steps are saved in one
  // change of the save file and each counts as an equipment upgrade for the radar challenge.
  void LevelUp();
  // Burnt as fodder: level and experience 0, saved.
  void Yakildi();
  // Writes the level, the experience and, when worn, the worn piece of its slot for the next
  // age's save.
  void AgeGecildi();
  // The two feature lines of its slot's two percentages (a line stays empty for a 0).
  void OzellikYazdir();

  // Reads the piece's state when the scene starts (called by the collection, in child order).
  void Load();
  // Saves the level and the experience.
  void SaveLevel() const;

 private:
  std::string Key(const char* stem) const {
    return stem + std::string(SlotName(Slot())) + std::to_string(itemNum);
  }
};
