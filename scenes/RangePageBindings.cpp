/*
 * Connects the shooting range component, supplied by the page targets, to its page. Poligon first
 * hands over the timers, adverts and stage content, then binds the strip, the bag, the flying
 * effects and the two end panels. Target prepares each button with its cover, and Bag serves both
 * the bag on the page and the one in the congratulations window. Element names carry the stage,
 * target and kind numbers, so the page must be numbered from 0 like the loops.
 */
#include "scenes/RangePageBindings.h"

#include <string>

#include "core/ParticleHareketKontrol.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "monetization/RewardAdsManager.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/PowerUpTimers.h"
#include "scenes/AnimatorStateShows.h"
#include "scenes/RangeContent.h"

namespace range_pages {

namespace {

using engine::Object;
using P = PoligonOdulBolgesi;

// The order matters: name i is bound to label i, so "Ticket" fills slot 3 in both bags.
constexpr const char* kBagEntries[range_formulas::kBagEntries] = {"Money",  "Crystal", "Rozet",
                                                                  "Ticket", "Chest0",  "Chest2"};

// A target's button: its shot, its cover shown until the button leaves its idle state, and the
// parts the range reads by child index (amount, icons, hit effect).
void Target(PageBinder& b, P* r, const std::string& at) {
  const std::string button = at + "/Button";
  b.Part<engine::Animator>(button);
  b.Part<engine::Label>(button + "/Amount");
  for (int k = 0; k < range_formulas::kKinds; ++k)
    b.Element(button + "/Icons/Icon" + std::to_string(k));
  b.Part<engine::ParticleSystem>(button + "/Hit");
  Object* pressed = b.Element(button);
  // Passes the button object itself and not an index, so the range must work out from the object
  // which target was shot.
  b.OnClick(button, [r, pressed] { r->PoligonaVur(pressed); });
  Object* cover = b.Element(button + "/Cover");
  if (pressed && cover) {
    // The component sits on the cover and also has the cover as its target, while it watches the
    // animator of the button. The state text must match the name of the button's idle state.
    auto* shows = cover->AddComponent<AnimatorStateShows>();
    shows->animator = pressed->GetComponent<engine::Animator>();
    shows->state = "Base Layer.PoligonIdle";
    shows->target = cover;
  }
}

// With null labels the same paths are still requested, but no label handle is filled.
void Bag(PageBinder& b, const std::string& at,
         std::array<engine::Handle<engine::Label>, range_formulas::kBagEntries>* labels) {
  for (std::size_t i = 0; i < std::size(kBagEntries); ++i)
    b.Bind(at + "/" + kBagEntries[i] + "/Chip/Value", labels ? &(*labels)[i] : nullptr);
}

}  // namespace

void Poligon(PageBinder& b, const PageTargets& t) {
  P* r = t.range;
  if (r) {
    r->_powerUpTimers = t.powerups;
    r->_ads = t.rewards;
    // Without content the range keeps the stage list and duration it already had.
    if (t.rangeContent) {
      r->OdullerSetList = t.rangeContent->stages;
      r->duration = t.rangeContent->duration;
    }
  }
  const std::string p = "Panel";
  b.Bind(p + "/Title", Field(r, &P::_titlepoligon));
  for (std::size_t i = 0; i < range_formulas::kStages; ++i)
    b.Bind(p + "/Progress/Mark" + std::to_string(i) + "/On", Field(r, &P::TopSlider, i));
  const std::string strip = p + "/Range/Strip";
  // One element fills two fields: the list of stages and the part that is moved.
  b.Bind(strip, Field(r, &P::PoligonListesi));
  b.Bind(strip, Field(r, &P::uiPoligonMove));
  // Stage and target numbers form the path, so target 1 of stage 3 is
  // "Panel/Range/Strip/Stage3/1".
  for (int s = 0; s < range_formulas::kStages; ++s) {
    for (int j = 0; j < range_formulas::kTargets; ++j)
      Target(b, r, strip + "/Stage" + std::to_string(s) + "/" + std::to_string(j));
  }
  b.Bind(p + "/Transition", Field(r, &P::_animgecis));
  b.Bind(p + "/Bag/Caption", Field(r, &P::_cantadakioduller));
  Bag(b, p + "/Bag/Items", r ? &r->cantadakiler : nullptr);
  b.Bind(p + "/LeaveButton", Field(r, &P::_mevcutlarialbtn));
  b.Bind(p + "/LeaveButton/Text", Field(r, &P::_mevcutodullerial));
  b.OnClick(p + "/LeaveButton", [r] { r->MevcutlarlaAyril(); });
  Object* bag = b.Element(p + "/Bag");
  // Effects are indexed by reward kind. Each one found gets a flight component that heads for the
  // bag; a missing one is skipped, leaving the others unaffected.
  for (std::size_t k = 0; k < range_formulas::kKinds; ++k) {
    const std::string at = p + "/Effects/Effect" + std::to_string(k);
    b.Bind(at, Field(r, &P::effects, k));
    engine::ParticleSystem* effect = b.Part<engine::ParticleSystem>(at);
    if (!effect) continue;
    auto* flight = effect->gameObject()->AddComponent<ParticleHareketKontrol>();
    flight->hedefPozisyon = bag;
    flight->hareketHizi = 1600;
  }

  const std::string c = "Congrats/Window";
  b.Bind("Congrats", Field(r, &P::_tebrikler));
  b.Bind(c + "/Title", Field(r, &P::_tebriklertext));
  b.Bind(c + "/Subtitle", Field(r, &P::_dilersen2kati));
  Bag(b, c + "/Items", r ? &r->cantadakiler2 : nullptr);
  b.Bind(c + "/CollectButton/Text", Field(r, &P::_al));
  // Collecting passes a factor of 1, while the double button goes through the advert call instead.
  b.OnClick(c + "/CollectButton", [r] { r->Collectit(1); });
  b.Bind(c + "/DoubleButton/Text", Field(r, &P::_x2eldeet));
  b.OnClick(c + "/DoubleButton", [r] { r->Reklamizle2x(); });

  const std::string l = "Lose/Window";
  b.Bind("Lose", Field(r, &P::_youlose));
  b.Bind(l + "/Title", Field(r, &P::_losetitle));
  b.Bind(l + "/Subtitle", Field(r, &P::_dilersenkaldigin));
  b.Bind(l + "/ReviveButton/Text", Field(r, &P::_canlandir));
  b.OnClick(l + "/ReviveButton", [r] { r->ReklamizleCanlan(); });
  b.Bind(l + "/Note", Field(r, &P::_kapatirsan));
  b.Bind(l + "/CloseButton/Text", Field(r, &P::_kapat));
  b.OnClick(l + "/CloseButton", [r] { r->CikisYap(); });
}

}  // namespace range_pages
