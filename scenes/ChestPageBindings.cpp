/*
 * Connects two chest pages to their components: ChestKart for the card chests and ChestArea for
 * the Normal and Golden chests. Each hands over references and content first, then binds page
 * elements by path to component fields and clicks to component methods. Tiles, chest models and
 * reveal flights are components added here; the repeated ones go into the owner's arrays under
 * their loop index. The click handlers hold the raw component pointer, so the component must
 * outlive the page's buttons.
 */
#include "scenes/ChestPageBindings.h"

#include <string>

#include "collection/Chest.h"
#include "collection/ChestKart.h"
#include "collection/ChestModel.h"
#include "collection/ChesttenCikanitemOzel.h"
#include "collection/KartChestTile.h"
#include "collection/itemUi.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "scenes/CardContent.h"
#include "scenes/EquipmentContent.h"

namespace chest_pages {

namespace {

using engine::Object;

// A chest picture with its states and the two pictures they show.
ChestModel* Model(PageBinder& b, const std::string& at) {
  // The chest element itself fills _anim, its two children the pictures. A missing element gives a
  // null model, which the callers store as it is.
  Object* o = b.Element(at);
  auto* model = o ? o->AddComponent<ChestModel>() : nullptr;
  b.Bind(at, Field(model, &ChestModel::_anim));
  b.Bind(at + "/Closed", Field(model, &ChestModel::_closed));
  b.Bind(at + "/Open", Field(model, &ChestModel::_open));
  return model;
}

// Takes the position an element has at binding time, or a zero vector when there is none, so a
// missing marker does not stop the binding.
engine::Vec2 PositionOf(PageBinder& b, const std::string& at) {
  engine::RectTransform* rt = b.Part<engine::RectTransform>(at);
  return rt ? rt->anchoredPosition : engine::Vec2{};
}

}  // namespace

void ChestKart(PageBinder& b, const PageTargets& t) {
  ::ChestKart* c = t.cardChests;
  using C = ::ChestKart;
  if (c) {
    c->_pageRef = t.pages;
    c->_kartlar = t.cards;
    if (t.cardContent) {
      // In each pair the closed picture comes first and the open one second; k is the chest kind
      // in both component arrays.
      for (std::size_t k = 0; k < t.cardContent->chestPictures.size(); ++k) {
        c->kapalihalichest[k] = t.cardContent->chestPictures[k][0];
        c->acikhalichest[k] = t.cardContent->chestPictures[k][1];
      }
      Object* cards = t.cards ? t.cards->gameObject() : nullptr;
      // The tutorial card is an index into the cards of cards.json, so the collection's children
      // must stand in that same order. The loader gives 0 or more, which leaves only the upper end
      // to test.
      if (cards && t.cardContent->tutorialCard < cards->childCount())
        c->_guideCikanKartilk = cards->GetChild(t.cardContent->tutorialCard)->GetComponent<kart>();
    }
  }
  const std::string p = "Panel";
  b.Bind(p + "/Title", Field(c, &C::_title));
  b.Bind(p + "/CloseButton", Field(c, &C::_closebtn));
  b.OnClick(p + "/CloseButton", [c] { c->CloseChestPage(); });
  const char* odds[] = {"Rare", "Epic", "Legendary"};
  // The row names fix which slot is filled: Epic's caption and value go to index 1 of both arrays.
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string row = p + "/Odds/" + odds[i];
    b.Bind(row + "/Caption", Field(c, &C::_kaliteYazilari, i));
    b.Bind(row + "/Value", Field(c, &C::_yuzdeler, i));
  }
  b.Bind(p + "/TopLight", Field(c, &C::_lightChestustu));
  ChestModel* chest = Model(b, p + "/Chest");
  if (c) c->_chest = chest;
  b.OnClick(p + "/Chest", [c] { c->ChestClicked(); });
  b.Bind(p + "/TapEffect", Field(c, &C::_clickeffect));

  const std::string a = p + "/CardArea";
  BindDrawnCard(b, c, p, a);

  const std::string g = p + "/Grid";
  b.Bind(g, Field(c, &C::_topluAcilim));
  b.Bind(g, Field(c, &C::_topluLayout));
  for (std::size_t i = 0; i < C::kMostCards; ++i) {
    const std::string tile = g + "/Tile" + std::to_string(i);
    Object* o = b.Element(tile);
    auto* shown = o ? o->AddComponent<KartChestTile>() : nullptr;
    if (c) c->_topluKartlar[i] = shown;
    b.Bind(tile + "/Back", Field(shown, &KartChestTile::_back));
    b.Bind(tile + "/Back/Portrait", Field(shown, &KartChestTile::_portrait));
    b.Bind(tile + "/Name", Field(shown, &KartChestTile::_name));
  }
  b.Bind(g + "/Money", Field(c, &C::_topluparasiobj));
  b.Bind(g + "/Money/Value", Field(c, &C::_topluparasi));
  b.Bind(g + "/Coins", Field(c, &C::_toplumcoiniobj));
  b.Bind(g + "/Coins/Value", Field(c, &C::_toplumcoini));
  b.Bind(p + "/OpenAllButton", Field(c, &C::_toplubtn));
  b.Bind(p + "/OpenAllButton/Text", Field(c, &C::_toplubtnText));
  b.OnClick(p + "/OpenAllButton", [c] { c->TopluAcilimTiklandi(); });
  b.Bind(p + "/Confirm", Field(c, &C::_confirmPanel));
  b.Bind(p + "/Confirm/Button/Text", Field(c, &C::_confirmText));
  b.OnClick(p + "/Confirm/Button", [c] { c->OpenNewOneinPage(); });
}

void ChestArea(PageBinder& b, const PageTargets& t) {
  ::Chest* c = t.chests;
  using C = ::Chest;
  if (c) c->_pageRef = t.pages;
  b.Bind("", Field(t.pages, &PageReferences::ChestArea));
  const std::string p = "Panel";
  b.Bind(p + "/Title", Field(c, &C::_title));
  b.Bind(p + "/CloseButton", Field(c, &C::_closebtn));
  b.OnClick(p + "/CloseButton", [c] { c->CloseChestPage(); });
  b.Bind(p + "/Counter", Field(c, &C::_kackaldi));
  const char* kinds[] = {"Normal", "Golden"};
  // One index joins a chest, its model and its confirm panel: i = 1 covers Golden and
  // ConfirmGolden. Both chests call the same ChestClicked without an argument, so the call itself
  // does not say which was tapped.
  for (std::size_t i = 0; i < 2; ++i) {
    ChestModel* model = Model(b, p + "/" + kinds[i]);
    if (c) c->NormalGolden[i] = model;
    b.OnClick(p + "/" + kinds[i], [c] { c->ChestClicked(); });
    const std::string confirm = p + "/Confirm" + kinds[i];
    b.Bind(confirm, Field(c, &C::_confirmPanels, i));
    b.Bind(confirm + "/Button/Text", Field(c, &C::_confirm, i));
    b.OnClick(confirm + "/Button", [c] { c->OpenNewOneinPage(); });
  }
  b.Bind(p + "/TapEffect", Field(c, &C::_clickeffect));

  // The reveal cards fly from the chest to the show point, and at the end to where the page
  // file puts them.
  const std::string r = p + "/Reveal";
  // Both points are read once and shared by every card's flight; moving the markers later changes
  // nothing.
  const engine::Vec2 chestPos = PositionOf(b, r + "/ChestPos");
  const engine::Vec2 goPos = PositionOf(b, r + "/GoPos");
  for (std::size_t i = 0; i < C::kMostPieces; ++i) {
    const std::string card = r + "/Card" + std::to_string(i);
    // Read now, while the card still stands where the page file put it; once a flight has moved
    // the card, this place could no longer be read from it.
    const engine::Vec2 place = PositionOf(b, card);
    Object* o = b.Element(card);
    auto* flight = o ? o->AddComponent<ChesttenCikanitemOzel>() : nullptr;
    if (flight) {
      flight->chestPos = chestPos;
      flight->goPos = goPos;
      flight->targetpos = place;
    }
    b.Bind(card + "/Tile", Field(flight, &ChesttenCikanitemOzel::_itemChild));
    b.Bind(card, Field(c, &C::_revealAnims, i));
    const std::string at = card + "/Tile";
    Object* tileObject = b.Element(at);
    // Each reveal card carries two components: the flight on the card and the itemUi on its Tile
    // child, which the flight also holds as _itemChild.
    auto* tile = tileObject ? tileObject->AddComponent<itemUi>() : nullptr;
    if (tile) {
      tile->chesttenmiCikti = true;
      if (t.equipment) tile->_chestFrames = t.equipment->frames;
    }
    // Null is stored too, so index i means the same card in ChestArea, _revealTiles and
    // _revealAnims.
    if (c) {
      c->ChestArea[i] = flight;
      c->_revealTiles[i] = tile;
    }
    b.Bind(at + "/Frame", Field(tile, &itemUi::_frame));
    b.Bind(at + "/Icon", Field(tile, &itemUi::_icon));
    b.Bind(at + "/Quality", Field(tile, &itemUi::_kalite));
    b.Bind(at + "/Level", Field(tile, &itemUi::_level));
    // The order matters: slot 0 is the New mark and slot 1 the PlusOne mark.
    b.Bind(at + "/New", Field(tile, &itemUi::_chesttenseMalzemeler, 0));
    b.Bind(at + "/PlusOne", Field(tile, &itemUi::_chesttenseMalzemeler, 1));
    b.Bind(at + "/Highlight", Field(tile, &itemUi::_legendParticle));
  }
}

}  // namespace chest_pages
