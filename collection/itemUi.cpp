/*
 * Binds a tile to one piece and turns taps into calls on the equipment page. A list fills its
 * tiles through DataGir, which also decides visibility, while a chest reveal uses ChesttenGoster;
 * both share Fill for the common parts. The page holds the fodder selection, and the tile's mark
 * mirrors it.
 */
#include "collection/itemUi.h"

#include <algorithm>

#include "collection/KiyafetlerGenelUi.h"
#include "collection/item.h"
#include "collection/itemlerContent.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void itemUi::OnEnable() {
  if (searched_) return;
  // The search for a list runs once, even if it finds none. It takes the nearest ancestor holding
  // one, and is skipped for reveal tiles and tiles whose list is set by hand.
  searched_ = true;
  if (_content || chesttenmiCikti || contentElleGiriliyor) return;
  for (engine::Object* o = gameObject()->parent(); o; o = o->parent()) {
    if (auto* list = o->GetComponent<itemlerContent>()) {
      _content = list;
      return;
    }
  }
}

bool itemUi::Secili() const {
  // The mark's active state is the selection state itself; a tile without a mark is never
  // selected.
  return _ChoosenVarsa && _ChoosenVarsa->activeSelf();
}

void itemUi::Sec(bool selected) {
  Show(_ChoosenVarsa, selected);
}

void itemUi::Fill(const item& piece) {
  if (_level) _level->text = std::to_string(piece.Level);
  if (_kalite) _kalite->text = piece._kaliteLang;
  if (_icon) _icon->sprite = piece._icon;
  // Frames come from the list, or from the tile's own set on a reveal tile. With neither, the
  // frame image stays as it was.
  const auto* frames =
      _content ? &_content->_itemTypeimages : (chesttenmiCikti ? &_chestFrames : nullptr);
  if (_frame && frames) {
    const engine::ImageDef& frame = (*frames)[static_cast<std::size_t>(
        std::clamp(piece.KaliteSiralamasi, 0, item_formulas::kQualities - 1))];
    _frame->sprite = frame.sprite;
    _frame->color = frame.color;
  }
}

void itemUi::DataGir(item* piece) {
  _itemim = piece;
  if (!piece) {
    gameObject()->SetActive(false);
    return;
  }
  Fill(*piece);
  const bool upgradeList = _content && _content->gelistircontent;
  // Scrap at level 2 therefore appears in the upgrade list but not in an ordinary one, and level 0
  // appears in neither.
  bool shown = piece->Level > 0 && (!piece->scrollitem || upgradeList);
  // The upgrade list never shows the piece it upgrades.
  if (shown && _ChoosenVarsa && _genel) shown = _genel->OneCikanitem.get() != piece;
  gameObject()->SetActive(shown);
}

void itemUi::ChesttenGoster(item* piece, bool yeni) {
  _itemim = piece;
  gameObject()->SetActive(true);
  if (!piece) return;
  Fill(*piece);
  // The highlight is for the best quality.
  Show(_legendParticle, piece->kalite == item::Kalite::legendery);
  if (_chesttenseMalzemeler[0]) {
    _chesttenseMalzemeler[0]->text = Lang::Get().yeni();
    _chesttenseMalzemeler[0]->gameObject()->SetActive(yeni);
  }
  if (_chesttenseMalzemeler[1]) {
    _chesttenseMalzemeler[1]->text = "+1";
    _chesttenseMalzemeler[1]->gameObject()->SetActive(!yeni);
  }
}

void itemUi::itemTiklandi() {
  item* piece = _itemim.get();
  if (piece && !piece->scrollitem && _genel) _genel->OneCikanAcildi(piece, _content.get(), this);
  SoundManager::Sfx(SoundManager::_click);
}

void itemUi::itemSecildiDestroy() {
  item* piece = _itemim.get();
  KiyafetlerGenelUi* page = _genel.get();
  if (!piece || !page || piece == page->OneCikanitem.get() || piece->giyiliyor) return;
  if (Secili()) {
    Sec(false);
    // The selection changes before SecimDegisti is called, so the preview is worked out from the
    // new set. When AddtoList refuses a piece, the mark stays off.
    page->RemovetoList(piece);
  } else if (page->AddtoList(piece)) {
    Sec(true);
  }
  page->SecimDegisti();
  SoundManager::Sfx(SoundManager::_click);
}
