/*
 * Levels cards, wears the most profitable piece of each slot and fuses the spare pieces into it,
 * all through taps on the collection's pages. CollectionTurn first reads the game's lists to see
 * whether there is work, then runs the card page and the equipment page one after the other. The
 * pages are driven by tapping an id and waiting for another element to show or go, with scrolling
 * first where a tile may be out of view. A text of the collection's state, kept between turns,
 * stops a turn that changed nothing from being repeated.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "app/Autoplay.h"
#include "collection/item.h"
#include "collection/itemUi.h"
#include "collection/itemler.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

const std::string kCardsButton = "BottomBar/CommanderButton";
const std::string kEquipmentButton = "BottomBar/EquipmentButton";
const std::string kCards = "Karts/Panel";
const std::string kCardDetail = kCards + "/Detail/Window";
const std::string kEquipment = "Kiyafet/Panel";
const std::string kPieceDetail = kEquipment + "/Detail/Window";
const std::string kUpgradePage = kEquipment + "/UpgradePage/Window";
// Indexed by slot number and used in the tab and list ids, so item_formulas::kSlots must not
// exceed the names here.
constexpr const char* kSlotNames[] = {"Head", "Body", "Hand"};
constexpr double kShowsWithin = 1;
constexpr double kAfterTap = 0.15;
constexpr int kMostStrokes = 12;
constexpr int kStrokeFrames = 8;

// Null both when the object is missing and when it has no RectTransform; ScrollIntoView gives up
// on either.
engine::RectTransform* Rect(const std::string& id) {
  engine::Object* o = engine::Find("PageCanvas/" + id);
  return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

// A card still at level 0 counts only if KartSayisi is above zero, and a card at kMaxLevel is
// never affordable, whatever is held.
bool Affordable(const kart& card) {
  return (card.Level > 0 || card.KartSayisi > 0) && card.Level < card_formulas::kMaxLevel &&
         card.CanAffordNextLevel();
}

// The owned piece of the slot with the highest profit that can be worn.
item* Best(int slot) {
  item* best = nullptr;
  for (const engine::Handle<item>& h : itemler::SlotList(slot)) {
    item* p = h.get();
    // The strict comparison lets the earlier piece win on equal profit, so the same list gives the
    // same choice.
    if (p && p->Level > 0 && !p->scrollitem && (!best || p->Profit() > best->Profit())) best = p;
  }
  return best;
}

// Fusing needs a worn piece to receive the others, so a slot with nothing worn has no fodder.
// FuseSlot picks its pieces by the same test; keep the two alike.
bool HasFodder(int slot) {
  const item* worn = itemler::Giyilen(slot).get();
  if (!worn) return false;
  for (const engine::Handle<item>& h : itemler::SlotList(slot))
    if (h && h.get() != worn && h->Level > 0) return true;
  return false;
}

bool SlotWork(int slot) {
  const item* best = Best(slot);
  return (best && !best->giyiliyor) || HasFodder(slot);
}

bool CardWork() {
  return std::any_of(kartlar::Tumkartlar.begin(), kartlar::Tumkartlar.end(),
                     [](const engine::Handle<kart>& c) { return c && Affordable(*c); });
}

bool EquipmentWork() {
  for (int slot = 0; slot < item_formulas::kSlots; ++slot)
    if (SlotWork(slot)) return true;
  return false;
}

// What the collection's pages could change, and whether they open (once a product exists), as one
// text.
std::string CollectionState() {
  // For example "250 3 2/5 1w" stands for Mcoin 250, three products, a card at level 2 with
  // KartSayisi 5, and a worn piece at level 1. Anything that should allow a new try after a
  // fruitless turn has to be part of this text.
  std::string s =
      std::to_string(GameManager::Mcoin) + " " +
      std::to_string(MusteriHizmetleri::Urunler.size() + MusteriHizmetleri::KiralikAraclar.size());
  for (const auto& c : kartlar::Tumkartlar)
    if (c) s += " " + std::to_string(c->Level) + "/" + std::to_string(c->KartSayisi);
  for (const auto& p : itemler::Tumitemler)
    if (p) s += " " + std::to_string(p->Level) + (p->giyiliyor ? "w" : "");
  return s;
}

// The tile of a list that shows `piece`, by its id.
std::string TileOf(const std::string& content, const item* piece) {
  // Tiles are matched by the piece they point to, and inactive ones are skipped. An empty result
  // means that no tile shows the piece.
  engine::Object* parent = engine::Find("PageCanvas/" + content);
  for (int i = 0; parent && i < parent->childCount(); ++i) {
    engine::Object* o = parent->GetChild(i);
    const auto* tile = o->GetComponent<itemUi>();
    if (tile && o->activeSelf() && tile->_itemim.get() == piece) return content + "/" + o->name();
  }
  return {};
}

}  // namespace

bool Autoplay::CollectionTurn() {
  // The tutorial keeps the bottom bar's pages shut for a while.
  const bool cards = CardWork() && autoplay::Usable(kCardsButton);
  const bool equipment = EquipmentWork() && autoplay::Usable(kEquipmentButton);
  if ((!cards && !equipment) || CollectionState() == collectionTried_) return false;
  const std::string before = CollectionState();
  CloseOpenPage();
  if (cards) LevelCards();
  if (equipment) DressAndFuse();
  // An unchanged state is remembered and blocks further turns until something in the text differs.
  // After a change the memory is cleared, which never equals a real state, so the next turn can
  // take up what is left.
  collectionTried_ = CollectionState() == before ? before : std::string();
  return true;
}

// True only if the tap was delivered, `shows` came up within kShowsWithin and the short wait after
// it succeeded. Only an undelivered tap counts as missed, not an element that fails to show.
bool Autoplay::TapAndWait(const std::string& id, const std::string& shows) {
  if (!driver_.TapItem(id).delivered) {
    ++missed_;
    return false;
  }
  return WaitFor([&shows] { return autoplay::OnScreen(shows); }, kShowsWithin) && Wait(kAfterTap);
}

// The close button's own disappearance is the sign that the page has closed, so `close` must be an
// element that goes away with it.
bool Autoplay::CloseWith(const std::string& close) {
  if (!driver_.TapItem(close).delivered) {
    ++missed_;
    return false;
  }
  return WaitFor([&close] { return !autoplay::OnScreen(close); }, kShowsWithin) && Wait(kAfterTap);
}

// Measures again before each stroke, so an element already in view costs no input. Only the
// vertical extent is checked; a target taller than the view never fits and ends in false after
// kMostStrokes.
bool Autoplay::ScrollIntoView(const std::string& scroll, const std::string& id) {
  for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
    const engine::RectTransform* view = Rect(scroll);
    const engine::RectTransform* target = Rect(id);
    if (!view || !target) return false;
    const engine::Rect v = view->screenRect();
    const engine::Rect t = target->screenRect();
    if (t.y >= v.y && t.yMax() <= v.yMax()) return true;
    // The content follows the finger: up to bring a lower element up.
    const float way = std::clamp(v.center().y - t.center().y, -0.4f * v.height, 0.4f * v.height);
    // The stroke is centred on the view so the finger stays inside it. For a view from y 100 to
    // 500 and a target centred at 700, `way` is -400 clamped to -160: the finger goes from 380 to
    // 220 in eight steps of 20.
    const engine::Vec2 start{v.center().x, v.center().y - way / 2};
    engine::Input::FeedPointer(0, engine::PointerAction::Down, start);
    if (!Frame()) return false;
    for (int k = 1; k <= kStrokeFrames; ++k) {
      const engine::Vec2 at{start.x, start.y + way * static_cast<float>(k) / kStrokeFrames};
      engine::Input::FeedPointer(0, engine::PointerAction::Move, at);
      if (!Frame()) return false;
    }
    engine::Input::FeedPointer(0, engine::PointerAction::Up, {start.x, start.y + way});
    if (!Frame()) return false;
  }
  return false;
}

void Autoplay::LevelCards() {
  if (!TapAndWait(kCardsButton, kCards + "/CloseButton")) return;
  for (std::size_t i = 0; i < kartlar::Tumkartlar.size(); ++i) {
    const kart* card = kartlar::Tumkartlar[i].get();
    if (!card || !Affordable(*card)) continue;
    // The tile's number is the card's index in Tumkartlar, so skipped cards still count.
    const std::string tile = kCards + "/Grid/Content/Tile" + std::to_string(i);
    if (!ScrollIntoView(kCards + "/Grid", tile)) continue;
    if (!TapAndWait(tile, kCardDetail + "/CloseButton")) continue;
    while (Affordable(*card)) {
      const int level = card->Level;
      if (!driver_.TapItem(kCardDetail + "/Commander/UpgradeButton").delivered) {
        ++missed_;
        break;
      }
      // A level that did not move ends the loop; otherwise a tap without effect would be repeated
      // for as long as the card stays affordable.
      if (!Wait(kAfterTap) || card->Level == level) break;
    }
    if (!CloseWith(kCardDetail + "/CloseButton")) break;
  }
  CloseWith(kCards + "/CloseButton");
}

void Autoplay::DressAndFuse() {
  if (!TapAndWait(kEquipmentButton, kEquipment + "/CloseButton")) return;
  for (int slot = 0; slot < item_formulas::kSlots; ++slot) {
    if (!SlotWork(slot)) continue;
    const std::string tab = kEquipment + "/Tabs/" + kSlotNames[slot] + "Tab";
    if (!driver_.TapItem(tab).delivered) {
      ++missed_;
      continue;
    }
    if (!Wait(kAfterTap)) return;
    // Dressing comes first because FuseSlot feeds whatever is worn at that moment: the other order
    // would fuse into the piece about to be replaced.
    DressSlot(slot);
    FuseSlot(slot);
  }
  CloseWith(kEquipment + "/CloseButton");
}

void Autoplay::DressSlot(int slot) {
  item* best = Best(slot);
  if (!best || best->giyiliyor) return;
  const std::string list = kEquipment + "/Lists/" + kSlotNames[slot];
  const std::string tile = TileOf(list + "/Content", best);
  if (tile.empty() || !ScrollIntoView(list, tile)) return;
  if (!TapAndWait(tile, kPieceDetail + "/WearButton")) return;
  // The take-off button replacing the wear button shows that the piece is on. The result is not
  // needed, as the detail window is closed either way.
  TapAndWait(kPieceDetail + "/WearButton", kPieceDetail + "/TakeOffButton");
  CloseWith(kPieceDetail + "/CloseButton");
}

void Autoplay::FuseSlot(int slot) {
  item* worn = itemler::Giyilen(slot).get();
  if (!worn || !HasFodder(slot)) return;
  const std::string list = kEquipment + "/Lists/" + kSlotNames[slot];
  const std::string tile = TileOf(list + "/Content", worn);
  if (tile.empty() || !ScrollIntoView(list, tile)) return;
  if (!TapAndWait(tile, kPieceDetail + "/UpgradeButton")) return;
  if (TapAndWait(kPieceDetail + "/UpgradeButton", kUpgradePage + "/CloseButton")) {
    const std::string fodder = kUpgradePage + "/List";
    // Selects every other owned piece of the slot for a single fuse. A piece without a tile, or
    // one that cannot be scrolled to, is left out and the rest still go in.
    for (const engine::Handle<item>& h : itemler::SlotList(slot)) {
      const item* piece = h.get();
      if (!piece || piece == worn || piece->Level <= 0) continue;
      const std::string pick = TileOf(fodder + "/Content", piece);
      if (pick.empty() || !ScrollIntoView(fodder, pick)) continue;
      if (!driver_.TapItem(pick).delivered) ++missed_;
    }
    if (autoplay::OnScreen(kUpgradePage + "/FuseButton") &&
        !driver_.TapItem(kUpgradePage + "/FuseButton").delivered)
      ++missed_;
    Wait(kAfterTap);
    // The upgrade page was opened from the detail window, so it is closed first and the detail
    // window after it.
    CloseWith(kUpgradePage + "/CloseButton");
  }
  CloseWith(kPieceDetail + "/CloseButton");
}
