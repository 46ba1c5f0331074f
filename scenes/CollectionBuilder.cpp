/*
 * Creates the world's card and equipment collections from content: one parent object for each,
 * with a child object per card or piece carrying the component that holds its values. The parent
 * components are given no list of their children here, so the tree itself is what links them, and
 * the children follow the order of the content.
 */
#include "collection/item.h"
#include "collection/itemler.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

void BuildCollections(engine::World& w, const CardContent& cards,
                      const EquipmentContent& equipment) {
  engine::Object* cardObjects = w.CreateObject("Kartlar");
  auto* collection = cardObjects->AddComponent<kartlar>();
  // The loop runs over the collection's own entries, so the content must supply at least that many
  // chest weights, in the same order.
  for (std::size_t k = 0; k < collection->yuzdeInfo.size(); ++k)
    collection->yuzdeInfo[k].CikmaYuzdesi = cards.chestWeights[k];
  // CardTiles on the commander page walks a card collection by child index and takes a kart from
  // each child, so the order made here is also the order of the tiles.
  for (const CardInfo& info : cards.cards) {
    engine::Object* o = w.CreateObject(info.name, cardObjects);
    auto* card = o->AddComponent<kart>();
    card->KarakteName = info.name;
    card->KacxArtiyor = info.step;
    card->kalite = info.rarity;
    card->ozellik = info.bonus;
    card->BulunabilecegiBolum = info.firstAge;
    card->Start_Hp = info.hp;
    card->Start_Str = info.str;
    card->Start_Stun = info.stun;
    card->Start_Combo = info.combo;
    card->Start_Regen = info.regen;
    card->_icon = info.portrait;
    card->_iconClosed = info.lockedPortrait;
    // Unlike the portraits, the bonus icon set is the same for every card.
    card->_BonusiconSet = cards.bonusIcons;
    // The commander's figure: the operation area shows it while the card is owned.
    card->_obj = Child(w, o, "Figure", false);
  }

  engine::Object* pieceObjects = w.CreateObject("itemler");
  pieceObjects->AddComponent<itemler>();
  for (const PieceInfo& info : equipment.pieces) {
    // The object is named after its icon, so pieces that share an icon also share an object name;
    // the slot and quality set below tell them apart.
    auto* piece = w.CreateObject(info.icon, pieceObjects)->AddComponent<item>();
    piece->nerelik = info.slot;
    piece->kalite = info.quality;
    piece->scrollitem = info.scrap;
    piece->_icon = info.icon;
    piece->TumCalisanlarKosuHiziYuzdesi = info.TumCalisanlarKosuHiziYuzdesi;
    piece->TumCalisanlarWorkingSpeedYuzdesi = info.TumCalisanlarWorkingSpeedYuzdesi;
    piece->KasiyerTekSeferdeisTamamlamaYuzdesi = info.KasiyerTekSeferdeisTamamlamaYuzdesi;
    piece->KasiyerWorkingSpeedYuzdesi = info.KasiyerWorkingSpeedYuzdesi;
    piece->TumCalisanlarTekSeferdeisTamamlamaYuzdesi =
        info.TumCalisanlarTekSeferdeisTamamlamaYuzdesi;
    piece->MukemmelSilahYuzdesi = info.MukemmelSilahYuzdesi;
  }
}

}  // namespace scene_parts
