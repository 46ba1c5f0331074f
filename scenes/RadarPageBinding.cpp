/*
 * Connects the event page to its manager, which comes ready in the page targets, and creates one
 * component for each task row. RadarEventPage binds the texts, the pack button, the reward ladder
 * and the two notices, and calls TaskRow for every kind. The tasks, prices and card numbers come
 * from the live event content and are filled in only when it is present.
 */
#include <string>

#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "events/ChallangeEventManager.h"
#include "events/ChallangeEventTekli.h"
#include "scenes/EventContent.h"
#include "scenes/EventPageBindings.h"

namespace event_pages {

namespace {

// The task rows in kind order: a row's kind is its place among them.
constexpr const char* kRows[] = {"UpgradedManager",  "HizmetEdileninsan", "ChestAcilimi",
                                 "OyunOynamaSuresi", "AlanUpgradeEt",     "KaziYap",
                                 "Reklamizle",       "EkipmanGelistir",   "YeniBolumeGec",
                                 "GorevTamamla",     "OrderYap"};
// Adding a kind without a row name stops the build. Only the count is checked, so a wrong order
// would pair a row with another kind's tasks.
static_assert(std::size(kRows) == ChallangeEventTekli::kKinds);

// `kind` picks both the element name and the task list: kind 2 uses "Panel/Tasks/ChestAcilimi" and
// tasks[2].
void TaskRow(PageBinder& b, const PageTargets& t, std::size_t kind) {
  using R = ChallangeEventTekli;
  const std::string row = std::string("Panel/Tasks/") + kRows[kind];
  engine::Object* o = b.Element(row);
  R* r = o ? o->AddComponent<R>() : nullptr;
  b.Bind(row + "/Title", Field(r, &R::_title));
  b.Bind(row + "/Bar", Field(r, &R::_slider));
  b.Bind(row + "/Bar/Progress", Field(r, &R::_kacakac));
  b.Bind(row + "/ClaimButton", Field(r, &R::_btn));
  b.Bind(row + "/ClaimButton/Reward", Field(r, &R::_odul));
  // The effect is requested by path only; no field of the row takes it here.
  b.Part<engine::ParticleSystem>(row + "/ClaimButton/Effect");
  b.OnClick(row + "/ClaimButton", [r] { r->GetReward(); });
  if (r && t.liveEvents) r->Gorevs = t.liveEvents->radar.tasks[kind];
}

}  // namespace

void RadarEventPage(PageBinder& b, const PageTargets& t) {
  ChallangeEventManager* m = t.radar;
  using M = ChallangeEventManager;
  b.Bind("Panel/Countdown", Field(m, &M::_kalanzaman));
  b.Bind("Panel/Points/Value", Field(m, &M::_elimdekimateryel));
  b.Bind("Panel/LadderTitle", Field(m, &M::_challangelisttext));
  b.Bind("Panel/PackButton", Field(m, &M::satinalbtn));
  b.OnClick("Panel/PackButton", [m] { m->SatinAlimYap(); });
  for (std::size_t k = 0; k < ChallangeEventTekli::kKinds; ++k)
    TaskRow(b, t, k);
  // Each step fills the same index in the reward and price arrays. Highlight and Claimed are
  // requested but not stored in a field.
  for (std::size_t i = 0; i < M::kSteps; ++i) {
    const std::string step = "Panel/Ladder/Step" + std::to_string(i);
    b.Bind(step, Field(m, &M::_odullersirayla, i));
    b.Element(step + "/Highlight");
    b.Element(step + "/Claimed");
    b.Bind(step + "/PriceBack/Price", Field(m, &M::_fiyatlarsiraylatext, i));
    // Captured by value so each step passes its own number: Step3 calls GetReward(3).
    const int index = static_cast<int>(i);
    b.OnClick(step, [m, index] { m->GetReward(index); });
  }
  b.Bind("NoPoints", Field(m, &M::_eksikobj));
  b.Bind("NoPoints/Panel/Text", Field(m, &M::_eksikText));
  engine::Object* noPoints = b.Element("NoPoints");
  // The handler sits on the notice itself, so pressing it switches it off without a separate close
  // button. Earlier works the same way.
  b.OnClick("NoPoints", [noPoints] { noPoints->SetActive(false); });
  b.Bind("Earlier/Text", Field(m, &M::_oncekiodulleralinmali));
  engine::Object* earlier = b.Element("Earlier");
  b.OnClick("Earlier", [earlier] { earlier->SetActive(false); });
  b.OnClick("CloseButton", [m] { m->Closeit(); });
  // The page registry and the game manager are set in this branch too, so they arrive only
  // together with the event content.
  if (m && t.liveEvents) {
    const EventContent::Radar& content = t.liveEvents->radar;
    m->fiyatlarsirayla = content.fiyatlarsirayla;
    m->_OdulKart1 = content.cardNumbers[0];
    m->_OdulKart2 = content.cardNumbers[1];
    m->_OdulKart3Parali = content.cardNumbers[2];
    m->_pageRef = t.pages;
    m->_gm = t.gm;
  }
}

}  // namespace event_pages
