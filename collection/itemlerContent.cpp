/*
 * Fills a scrolling list with tiles for the pieces of one slot, anew at each enabling. Doldur
 * sorts the shared slot list, clears the existing tiles, binds one per piece and then settles the
 * height, scroll position and worn marker. Tiles are reused and never destroyed here.
 */
#include "collection/itemlerContent.h"

#include "collection/item.h"
#include "collection/itemUi.h"
#include "collection/itemler.h"
#include "core/Lang.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

float itemlerContent::ContentHeight(int pieces) {
  // Three pieces give 285 + 213.75 = 498.75.
  return 285.f + 71.25f * static_cast<float>(pieces);
}

void itemlerContent::OnEnable() {
  Doldur();
}

std::vector<itemUi*> itemlerContent::Tiles() const {
  std::vector<itemUi*> tiles;
  engine::Object* parent = _contentUi ? _contentUi->gameObject() : nullptr;
  for (int i = 0; parent && i < parent->childCount(); ++i)
    if (auto* tile = parent->GetChild(i)->GetComponent<itemUi>()) tiles.push_back(tile);
  return tiles;
}

void itemlerContent::Doldur() {
  engine::Object* parent = _contentUi ? _contentUi->gameObject() : nullptr;
  if (!parent) return;
  itemler::Items& pieces = itemler::SlotList(ListNum);
  // This also drops dead handles, which is why the loop below can use each piece without a null
  // test.
  itemler::KaliteyeGoreDiz(pieces);
  std::vector<itemUi*> tiles = Tiles();
  // Clearing every tile first leaves the surplus hidden when the list has shrunk.
  for (itemUi* tile : tiles) {
    tile->_itemim.reset();
    tile->gameObject()->SetActive(false);
    tile->Sec(false);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // With 5 tiles and 7 pieces, two tiles are made and stay for later fills.
    if (i >= tiles.size()) {
      itemUi* made = _tileTemplate ? _tileTemplate(parent) : nullptr;
      if (!made) break;
      engine::Transform& t = made->transform();
      t.set_localPosition({0, 0, 0});
      t.set_localScale({1, 1, 1});
      t.set_localEulerAngles({0, 0, 0});
      tiles.push_back(made);
    }
    item* piece = pieces[i].get();
    itemUi* tile = tiles[i];
    tile->_content = this;
    tile->DataGir(piece);
    if (piece->giyiliyor && _giyiliyorUiimage) {
      _giyiliyorUiimage->SetParent(tile->gameObject(), false);
      _giyiliyorUiimage->SetActive(true);
      // Only the child order changes; the local vector keeps its order, so the index still pairs
      // tiles with pieces.
      tile->gameObject()->SetSiblingIndex(0);
    }
  }
  _contentUi->sizeDelta.y = ContentHeight(static_cast<int>(pieces.size()));
  if (_scroll) _scroll->set_offset({0, 0});
  if (_giyiliyortext) _giyiliyortext->text = Lang::Get().giyiliyor();
  // Read again because the worn tile may have moved to the front. If the first tile holds no worn
  // piece, the marker is hidden.
  const std::vector<itemUi*> ordered = Tiles();
  const item* first = ordered.empty() ? nullptr : ordered.front()->_itemim.get();
  if (_giyiliyorUiimage && !(first && first->giyiliyor)) _giyiliyorUiimage->SetActive(false);
}
