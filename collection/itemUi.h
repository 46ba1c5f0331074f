#pragma once

#include <array>

#include "collection/ItemFormulas.h"
#include "engine/Engine.h"
#include "engine/ui/PageFile.h"

class item;
class itemlerContent;
class KiyafetlerGenelUi;

namespace engine {
class Image;
class Label;
}  // namespace engine

// One equipment tile: a piece's icon in the frame of its quality, its level and quality. In a
// piece list a tap opens the piece's detail; in the upgrade list (tiles with a selection mark) a
// tap selects the piece as fodder or lets it go. As a chest's reveal tile it shows the piece a
// chest granted, with a "new" or "+1" badge; showing never grants.
class itemUi : public engine::Component {
 public:
  engine::Handle<item> _itemim;
  engine::Handle<itemlerContent> _content;
  engine::Handle<KiyafetlerGenelUi> _genel;
  // The selection mark; only tiles of the upgrade list have one.
  engine::Handle<engine::Object> _ChoosenVarsa;
  bool chesttenmiCikti = false;
  bool contentElleGiriliyor = false;
  // The reveal badges: [0] new, [1] plus one.
  std::array<engine::Handle<engine::Label>, 2> _chesttenseMalzemeler;
  engine::Handle<engine::Object> _legendParticle;
  // A reveal tile belongs to no list: its own frames by quality.
  std::array<engine::ImageDef, item_formulas::kQualities> _chestFrames{};
  engine::Handle<engine::Label> _level, _kalite;
  engine::Handle<engine::Image> _icon, _frame;

  void OnEnable() override;
  // Shows `piece` (none: an empty tile), shown or hidden by the rules of its list.
  void DataGir(item* piece);
  // As a chest's reveal tile: shows the piece the chest has granted; `yeni` when it was not
  // owned before.
  void ChesttenGoster(item* piece, bool yeni);
  void itemTiklandi();
  void itemSecildiDestroy();
  bool Secili() const;
  void Sec(bool selected);

 private:
  void Fill(const item& piece);
  bool searched_ = false;
};
