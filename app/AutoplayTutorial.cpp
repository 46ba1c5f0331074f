// The headless player's share of the first shop's tutorial. While the speech box shows, it
// presses the continue button shown; while a hand shows, it taps what the hand points at: the
// first of the hand's targets it can reach, a button on screen or an object of the shop it brings
// into view, and while what a hand points at cannot be tapped yet it waits, for a while, rather
// than playing elsewhere; a page that stays over it is then closed. The tutorial leaves three
// steps without a hand, after its words: there it builds the rental station it was told about,
// opens the card chest on the chest page, and after the first battle takes its chest and leaves
// the base.

#include "app/Autoplay.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/PageReferences.h"
#include "engine/scene/ActiveGroup.h"
#include "engine/ui/Ui.h"
#include "operations/BalikTut.h"
#include "progression/GuideManagerNew.h"

using engine::Ui;

namespace {

constexpr double kAfterTutorialTap = 0.4;
// How long the player waits for what a hand points at before it looks elsewhere.
constexpr double kHandWaits = 10;
constexpr const char* kBuildButton = "EklentiUpgPage/Build/BuildButton";
constexpr const char* kCardChest = "ChestKart/Panel/Chest";
// The steps the tutorial leaves without a hand.
constexpr int kRentalBuild = 20;
constexpr int kChestOnItsPage = 104;
constexpr int kBattleDone = 117;
constexpr const char* kChestChoice = "Operations/ChestChoice/Window/Normal/Button";
constexpr const char* kAfterBattle[] = {"Operations/PassPage/Window/CloseButton",
                                        "Operations/Lost/Window/CloseButton",
                                        "Operations/Buttons/LeaveButton"};

bool Shown(const engine::Handle<engine::Object>& o) {
  return o && o->activeInHierarchy();
}

// The rental station not built yet, if the shop has one.
engine::Object* UnbuiltRental(engine::World& world) {
  for (Eklenti* station : world.FindObjectsOfType<Eklenti>())
    if (station->Kiralama && MusteriHizmetleri::KiralikAraclar.empty())
      return station->gameObject();
  return nullptr;
}

bool HandShown(const GuideManagerNew& guide) {
  for (const engine::Handle<engine::Object>& hand : guide.hands)
    if (Shown(hand)) return true;
  return false;
}

}  // namespace

bool Autoplay::TapPointedAt(const engine::Object& target) {
  const std::string id = Ui::IdOf(target);
  if (Ui::FindItem(id)) {
    // A button greyed out (a price not yet affordable) or under a page waits.
    if (!autoplay::Reachable(world_, id.c_str())) return false;
    if (!driver_.TapItem(id).delivered) {
      ++missed_;
      return false;
    }
    return Wait(kAfterTutorialTap);
  }
  if (!target.GetComponent<engine::BoxCollider>() || !BringIntoView(target)) return false;
  if (!driver_.TapWorld(target).delivered) {
    ++missed_;
    return false;
  }
  return Wait(kAfterTutorialTap);
}

bool Autoplay::TapHand(const engine::Handle<engine::Object>& hand) {
  if (!Shown(hand)) return false;
  const auto* group = hand->GetComponent<engine::ActiveGroup>();
  if (!group) return false;
  for (const engine::Handle<engine::Object>& member : group->members)
    if (member && member->parent() && TapPointedAt(*member->parent())) return true;
  return false;
}

bool Autoplay::TutorialTurn() {
  GuideManagerNew* guide = world_.FindObjectOfType<GuideManagerNew>();
  if (!guide || !GuideManagerNew::butonkontrol) return false;
  // After the first battle: the chest after a win, then leave the base before the last words
  // (a lost battle is fought again as the player fights any other).
  const auto* base = world_.FindObjectOfType<BalikTut>(true);
  if (guide->GuideNum >= kBattleDone && base && PageReferences::OperasyonBolgesindeyim) {
    if (base->isSavasClicked) return Wait(kAfterTutorialTap);  // the battle plays on
    if (autoplay::OnScreen(kChestChoice)) {
      OpenPostBattleChest();
      return true;
    }
    for (const char* close : kAfterBattle)
      if (autoplay::Reachable(world_, close)) return TapAndWait(close, kAfterTutorialTap);
  }
  for (const engine::Handle<engine::Object>& button : guide->_guidePageButtons)
    if (Shown(button) && TapPointedAt(*button)) return true;
  for (const engine::Handle<engine::Object>& hand : guide->hands)
    if (TapHand(hand)) {
      handWaitFrom_ = -1;
      return true;
    }
  if (Shown(guide->_reklamilkguide) && TapPointedAt(*guide->_reklamilkguide)) return true;
  if (TapHand(guide->_reklamiciguidehand) || TapHand(guide->_reklam2xhizshowhand)) return true;
  if (guide->GuideNum == kChestOnItsPage && Ui::FindItem(kCardChest))
    return TapAndWait(kCardChest, kAfterTutorialTap);
  if (guide->GuideNum == kRentalBuild) {
    if (Ui::FindItem(kBuildButton))
      return autoplay::Usable(kBuildButton) && TapAndWait(kBuildButton, kAfterTutorialTap);
    if (engine::Object* rental = UnbuiltRental(world_)) return TapPointedAt(*rental);
  }
  if (!HandShown(*guide)) {
    handWaitFrom_ = -1;
    return false;
  }
  // A hand shows over something not to be tapped yet (a dig still running, a button greyed out
  // until the money comes): the player waits for it rather than going elsewhere, unless a page
  // stays over it (one that popped up over the tutorial's path): then it closes that page.
  if (handWaitFrom_ < 0) handWaitFrom_ = framesLeft_;
  if (static_cast<double>(handWaitFrom_ - framesLeft_) * frameSeconds_ < kHandWaits)
    return Wait(kAfterTutorialTap);
  handWaitFrom_ = -1;
  return GameManager::PageAcildi && CloseStrayPage();
}
