#pragma once

#include <array>
#include <functional>
#include <vector>

#include "collection/ItemFormulas.h"
#include "engine/Engine.h"
#include "engine/ui/PageFile.h"

class itemUi;

namespace engine {
class Label;
class RectTransform;
class ScrollView;
}  // namespace engine

// One list of owned pieces of a slot on the equipment page (or, with gelistircontent, the
// upgrade page's list of fodder). Each time it shows it sorts its slot by quality and fills a
// tile per piece, the worn piece first with the "wearing" marker; it makes more tiles as needed.
class itemlerContent : public engine::Component {
 public:
  // The height of the tile parent for n pieces: 285 + 71.25 n.
  static float ContentHeight(int pieces);

  int ListNum = 0;  // slot 0 to 2
  bool gelistircontent = false;
  engine::Handle<engine::RectTransform> _contentUi;
  engine::Handle<engine::ScrollView> _scroll;
  // The frames of the qualities 0 to 3: small for the tiles, big for the piece's detail.
  std::array<engine::ImageDef, item_formulas::kQualities> _itemTypeimages{};
  std::array<engine::ImageDef, item_formulas::kQualities> _BuyukitemTypeimages{};
  engine::Handle<engine::Object> _giyiliyorUiimage;
  engine::Handle<engine::Label> _giyiliyortext;
  // Makes one more tile under `parent`, a copy of the list's authored tile.
  std::function<itemUi*(engine::Object* parent)> _tileTemplate;

  void OnEnable() override;
  void Doldur();
  // The tiles under the tile parent, in child order.
  std::vector<itemUi*> Tiles() const;
};
