/*
 * Connects the dig page, its windows and the reward track to the components that run them. The
 * functions add components to named page elements, point component fields at the elements by path,
 * and attach component calls to the buttons. DigAndRewards copies the loaded tuning into the
 * BalikTut first and then binds one group of elements after another, with that one object shared
 * by all of them. The click handlers keep plain pointers, so the components must live as long as
 * the buttons can be pressed.
 */
#include "scenes/OperationDigPageBindings.h"

#include <string>

#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "operations/BalikChestOpen.h"
#include "operations/BalikMalzemesi.h"
#include "operations/BalikMalzemesiKucuk.h"
#include "operations/BalikTut.h"
#include "operations/OperasyonOdulilerlemesi.h"
#include "scenes/OperationContent.h"

namespace operation_pages {

namespace {

using engine::Object;
using B = BalikTut;
using M = BalikMalzemesi;
using K = BalikMalzemesiKucuk;
using O = OperasyonOdulilerlemesi;
using C = BalikChestOpen;

// The slots' icons and the track's kind icons are the game's own sprites.
const char* const kSlotIcons[] = {"stat_power", "slot_body", "slot_hand", "slot_head"};
// Icons are taken by index, one for each reward kind, so a new kind needs its icon at the matching
// place. The array has a fixed size: with too few names it would still compile and end in null
// pointers.
const char* const kTrackIcons[dig_formulas::kTrackKinds] = {"chip",
                                                            "icon_crystal",
                                                            "icon_shovel",
                                                            "icon_mcoin",
                                                            "icon_badge",
                                                            "icon_token_2x",
                                                            "icon_token_5x",
                                                            "icon_token_speed",
                                                            "icon_token_cash",
                                                            "icon_cardchest_common",
                                                            "icon_cardchest_rare",
                                                            "icon_cardchest_epic",
                                                            "icon_cardchest_legend",
                                                            "icon_chest_normal",
                                                            "icon_chest_golden",
                                                            "icon_money"};

// Sets up one item panel below the path `at`. The slot detail and the found and held items of the
// loot window all use it, so each needs the same child names. If the element is missing, the
// fields are taken from a null panel and null is returned.
M* ItemPanel(PageBinder& b, const std::string& at, B* base, bool found) {
  Object* o = b.Element(at);
  M* panel = o ? o->AddComponent<M>() : nullptr;
  if (panel) {
    panel->_baliktut = base;
    // Only the panel of the newly dug item gets true here.
    panel->yeniitem = found;
  }
  b.Bind(at + "/Frames", Field(panel, &M::_Bulunanitem_cerceve));
  b.Bind(at + "/Icon", Field(panel, &M::_Bulunanitem_icon));
  b.Bind(at + "/Level", Field(panel, &M::_Bulunanitem_level));
  b.Part<engine::LayoutGroup>(at + "/Rows");
  // Row k shows value k: the text of Row0 goes to entry 0 of _Bulunanitem_veriler. The Down and Up
  // images are asked for by path but stored in no field here.
  for (std::size_t k = 0; k < dig_formulas::kValues; ++k) {
    const std::string row = at + "/Rows/Row" + std::to_string(k);
    b.Bind(row + "/Text", Field(panel, &M::_Bulunanitem_veriler, k));
    b.Part<engine::Image>(row + "/Down");
    b.Part<engine::Image>(row + "/Up");
  }
  return panel;
}

// Makes a card for each of the four slots. All four point at one detail panel, which is therefore
// built before the loop.
void Slots(PageBinder& b, B* base) {
  M* detail = ItemPanel(b, "SlotDetail/Window/Item", base, false);
  Object* holder = b.Element("SlotDetail");
  for (int n = 0; n < 4; ++n) {
    const std::string at = "Slots/Slot" + std::to_string(n);
    Object* o = b.Element(at);
    K* card = o ? o->AddComponent<K>() : nullptr;
    if (card) {
      // The slot number is the item type and also the card's index in _elimizdekilerData, so Slot2
      // stands for item type 2 in both places.
      card->itemType = n;
      card->_balikTut = base;
      card->_oneCikanitem = detail;
    }
    if (base) base->_elimizdekilerData[static_cast<std::size_t>(n)] = card;
    b.Bind(at + "/Frames", Field(card, &K::_Sahipitem_cerceve));
    b.Bind(at + "/Icon", Field(card, &K::_Sahipitem_icon));
    b.Bind(at + "/Level", Field(card, &K::_Sahipitem_level));
    // A tap always calls incele(), but the detail window opens only when the card's `exist` is
    // set, so a tap on a slot without an item opens nothing.
    b.OnClick(at, [card, holder] {
      card->incele();
      if (card->exist && holder) holder->SetActive(true);
    });
  }
  // Closing only hides the window. The panel and its links stay for the next tap, which may come
  // from another slot.
  b.OnClick("SlotDetail/Window/CloseButton", [holder] {
    if (holder) holder->SetActive(false);
  });
}

// Binds the window that sets the found item beside the held one, the question that can follow, and
// the notice for having no shovels left.
void Loot(PageBinder& b, B* base) {
  const std::string w = "Loot/Window";
  b.Bind("Loot", Field(base, &B::_LootPage));
  b.Bind(w + "/Cerceve", Field(base, &B::_Bulunanitem_cerceve));
  // The two panels differ only in the last argument, which marks the first as the new item.
  // Swapping them would exchange the two sides of the comparison.
  M* found = ItemPanel(b, w + "/Found", base, true);
  M* held = ItemPanel(b, w + "/Held", base, false);
  if (base) {
    base->_bulunanitemMalzeme = found;
    base->_elimdekiitemMalzeme = held;
  }
  b.Bind(w + "/InUse", Field(base, &B::_kullaniliyor));
  b.Bind(w + "/UseButton/Text", Field(base, &B::_Kullan));
  b.OnClick(w + "/UseButton", [base] { base->itemiEldeEt(); });
  b.Bind(w + "/LeaveButton", Field(base, &B::_dropbtn));
  b.Bind(w + "/LeaveButton/Text", Field(base, &B::_Birak));
  b.OnClick(w + "/LeaveButton", [base] { base->Drop(); });
  const std::string q = w + "/Question";
  b.Bind(q, Field(base, &B::_dahaiyibiritemsorusu));
  b.Bind(q + "/Window/Text", Field(base, &B::_dahaiyibiritemsorusutext));
  b.Bind(q + "/Window/ThinkButton/Text", Field(base, &B::_dusunecegim));
  b.OnClick(q + "/Window/ThinkButton", [base] { base->DusunecegimVoidKapat(); });
  // Leaving the item from the question makes the same call as the leave button of the loot window,
  // so both ways end alike.
  b.OnClick(q + "/Window/LeaveButton", [base] { base->Drop(); });

  b.Bind("NoShovels", Field(base, &B::_lookhakkibitti));
  b.Bind("NoShovels/Window/Subtitle", Field(base, &B::_lookhakkibittisubtitle));
  b.Bind("NoShovels/Window/GoButton/Text", Field(base, &B::_movetostore));
  b.OnClick("NoShovels/Window/CloseButton", [base] { base->CloseKaynakYok(); });
  // The notice is closed first, so it is no longer up when LootHakkiBittiGit() leads away from it.
  b.OnClick("NoShovels/Window/GoButton", [base] {
    base->CloseKaynakYok();
    base->LootHakkiBittiGit();
  });
  b.OnClick("Buttons/DigButton", [base] { base->StartLooting(); });
}

// Binds the shovel's upgrade page. Opening and closing go through the same method, told apart by
// its argument.
void ShovelPage(PageBinder& b, B* base) {
  const std::string w = "ShovelPage/Window";
  b.Bind("ShovelPage", Field(base, &B::_levelanchorpage));
  b.OnClick("Buttons/ShovelButton", [base] { base->LevelAnchorPage(true); });
  b.OnClick(w + "/CloseButton", [base] { base->LevelAnchorPage(false); });
  b.Bind(w + "/Title", Field(base, &B::LevelAlma_title));
  b.Bind(w + "/Subtitle", Field(base, &B::LevelAlma_subtitle));
  b.Bind(w + "/Now/Level", Field(base, &B::LevelAlma_levelnow));
  b.Bind(w + "/Next/Level", Field(base, &B::LevelAlma_levelnext));
  // Chance i stands for rarity i, in the order of a shovel's weights from common to legendary.
  // Each rarity has one label for the present level and one for the next.
  for (std::size_t i = 0; i < dig_formulas::kRarities; ++i) {
    const std::string c = "/Chance" + std::to_string(i);
    b.Bind(w + "/Now" + c, Field(base, &B::SuankiCikmaYuzdesi, i));
    b.Bind(w + "/Next" + c, Field(base, &B::SonrakiCikmaYuzdesi, i));
  }
  // Only these three levels have a label on the page, so the loop names their indices instead of
  // counting. Entry 1 of _capaLevelTexts is not bound here.
  for (std::size_t i : {0u, 2u, 3u})
    b.Bind(w + "/Levels/Level" + std::to_string(i), Field(base, &B::_capaLevelTexts, i));
  // Entry 0 of crystalTiming is the box with the price and entry 1, bound below, the box with the
  // waiting time.
  b.Bind(w + "/Upgrade", Field(base, &B::crystalTiming, 0));
  b.Bind(w + "/Upgrade/Button/Price", Field(base, &B::_levelpricetext));
  b.OnClick(w + "/Upgrade/Button", [base] { base->LevelUpButton(); });
  b.Bind(w + "/Waiting", Field(base, &B::crystalTiming, 1));
  b.Bind(w + "/Waiting/Time", Field(base, &B::countdownText));
  b.Bind(w + "/Waiting/SkipButton/Text", Field(base, &B::_levelreklamtext));
  // The skip button makes the same call as the upgrade button. It passes nothing to tell them
  // apart, so LevelUpButton() has to go by its own state.
  b.OnClick(w + "/Waiting/SkipButton", [base] { base->LevelUpButton(); });
  b.Bind(w + "/Free/Title", Field(base, &B::_nextreward));
  b.Bind(w + "/Free/Time", Field(base, &B::countdownTextReward));
  b.Bind(w + "/Free/ClaimButton", Field(base, &B::_rewardgetbtn));
  b.Bind(w + "/Free/ClaimButton/Text", Field(base, &B::_rewardgettext));
  b.OnClick(w + "/Free/ClaimButton", [base] { base->RewardRestartCountdown(); });
  b.Bind(w + "/Free/Effect", Field(base, &B::_reward10kurek));
}

// Binds the choice between two chests and the area where the chosen chest is opened. The choice
// works through the BalikTut, the opening through a BalikChestOpen added here.
void Chest(PageBinder& b, B* base) {
  const std::string w = "ChestChoice/Window";
  b.Bind("ChestChoice", Field(base, &B::_rewardShow));
  b.Bind(w + "/Title", Field(base, &B::_rewardshow_title));
  b.Bind(w + "/Subtitle", Field(base, &B::_rewardshow_subtitle));
  // The normal chest lists four lines and the rare one five, hence the two loops with different
  // ends.
  for (std::size_t i = 0; i < 4; ++i)
    b.Bind(w + "/Normal/Line" + std::to_string(i), Field(base, &B::_rewardNormal, i));
  for (std::size_t i = 0; i < 5; ++i)
    b.Bind(w + "/Rare/Line" + std::to_string(i), Field(base, &B::_rewardRare, i));
  b.Bind(w + "/Normal/Button/Text", Field(base, &B::_rewardbtnnormal));
  b.Bind(w + "/Rare/Button/Text", Field(base, &B::_rewardbtnRare));
  // The normal chest is chosen directly with `true`, while the rare one goes through
  // RewardizleYumurta() first.
  b.OnClick(w + "/Normal/Button", [base] { base->RewardSeciyorum(true); });
  b.OnClick(w + "/Rare/Button", [base] { base->RewardizleYumurta(); });

  Object* area = b.Element("ChestArea");
  C* chest = area ? area->AddComponent<C>() : nullptr;
  // The two components point at each other, so either can call the other. If the area is missing,
  // _chestsc is set to null.
  if (chest) chest->_baliktut = base;
  if (base) base->_chestsc = chest;
  b.Bind("ChestArea", Field(base, &B::_chestArea));
  b.Bind("ChestArea/Chest/Normal", Field(chest, &C::_chests, 0));
  b.Bind("ChestArea/Chest/Rare", Field(chest, &C::_chests, 1));
  // The same two elements are bound a second time, now to the animation fields. Renaming one of
  // them means changing both paths.
  b.Bind("ChestArea/Chest/Normal", Field(chest, &C::_animNormal));
  b.Bind("ChestArea/Chest/Rare", Field(chest, &C::_animNormal2));
  b.Bind("ChestArea/Chest/Burst0", Field(chest, &C::_parcalaEffectNormal));
  b.Bind("ChestArea/Chest/Burst1", Field(chest, &C::_parcalaEffectNormal2));
  b.Bind("ChestArea/Chest/Effect", Field(chest, &C::_particlepatla));
  b.OnClick("ChestArea/Chest", [chest] { chest->OpenChest(); });
  b.Bind("ChestArea/Places", Field(chest, &C::_odullerPos));
  // The place in this list is the index in _oduller: Money is 0 and RareScrap is 4. Reordering the
  // names would put rewards on the wrong elements.
  const char* rewards[] = {"Money", "Crystals", "Badges", "CommonScrap", "RareScrap"};
  for (std::size_t i = 0; i < std::size(rewards); ++i)
    b.Bind(std::string("ChestArea/Rewards/") + rewards[i], Field(chest, &C::_oduller, i));
  b.Bind("ChestArea/Rewards/Money/Amount", Field(chest, &C::_paraodultext));
  b.Bind("ChestArea/CloseButton", Field(chest, &C::_closebtn));
  b.OnClick("ChestArea/CloseButton", [chest] { chest->CloseChestArea(); });
}

// Adds the reward track to its strip and binds the strip and the pass page. The track gets its own
// copy of the steps from the loaded content; without that content it keeps the list it already
// has.
void Track(PageBinder& b, const PageTargets& t, B* base) {
  Object* strip = b.Element("Track");
  O* track = strip ? strip->AddComponent<O>() : nullptr;
  if (base) base->_MiniOduls = track;
  if (track) {
    if (t.operations) track->OdullerSiralama = t.operations->rewardTrack;
    // The loop runs over the track's own icon array, so kTrackIcons must be at least as long.
    for (std::size_t k = 0; k < track->_odullericon.size(); ++k)
      track->_odullericon[k] = kTrackIcons[k];
  }
  // The strip has room for seven steps, whatever the length of the reward track. Step k takes icon
  // k and count k.
  for (std::size_t k = 0; k < 7; ++k) {
    const std::string step = "Track/Step" + std::to_string(k);
    b.Bind(step, Field(track, &O::_iconsTop, k));
    b.Bind(step + "/Count", Field(track, &O::_sirakac, k));
  }
  b.Bind("Track/Next", Field(track, &O::_iconFightUi));
  b.Bind("Track/Next/Amount", Field(track, &O::_kacFightUi));
  b.OnClick("Track/PassButton", [track] { track->OpenClosePremiumPage(); });

  const std::string w = "PassPage/Window";
  b.Bind("PassPage", Field(track, &O::_passPage));
  // The same call opens and closes the page, so it must switch on the page's present state. The
  // button on the strip and this one carry no argument to say which is meant.
  b.OnClick(w + "/CloseButton", [track] { track->OpenClosePremiumPage(); });
  b.Bind(w + "/Title", Field(track, &O::_passtitle));
  b.Bind(w + "/Badges", Field(track, &O::_topPremiums));
  b.Bind(w + "/BadgeText", Field(track, &O::_topPremiumsTexts));
  b.Bind(w + "/Silver", Field(track, &O::_silverpre));
  b.Bind(w + "/Silver/Title", Field(track, &O::_silverpasstitle));
  b.Bind(w + "/Silver/Subtitle", Field(track, &O::_silverpasssubtitle));
  b.Bind(w + "/Silver/Note", Field(track, &O::_sonsuzakadar2kati));
  b.Bind(w + "/Silver/BuyButton/Price", Field(track, &O::_silverpassfiyat));
  b.OnClick(w + "/Silver/BuyButton", [track] { track->BuyPackSilver(); });
  // Unlike the silver box, the golden one is not bound itself, only its parts, so no field here
  // can show or hide it as a whole.
  b.Bind(w + "/Golden/Title", Field(track, &O::_goldenpasstitle));
  b.Bind(w + "/Golden/Subtitle", Field(track, &O::_goldenpasssubtitle));
  b.Bind(w + "/Golden/Note", Field(track, &O::_goldenkadar2kati));
  b.Bind(w + "/Golden/BuyButton/Price", Field(track, &O::_goldenpassfiyat));
  b.OnClick(w + "/Golden/BuyButton", [track] { track->BuyPackGolden(); });
}

}  // namespace

// Fills in the tuning before any page part is bound. The BalikTut receives copies of the shovels
// and slot ranks, so later changes to the content do not reach it. Without loaded content both
// keep the values they had.
void DigAndRewards(PageBinder& b, const PageTargets& t, B* base) {
  if (base) {
    // The icon's place is the slot number, the same one Slots() uses as item type, so slot 0 gets
    // the power icon. kSlotIcons needs an entry for each element of iconlar.
    for (std::size_t n = 0; n < base->iconlar.size(); ++n)
      base->iconlar[n] = {kSlotIcons[n]};
    if (t.operations) {
      base->yuzdeInfo = t.operations->shovels;
      base->ozellikInfo = t.operations->slotRanks;
    }
  }
  Slots(b, base);
  Loot(b, base);
  ShovelPage(b, base);
  Chest(b, base);
  Track(b, t, base);
}

}  // namespace operation_pages
