#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "engine/save/SaveStore.h"
#include "events/ChallangeEventManager.h"
#include "events/ChallangeEventTekli.h"
#include "events/ConquestEvent.h"

namespace {

using GM = GameManager;
using C = ConquestEvent;
using M = ChallangeEventManager;

constexpr const char* kConquestButton = "EventButtons/ConquestButton";
constexpr const char* kRadarButton = "EventButtons/RadarButton";
const std::string kConquestClose = "ConquestEventPage/CloseButton";
const std::string kRadarClose = "RadarEventPage/CloseButton";
const std::string kConquestInfoClose = "ConquestEventPage/InfoArea/Panel/CloseButton";
const std::string kStages = "ConquestEventPage/Panel/Map/Stage";
const std::string kTasks = "RadarEventPage/Panel/Tasks";
const std::string kSteps = "RadarEventPage/Panel/Ladder/Step";
// A claim's burst and redraw are done well within this.
constexpr double kAfterClaim = 0.2;
// A row gives at most this many tiers in one visit (each claim is one tier).
constexpr int kMostClaims = 20;

// The next stage's goal is reached.
bool StageReady(const C& page) {
  const int c = C::TamamlananConquest;
  return c >= 0 && c < static_cast<int>(C::kStages) &&
         static_cast<float>(C::ConquestKazanilanSavas) >=
             page.istenenVeOdul[static_cast<std::size_t>(c)].x;
}

// The current tier of a row is reached. A row reads its tier from the save file when the page
// first starts; before that the saved value is the truth.
bool TierReady(const ChallangeEventTekli& row, int kind) {
  const int t = row.started ? row.ToplanmaSayisi
                            : engine::SaveFile().Load(
                                  "ChallangeEventToplanmaSayisiKim" + std::to_string(kind), 0);
  if (t < 0 || t >= static_cast<int>(row.Gorevs.size())) return false;
  return *M::TaskCounters()[static_cast<std::size_t>(kind)].value >=
         row.Gorevs[static_cast<std::size_t>(t)].GorevSayisi;
}

// The ladder's current step is bought with the points held.
bool StepReady(const M& page) {
  const int s = M::Event_ListOdulKacta;
  return s >= 0 && s < static_cast<int>(M::kSteps) &&
         M::Event_Materyali >= page.fiyatlarsirayla[static_cast<std::size_t>(s)];
}

}  // namespace

bool Autoplay::EventsTurn() {
  return ConquestTurn() || RadarTurn();
}

bool Autoplay::ConquestTurn() {
  const C* page = world_.FindObjectOfType<C>(true);
  if (!GM::ConquestEventAktif || !page || !StageReady(*page)) return false;
  CloseOpenPage();
  if (!autoplay::Reachable(world_, kConquestButton)) return false;
  if (!TapAndWait(kConquestButton, kConquestClose)) return false;
  // The first visit explains the event over the map.
  if (autoplay::OnScreen(kConquestInfoClose) && !driver_.TapItem(kConquestInfoClose).delivered)
    ++missed_;
  while (StageReady(*page)) {
    const int before = C::TamamlananConquest;
    if (!driver_.TapItem(kStages + std::to_string(before) + "/ClaimButton").delivered) ++missed_;
    if (!Wait(kAfterClaim) || C::TamamlananConquest == before) break;
  }
  CloseWith(kConquestClose);
  return true;
}

bool Autoplay::RadarTurn() {
  const M* page = world_.FindObjectOfType<M>(true);
  if (!GM::RadarEventAktif || !page) return false;
  engine::Object* tasks = page->gameObject()->Find("Panel/Tasks");
  if (!tasks) return false;
  std::vector<std::string> ready;
  for (int k = 0; k < tasks->childCount(); ++k) {
    engine::Object* o = tasks->GetChild(k);
    const auto* row = o->GetComponent<ChallangeEventTekli>();
    if (row && TierReady(*row, k)) ready.push_back(kTasks + "/" + o->name() + "/ClaimButton");
  }
  if (ready.empty() && !StepReady(*page)) return false;
  CloseOpenPage();
  if (!autoplay::Reachable(world_, kRadarButton)) return false;
  if (!TapAndWait(kRadarButton, kRadarClose)) return false;
  for (const std::string& claim : ready) {
    for (int n = 0; n < kMostClaims && autoplay::Reachable(world_, claim.c_str()); ++n) {
      const int points = M::Event_Materyali;
      if (!driver_.TapItem(claim).delivered) ++missed_;
      if (!Wait(kAfterClaim) || M::Event_Materyali == points) break;
    }
  }
  while (StepReady(*page)) {
    const int before = M::Event_ListOdulKacta;
    if (!driver_.TapItem(kSteps + std::to_string(before)).delivered) ++missed_;
    if (!Wait(kAfterClaim) || M::Event_ListOdulKacta == before) break;
  }
  CloseWith(kRadarClose);
  return true;
}
