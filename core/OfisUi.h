#pragma once

#include <array>

#include "engine/Engine.h"

class OfisEsya;
class PageReferences;

namespace engine {
class Image;
class Label;
class ParticleSystem;
class Slider;
}  // namespace engine

// The office page, over the office: one piece of furniture at a time with its bonus, level,
// next stage and price, and a row for every piece (its picture, level and whether it can be
// upgraded now). Its button buys or upgrades the selected piece, or opens the pop-up that says
// resources are short.
class OfisUi : public engine::Component {
 public:
  engine::Handle<OfisEsya> _secilenEsya;
  // The parent of the furniture, and the page's rows: row i belongs to piece i (child 0 its
  // picture, child 1 its level badge with the level label inside, child 2 its can-upgrade mark).
  engine::Handle<engine::Object> OfisMalzemeleriParent;
  engine::Handle<engine::Object> _Content;
  // The six kind icons, in the pieces' page order.
  std::array<engine::Handle<engine::Object>, 6> _icons;
  engine::Handle<engine::Label> _title, _subtitle, _titleFurniture, _subtitleFurniture,
      _artisFurniture, _kacartacak, _upgradeFurniture, _fiyatFurniture;
  engine::Handle<engine::Slider> _sliderFurniture;
  engine::Handle<engine::Image> _iconFurnitureFuture;
  engine::Handle<engine::Object> _btnupg;
  engine::Handle<engine::ParticleSystem> _particlebtn;
  engine::Handle<PageReferences> _pageref;

  void Start() override;
  void OnEnable() override;

  void OpenFurniture(int kim);
  void Getdata();
  void UpgradeTexts();
  void iconopen(int kac);
  void Upgrade();
  void CloseMe();

 private:
  engine::Routine Closing();
  OfisEsya* Piece(int i) const;
};
