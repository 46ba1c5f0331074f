#pragma once

#include <array>

#include "collection/CardFormulas.h"
#include "engine/Engine.h"
#include "engine/ui/PageFile.h"

class kart;
class KartlarGenelUi;

namespace engine {
class Image;
class Label;
}  // namespace engine

// One card's tile on the commander page: its portrait on the back of its rarity, its level, its
// bonus, its copies against the next level's need, a lock while it is neither owned nor has
// copies, and a marker while the next level is affordable. A tap opens the card's detail.
class KartUi : public engine::Component {
 public:
  engine::Handle<kart> _kart;
  engine::Handle<KartlarGenelUi> _kartlargenel;
  // One back per rarity 0 to 3.
  std::array<engine::ImageDef, card_formulas::kRarities> cardbacks{};
  engine::Handle<engine::Object> _lock;
  engine::Handle<engine::Object> _upgradelenebilir;
  engine::Handle<engine::Image> _tile, _back, _portrait, _bonusicon;
  engine::Handle<engine::Label> _title, _level, _bonus, _copies;

  void OnEnable() override;
  // Refreshes the texts, the portrait and the marker.
  void GetData();
  // Opens the detail, only for a card owned or with copies.
  void OpenUpgrade();

 private:
  bool Known() const;
  void ShowMarker();
  bool named_ = false;
};
