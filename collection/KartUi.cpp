/*
 * Fills one card's tile from its kart. OnEnable writes the name and back once, sets the lock, then
 * runs GetData for the values that change. GetData also works alone, and the detail page calls it
 * after a card upgrade and on closing.
 */
#include "collection/KartUi.h"

#include "collection/KartlarGenelUi.h"
#include "collection/kart.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// A card not owned shows its tile greyed and see-through.
constexpr engine::Color kOwnedTile = engine::Color::White();
constexpr engine::Color kLockedTile = {188 / 255.f, 188 / 255.f, 188 / 255.f, 119 / 255.f};

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Copies or a level are enough: a card with 3 copies at level 0 is unlocked and can open its
// detail, yet GetData still draws it as not owned.
bool KartUi::Known() const {
  const kart* card = _kart.get();
  return card && (card->KartSayisi > 0 || card->Level > 0);
}

void KartUi::ShowMarker() {
  // Known() is false without a card, so the short-circuit keeps an empty `_kart` from being
  // dereferenced.
  Show(_upgradelenebilir, Known() && _kart->CanAffordNextLevel());
}

void KartUi::OnEnable() {
  kart* card = _kart.get();
  if (!card) return;
  if (!named_) {
    // Set only once a card is present, so an enable without one leaves the name and back to a
    // later enable.
    named_ = true;
    engine::SetText(_title, card->KarakteName);
    if (_back) {
      const engine::ImageDef& back = cardbacks[static_cast<std::size_t>(card->kaliteNum)];
      _back->sprite = back.sprite;
      _back->color = back.color;
    }
  }
  if (Known()) {
    Show(_lock, false);
  } else {
    Show(_lock, true);
    engine::Object* lock = _lock.get();
    if (lock && lock->childCount() > 0) {
      if (auto* rt = lock->GetChild(0)->GetComponent<engine::RectTransform>())
        rt->anchoredPosition = {0, 0};
    }
  }
  ShowMarker();
  GetData();
}

void KartUi::GetData() {
  const kart* card = _kart.get();
  if (!card) return;
  engine::SetText(_copies, "<sprite=" + std::to_string(card->kaliteNum) + ">" +
                               std::to_string(card->KartSayisi) + "/" +
                               std::to_string(card->MaxExp()));
  engine::SetText(_level, std::to_string(card->Level));
  engine::SetText(_bonus, "x" + engine::FormatGeneral(1 + card->VerdigiBonusToplami()));
  if (_bonusicon) _bonusicon->sprite = card->_Bonusicon;
  ShowMarker();
  const bool owned = card->Level > 0;
  if (_portrait) {
    // There are three looks: an owned card shows its icon in white, copies alone show the closed
    // icon in white, and neither shows the closed icon tinted black.
    _portrait->sprite = owned ? card->_icon : card->_iconClosed;
    _portrait->color =
        owned || card->KartSayisi > 0 ? engine::Color::White() : engine::Color::Black();
  }
  if (_tile) _tile->color = owned ? kOwnedTile : kLockedTile;
}

void KartUi::OpenUpgrade() {
  kart* card = _kart.get();
  if (!Known() || !_kartlargenel) return;
  _kartlargenel->OpenUpgrade(card, this);
}
