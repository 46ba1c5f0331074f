/*
 * Keeps the list of open missions and the progress towards the big reward, both of which survive a
 * restart. Start restores them, GorevDiz deals the front of listint out to the rows, and a row's
 * Collect comes back through BirGorevTamamlandi, which shortens the list and lays it out again.
 * The big reward depends on two counters, the missions collected and the total at which the next
 * claim is due; DataUpdate shows their relation and BuyukOdulAl moves the second one on. The badge
 * is lit by a separate check that works only after Start has run.
 */
#include "progression/GorevlerUi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "progression/GorevTekli.h"
#include "progression/MissionFormulas.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Works on the saved value alone, so it needs no board in the scene. The sum is held between 0 and
// kMostCount: a stored 3 with i = -5 is saved as 0.
void GorevlerUi::Crystaltoplandi(int i) {
  const int total =
      std::clamp(save_reads::Count("ToplananKristalSayisi", 0) + i, 0, save_reads::kMostCount);
  SaveFile().Set("ToplananKristalSayisi", total);
}

void GorevlerUi::RefreshShine() {
  if (auto* board = engine::TheWorld().FindObjectOfType<GorevlerUi>(true))
    board->CheckDataofQuestsForShine();
}

// Gives null for a missing container, an index out of range or a child without a GorevTekli. An
// index means a position, not a fixed row, because Collect moves its row to the bottom.
GorevTekli* GorevlerUi::Row(int index) const {
  engine::Object* rows = _Gorevler.get();
  if (!rows || index < 0 || index >= rows->childCount()) return nullptr;
  return rows->GetChild(index)->GetComponent<GorevTekli>();
}

void GorevlerUi::GorevAc() {
  GM::PageAcildi = true;
  gameObject()->SetActive(true);
}

void GorevlerUi::Start() {
  // Until this is set, CheckDataofQuestsForShine does nothing, as the rows have not yet been given
  // their missions.
  ready = true;
  odulupgkacta = save_reads::Count("GorevTaskManagerUpg", 0);
  milestone = save_reads::Count("TaskManagerMilestone", 0);
  // The first big reward is due at 4 and each claim moves the next one 4 on.
  SiradakiMilestone =
      save_reads::IntInRange("GorevManagerSiradakiMilestoneUpg", 4, 4, save_reads::kMostCount);
  const Lang& lang = Lang::Get();
  engine::SetText(_tumgorevlertamamlanditext, lang.tumgorevlertamamlandi());
  engine::SetText(_gorevtitle, lang.gorevtitle());
  engine::SetText(_gorevsubtitle, lang.gorevsubtitle());
  // Without a saved list the authored listint stays. A saved but empty list replaces it, which is
  // how a finished board stays finished after a restart.
  if (auto saved = SaveFile().TryLoad<engine::IntList>("TaskManagerListint")) {
    // A saved index that names no mission of the table is dropped.
    listint.clear();
    const int count = static_cast<int>(Gorevler.size());
    // GorevDiz uses these numbers as indexes into Gorevler without a check, so a loaded list has
    // to be filtered here.
    for (int n : *saved)
      if (n >= 0 && n < count) listint.push_back(n);
  }
  GorevDiz();
  DataUpdate();
}

void GorevlerUi::OnEnable() {
  Show(_goreviconshine, false);
  SoundManager::Sfx(SoundManager::_click);
}

void GorevlerUi::GorevDiz() {
  for (int i = 0; i < kRowCount; ++i) {
    GorevTekli* row = Row(i);
    if (!row) continue;
    if (i < static_cast<int>(listint.size())) {
      row->mynum = listint[static_cast<std::size_t>(i)];
      const GorevKur& g = Gorevler[static_cast<std::size_t>(row->mynum)];
      // Worked out at each layout from the current economy totals. The rows still open are
      // repriced whenever a mission is collected; between layouts a row keeps its amount.
      const double reward = mission_formulas::MissionReward(GM::toplamsaniyelikupgharcamasi,
                                                            GM::toplamsaniyelikkazanc);
      // Set before the row is activated, because the row's OnEnable reads the board through this
      // handle.
      row->_gorevlerUi = this;
      row->DataVer(g.turu, g.hedef, g.deger, reward);
      row->gameObject()->SetActive(true);
    } else {
      row->gameObject()->SetActive(false);
    }
  }
  if (_tumgorevlertamamlanditext)
    _tumgorevlertamamlanditext->gameObject()->SetActive(listint.empty());
}

// Progress towards the big reward rises even if Num is not in the list; only the list is then left
// unsaved.
void GorevlerUi::BirGorevTamamlandi(int Num) {
  ++odulupgkacta;
  SaveFile().Set("GorevTaskManagerUpg", odulupgkacta);
  auto it = std::find(listint.begin(), listint.end(), Num);
  if (it != listint.end()) {
    // Erasing keeps the order of the rest, so the first mission beyond the visible rows moves into
    // view.
    listint.erase(it);
    SaveFile().Set("TaskManagerListint", listint);
  }
  GorevDiz();
  DataUpdate();
}

void GorevlerUi::DataUpdate() {
  const int value = mission_formulas::BigRewardProgress(odulupgkacta, SiradakiMilestone);
  if (_totalslider) {
    _totalslider->set_maxValue(4);
    _totalslider->set_value(static_cast<float>(value));
  }
  engine::SetText(_kacakac, std::to_string(value) + "/4");
  Show(_btnReward, value >= 4);
}

void GorevlerUi::BuyukOdulAl() {
  // The same threshold that shows the button in DataUpdate, tested again before anything is
  // changed.
  if (mission_formulas::BigRewardProgress(odulupgkacta, SiradakiMilestone) < 4) return;
  ++milestone;
  SiradakiMilestone += 4;
  // Odd claims give a chest and even ones crystals: the first claim makes milestone 1 and the due
  // total 8, the second makes them 2 and 12 and pays 8 crystals.
  const bool chest = milestone % 2 == 1;
  // The claim and its reward are one save: a kill in between neither loses nor repeats it.
  SaveFile().Batch([&] {
    SaveFile().Set("TaskManagerMilestone", milestone);
    SaveFile().Set("GorevManagerSiradakiMilestoneUpg", SiradakiMilestone);
    if (chest) {
      GM::KartChest[0] = std::min(GM::KartChest[0] + 1, save_reads::kMostCount);
      SaveFile().Set("KartChest0", GM::KartChest[0]);
    } else {
      GM::Crystal = std::min(GM::Crystal + 8, save_reads::kMostCount);
      SaveFile().Set("CRYSTAL", GM::Crystal);
      // Feeds the counter of the crystal missions as well, by the full 8 even when the balance
      // above was cut at its cap.
      Crystaltoplandi(8);
    }
  });
  // Recomputed against the new due total; the button stays if enough missions were collected for a
  // further claim.
  DataUpdate();
  if (_particle) _particle->Play();
  BuyukParticle::Playit(chest ? BuyukParticle::Chest1_Particle : BuyukParticle::Crystal_Particle);
}

// Only ever lights the badge. It is put out when the board is opened or closed, so a reward left
// uncollected needs another check to light it again.
void GorevlerUi::CheckDataofQuestsForShine() {
  if (listint.empty() || !ready) return;
  for (int i = 0; i < kRowCount; ++i) {
    if (GorevTekli* row = Row(i); row && row->GetMyDataToCheckDone()) {
      Show(_goreviconshine, true);
      return;
    }
  }
}

void GorevlerUi::CloseMe() {
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Kapaniyor());
}

// This is the path that lowers the page flag; hiding the object alone, as a row's Goit does,
// leaves the flag untouched. The object is switched off last, after the flags and the page are
// dealt with.
engine::Routine GorevlerUi::Kapaniyor() {
  Show(_goreviconshine, false);
  co_await engine::WaitSeconds(0.05);
  CameraHandler::BolgeTiklandi = false;
  GM::PageAcildi = false;
  if (_pageRef) _pageRef->A_PageKapat();
  gameObject()->SetActive(false);
}
