#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/DigFormulas.h"

class BalikMalzemesi;
class BalikTut;

// One of the four dig slots' cards on the operation base: the slot's kept item (level, rarity
// frame, icon), read from its save keys; a tap shows the item's detail panel.
class BalikMalzemesiKucuk : public engine::Component {
 public:
  // A kept item as its slot's nine save keys hold it.
  struct Kept {
    dig_formulas::Values values{};
    int level = 0;
    int rarity = 1;
    int iconNum = 0;
  };
  // Writes slot `slot`'s nine keys together; power and health as whole numbers.
  static void Save(int slot, const Kept& item);
  // The slot's item, when "OperasyonLevel" + slot marks it filled.
  static std::optional<Kept> Load(int slot);

  int itemType = 0;
  dig_formulas::Values BulunanItemData{};
  int level = 0;
  int rarity = 0;
  int iconNum = 0;
  bool exist = false;
  engine::Handle<engine::Label> _Sahipitem_level;
  engine::Handle<engine::Object> _Sahipitem_cerceve;
  engine::Handle<engine::Image> _Sahipitem_icon;
  // The detail panel; its holder is the panel's object.
  engine::Handle<BalikMalzemesi> _oneCikanitem;
  engine::Handle<BalikTut> _balikTut;

  void DataGir(int level, int rarity);
  void YeniBulundu();
  void incele();
  void Closeincele();

  void Start() override;

 private:
  bool Read();
};
