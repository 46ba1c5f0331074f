// The headless player's share of the first shop's tutorial. While the speech box shows, it
// presses the continue button shown; while a hand shows, it taps what the hand points at: the
// first of the hand's targets it can reach, a button on screen or an object of the shop it brings
// into view. The tutorial leaves two steps without a hand, after its words: there it builds the
// rental station it was told about, and opens the card chest on the chest page.

#include "app/Autoplay.h"
#include "core/Eklenti.h"
#include "core/MusteriHizmetleri.h"
#include "engine/scene/ActiveGroup.h"
#include "engine/ui/Ui.h"
#include "progression/GuideManagerNew.h"

using engine::Ui;

namespace {

constexpr double kAfterTutorialTap = 0.4;
constexpr const char* kBuildButton = "EklentiUpgPage/Build/BuildButton";
constexpr const char* kCardChest = "ChestKart/Panel/Chest";
// The steps the tutorial leaves without a hand.
constexpr int kRentalBuild = 20;
constexpr int kChestOnItsPage = 104;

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
  for (const engine::Handle<engine::Object>& button : guide->_guidePageButtons)
    if (Shown(button) && TapPointedAt(*button)) return true;
  for (const engine::Handle<engine::Object>& hand : guide->hands)
    if (TapHand(hand)) return true;
  if (Shown(guide->_reklamilkguide) && TapPointedAt(*guide->_reklamilkguide)) return true;
  if (TapHand(guide->_reklamiciguidehand) || TapHand(guide->_reklam2xhizshowhand)) return true;
  if (guide->GuideNum == kChestOnItsPage && Ui::FindItem(kCardChest))
    return TapAndWait(kCardChest, kAfterTutorialTap);
  if (guide->GuideNum == kRentalBuild) {
    if (Ui::FindItem(kBuildButton))
      return autoplay::Usable(kBuildButton) && TapAndWait(kBuildButton, kAfterTutorialTap);
    if (engine::Object* rental = UnbuiltRental(world_)) return TapPointedAt(*rental);
  }
  return false;
}
