// The operation base's dig: one shovel a dig, the dig animation, the found item and keeping or
// leaving it.
#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/random/Random.h"
#include "events/ChallangeEventManager.h"
#include "operations/BalikMalzemesi.h"
#include "operations/BalikMalzemesiKucuk.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "progression/GuideManagerNew.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

constexpr const char* kDigState = "Base Layer.Kazi";
constexpr const char* kIdleState = "Base Layer.idleOperation";

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Ambience(const engine::ClipRef& clip) {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({clip});
}

// A slot counts as filled once its saved key exists, so the save decides, not the card on screen.
bool SlotFilled(int slot) {
  return SaveFile().Exists("OperasyonLevel" + std::to_string(slot));
}

}  // namespace

// The icon number wraps round the slot's list: with 5 icons, number 7 gives index 2. A negative
// number is taken as 0, and a slot out of range or without icons gives an empty name.
std::string BalikTut::IconOf(int slot, int iconNum) const {
  if (slot < 0 || slot >= operation_formulas::kDigSlots) return {};
  const auto& icons = iconlar[static_cast<std::size_t>(slot)];
  if (icons.empty()) return {};
  return icons[static_cast<std::size_t>(std::max(iconNum, 0)) % icons.size()];
}

void BalikTut::StartLooting() {
  if (!LeaderSeated() || isLooting || isSavasClicked) return;
  // This runs before the shovel count is checked, so the PvP page closes even when the dig is then
  // refused.
  ClosePvpPage();
  if (GM::LootHakki <= 0) {
    Show(_lookhakkibitti, true);
    return;
  }
  // The shovel is spent and saved before the animation starts, so a dig that is cut short still
  // costs it.
  GM::LootHakki -= 1;
  SaveFile().Set("LootHakki", GM::LootHakki);
  // Stays true past the animation until the item is kept or left, which blocks a second dig while
  // the loot page is open.
  isLooting = true;
  ++digsMade;
  if (_anchorHakki) _anchorHakki->text = std::to_string(GM::LootHakki);
  if (engine::Animator* area = _sahneOperateAnimator.get()) {
    area->SetBool("loot", true);
    area->Play(kDigState);
  }
  if (FishingScene* battle = _fishingScene.get()) {
    for (const auto& o : battle->_SavastaykenKapat)
      Show(o, false);
  }
  Show(_iconKaraktersParent, false);
  if (_yerAnim) _yerAnim->speed = 0;
  GorevKazi(1);
  ChallangeEventManager::EkleEventValue(5, 1);
  PlaySmoke(false);
  Show(_mainCharKazma, true);
}

// The leader is the model on the first seat.
engine::Animator* BalikTut::LeaderAnimator() const {
  // The chain yields null when the scene, the seat, its model or the animator is absent, so
  // callers must test the result.
  FishingScene* battle = _fishingScene.get();
  engine::Object* seat = battle ? battle->_PlayerCharsParent[0].get() : nullptr;
  engine::Object* model = seat && seat->childCount() > 0 ? seat->GetChild(0) : nullptr;
  return model ? model->GetComponent<engine::Animator>() : nullptr;
}

void BalikTut::DigAnimation(bool digging) {
  if (engine::Animator* leader = LeaderAnimator()) {
    leader->SetBool("digging", digging);
    leader->SetBool("walking", !digging);
  }
  if (digging) Ambience(SoundManager::_anchor);
}

// Ends the animation but not the dig: isLooting stays set until itemiEldeEt or Drop settles the
// item. Without a dig in progress no item is rolled, yet the animators still return to idle.
void BalikTut::DigDone() {
  FindMeAnitem();
  DigAnimation(false);
  if (engine::Animator* area = _sahneOperateAnimator.get()) {
    area->SetBool("loot", false);
    area->Play(kIdleState);
  }
  PlaySmoke(true);
}

void BalikTut::RarityFind() {
  // With no table the rarity keeps its previous value, 1 at the start.
  if (yuzdeInfo.empty()) return;
  const int entry = dig_formulas::ClampShovelLevel(CapaLevel, ShovelEntries());
  bulunanRareType =
      dig_formulas::RollRarity(yuzdeInfo[static_cast<std::size_t>(entry)].CikmaYuzdesi);
}

void BalikTut::FindMeAnitem() {
  // Only a dig in progress shows an item.
  if (!isLooting) return;
  if (FishingScene* battle = _fishingScene.get()) {
    for (const auto& o : battle->_SavastaykenKapat)
      Show(o, true);
  }
  // Drop reads this count, so one left from an earlier find must not carry over.
  bulunanitemdahaiyi = 0;
  RarityFind();
  int slot = -1;
  // Takes the lowest empty slot: with 0 and 1 filled, slot 2 is chosen and the item must be kept.
  // With all four filled, slot stays -1 and a random one is drawn below.
  for (int n = 0; n < operation_formulas::kDigSlots && slot < 0; ++n) {
    if (!SlotFilled(n)) slot = n;
  }
  // The first item of each slot cannot be left.
  const bool canLeave = slot < 0;
  if (canLeave) slot = engine::Random::Range(0, operation_formulas::kDigSlots);
  bulunanitem = slot;
  if (_dropbtn) _dropbtn->interactable = canLeave;
  // Rarity counts from 1 and children from 0, so rarity 3 lights child 2 and hides the others.
  if (engine::Object* frames = _Bulunanitem_cerceve.get()) {
    for (int i = 0; i < frames->childCount(); ++i)
      frames->GetChild(i)->SetActive(bulunanRareType == i + 1);
  }
  bulunaniconnum = engine::Random::Range(0, dig_formulas::kIcons);
  const auto& ranks = ozellikInfo[static_cast<std::size_t>(slot)];
  BulunanItemData = dig_formulas::RollValues(bulunanRareType, KarakterLevel, slot, ranks);
  if (BalikMalzemesi* found = _bulunanitemMalzeme.get()) {
    found->GetData(BulunanItemData, KarakterLevel, bulunanRareType, bulunaniconnum, ranks, slot);
  }
  BalikMalzemesi* held = _elimdekiitemMalzeme.get();
  if (held) held->gameObject()->SetActive(SlotFilled(slot));
  if (held && SlotFilled(slot)) {
    if (const BalikMalzemesiKucuk* card = _elimizdekilerData[static_cast<std::size_t>(slot)].get())
      held->GetData(card->BulunanItemData, card->level, card->rarity, card->iconNum, ranks, slot);
  }
  Show(_dahaiyibiritemsorusu, false);
  Show(_LootPage, true);
  Show(_mainCharKazma, false);
}

void BalikTut::itemiEldeEt() {
  // A second tap finds isLooting cleared, so one find is saved and paid once.
  if (!isLooting || !_LootPage || !_LootPage->activeSelf()) return;
  isLooting = false;
  Show(_LootPage, false);
  // Saved before ExpAlindi, which can raise KarakterLevel: an item kept at level 4 is stored as
  // level 4 even if this experience brings level 5. The totals are recomputed after the save and
  // the card's refresh.
  BalikMalzemesiKucuk::Save(bulunanitem,
                            {BulunanItemData, KarakterLevel, bulunanRareType, bulunaniconnum});
  if (BalikMalzemesiKucuk* card = _elimizdekilerData[static_cast<std::size_t>(bulunanitem)].get())
    card->YeniBulundu();
  GetMyData();
  ExpAlindi(1);
  GiveMoneyCrystalExp();
  FishingBtnCheckerVoid();
  // Empty slots fill in order, so starting from none, index 3 is reached with the fourth kept
  // item.
  if (GuideManagerNew::butonkontrol && bulunanitem == 3) GuideicinLootTamam = true;
  if (_yerAnim) _yerAnim->speed = 1;
  Ambience(SoundManager::_bass);
}

void BalikTut::Drop() {
  // The first item of a slot cannot be left.
  if (!isLooting || !_LootPage || !_LootPage->activeSelf() || !SlotFilled(bulunanitem)) return;
  if (_yerAnim) _yerAnim->speed = 1;
  // A positive count takes two calls: at 2, the first shows the question and zeroes the count, and
  // the second comes through here and leaves the item. Leaving pays the same experience and money
  // calls as keeping.
  if (bulunanitemdahaiyi <= 0) {
    Show(_dahaiyibiritemsorusu, false);
    Show(_LootPage, false);
    isLooting = false;
    bulunanitemdahaiyi = 0;
    ExpAlindi(1);
    GiveMoneyCrystalExp();
  } else {
    Show(_dahaiyibiritemsorusu, true);
    bulunanitemdahaiyi = 0;
  }
  Ambience(SoundManager::_crystal);
}

// Closes just the question; the loot page and the dig stay open, so the item can still be kept or
// left.
void BalikTut::DusunecegimVoidKapat() {
  Show(_dahaiyibiritemsorusu, false);
  bulunanitemdahaiyi = 0;
  Ambience(SoundManager::_click);
}

void BalikTut::CloseKaynakYok() {
  Show(_lookhakkibitti, false);
  Ambience(SoundManager::_click);
}

// Adds to the saved running total, starting from 0 when nothing is stored. StartLooting calls it,
// so a dig counts from its start, whatever becomes of the item.
void BalikTut::GorevKazi(int i) {
  SaveFile().Set("ToplamYapilanKazi", save_reads::Count("ToplamYapilanKazi", 0) + i);
}
