/*
 * Moves a hint circle through a numbered sequence by polling the game state instead of being told
 * about presses. Start hides the head-up items that are to be revealed later and, in the first
 * age, lets a coroutine decide where the sequence begins. Update then passes the first station to
 * the chain of its age, where each condition tests guideNum, changes the display and sets the next
 * number. The tests are separate ifs in ascending order, so one pass can take several steps.
 * Finish disables the component and so ends the polling.
 */
#include "progression/GuideManager.h"

#include <algorithm>

#include "collection/itemler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/RectTransform.h"

using GM = GameManager;

namespace {

constexpr const char* kChestsGiven = "guidechestverildi";

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

bool Shown(const engine::Handle<engine::Object>& o) {
  return o && o->activeSelf();
}

// Null while no station is built; Check then does nothing, so no hint starts before the first
// purchase.
const Eklenti* FirstStation() {
  const auto& built = MusteriHizmetleri::Urunler;
  return built.empty() ? nullptr : built.front().get();
}

bool OwnsEquipment() {
  return !itemler::Tumitemler.empty();
}

}  // namespace

void GuideManager::Start() {
  if (GM::BulunduguBolum == 1) {
    if (SoundManager* s = SoundManager::instance.get()) s->CashSound({SoundManager::_clap});
    Show(_topcanvasikinci, false);
    for (int i : {0, 3, 4, 6})
      Show(topItems[i], false);
    for (int i : {0, 1, 5})
      Show(bottomItems[i], false);
    StartCoroutine(BaslangicGuide());
  } else if (GM::BulunduguBolum == 2) {
    Show(bottomItems[0], false);
    Show(bottomItems[1], OwnsEquipment());
    Show(bottomItems[5], false);
    for (int i : {0, 3, 4})
      Show(topItems[i], false);
    // The chest marker is the only progress kept for age 2. Once it is saved, a restart reveals
    // the remaining items and ends the guide, even if the later hints were not reached.
    if (engine::SaveFile().Exists(kChestsGiven)) {
      Show(topItems[6], !engine::SaveFile().Exists("NoAds"));
      Show(bottomItems[5], true);
      Show(topItems[0], true);
      HideCircle();
      Finish(5);
    }
  } else {
    // The hints belong to the first two ages.
    HideCircle();
    Finish(guideNum);
  }
}

engine::Routine GuideManager::BaslangicGuide() {
  co_await engine::WaitSeconds(1);
  // With a station already built the early hints are passed over: 9 is the step that waits for
  // level 25.
  if (FirstStation()) {
    guideNum = 9;
    if (engine::Object* section = _yemeklerbolumubolum1.get()) {
      section->transform().set_localScale({1, 1, 1});
      section->transform().set_localPosition({});
    }
  } else {
    // Bottom item 2 is the general upgrade button. CheckAge1 starts its sequence only while that
    // button is hidden, so hiding it here is what arms the first hint.
    for (int i : {2, 3, 4})
      Show(bottomItems[i], false);
    Show(bottomcanvas, false);
  }
}

void GuideManager::Update() {
  timer += engine::Time::deltaTime();
  // Polls about twice a second, but every frame while a page is open, since several steps advance
  // on an open page and a short visit could fall between two polls.
  if (!GM::PageAcildi && timer <= 0.5f) return;
  Check();
  timer = 0;
}

void GuideManager::Check() {
  const Eklenti* first = FirstStation();
  if (!first) return;
  if (GM::BulunduguBolum == 1) CheckAge1(*first);
  if (GM::BulunduguBolum == 2) CheckAge2(*first);
}

// The levels run like this: at level 3 with 12 money the upgrade button appears (7), opening a
// page gives 8, level 6 gives 9, level 25 gives 10, and a page opened after that ends the guide.
void GuideManager::CheckAge1(const Eklenti& first) {
  const int level = first.upgradeSayisi;
  // Tests the button's own hidden state instead of guideNum; showing it below keeps this branch
  // from running again.
  if (GM::Para >= 12 && _genelupgbtn && !_genelupgbtn->activeSelf() && level > 2) {
    Show(bottomcanvas, true);
    Show(_genelupgbtn, true);
    CircleOn(_genelupgbtn);
    guideNum = 7;
    if (GM::PageAcildi) {
      HideCircle();
      guideNum = 8;
    }
  } else if (guideNum == 7 && GM::PageAcildi) {
    HideCircle();
    guideNum = 8;
  }
  if (guideNum == 8 && level > 5 && Shown(_genelupgbtn)) {
    Show(bottomItems[3], true);
    Show(_sliderbottom, true);
    guideNum = 9;
  }
  // If a page is already open at level 25, the circle is placed here and taken away by the next
  // test in the same pass.
  if (guideNum == 9 && level > 24) {
    CircleOn(bottomItems[3]);
    guideNum = 10;
  }
  if (guideNum == 10 && level > 24 && GM::PageAcildi) {
    HideCircle();
    Finish(11);
  }
}

void GuideManager::CheckAge2(const Eklenti& first) {
  // An item this head-up layout lacks counts as hidden.
  if (guideNum == 0 && !Shown(bottomItems[5])) {
    Show(bottomItems[5], true);
    CircleOn(bottomItems[5]);
    guideNum = 1;
  }
  // Using the booster removes the circle but not the step; step 2 still waits for level 3.
  if (guideNum == 1 && GM::KazancBooster > 1) HideCircle();
  if (guideNum == 1 && first.upgradeSayisi > 2) {
    if (!chestver) {
      GiveChestsOnce();
      chestver = true;
    }
    guideNum = 2;
  }
  if (guideNum == 2 && GM::PageAcildi) {
    HideCircle();
    guideNum = 3;
  }
  // Waits for the page to be closed as well, so that the next page opened can count as the answer
  // to this hint.
  if (guideNum == 3 && OwnsEquipment() && !GM::PageAcildi) {
    Show(bottomItems[1], true);
    CircleOn(bottomItems[1]);
    guideNum = 4;
  }
  if (guideNum == 4 && GM::PageAcildi) {
    Show(topItems[0], true);
    HideCircle();
    Finish(5);
  }
}

void GuideManager::GiveChestsOnce() {
  engine::SaveStore& save = engine::SaveFile();
  if (save.Exists(kChestsGiven)) return;
  CircleOn(bottomItems[6]);
  // The cap is applied before the addition, so the sum cannot exceed kMostCount: 5 becomes 7, and
  // a full count stays full.
  GM::Chest_Normal = std::min(GM::Chest_Normal, save_reads::kMostCount - 2) + 2;
  // The chests and their marker are written together; saved apart, an interruption between them
  // could lose the gift or allow a second one.
  save.Batch([&] {
    save.Set("ChestNormal", GM::Chest_Normal);
    save.Set(kChestsGiven, 1);
  });
}

void GuideManager::CircleOn(const engine::Handle<engine::Object>& target) {
  engine::Object* circle = _guidecircle.get();
  if (!circle) return;
  // A hint at an item this layout lacks shows no circle.
  auto* place = circle->GetComponent<engine::RectTransform>();
  auto* at = target ? target->GetComponent<engine::RectTransform>() : nullptr;
  if (!place || !at) {
    circle->SetActive(false);
    return;
  }
  // Moved before it is shown, so the circle does not appear at its previous target.
  place->set_position(at->position());
  circle->SetActive(true);
}

void GuideManager::HideCircle() {
  Show(_guidecircle, false);
}

void GuideManager::Finish(int last) {
  guideNum = last;
  set_enabled(false);
}
