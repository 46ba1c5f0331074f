// The headless player's share of the hint circle: whenever the circle shows on the shop view it
// taps where the circle sits (the circle takes no taps, so the finger lands on the button under
// it) and closes the page that opens, which moves the hints on.

#include <map>
#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "progression/GuideManager.h"

namespace {

constexpr double kShowsWithin = 1;

// The pages the head-up buttons under a hint open, by the button's id, with their close buttons.
const std::map<std::string, std::string, std::less<>> kHintPages = {
    {"Buttons/PermanentsButton", "Permanents/CloseButton"},
    {"Buttons/BonusesButton", "BonusesPage/CloseButton"},
};

}  // namespace

bool Autoplay::HintTurn() {
  const auto* guide = world_.FindObjectOfType<GuideManager>();
  const engine::Object* circle = guide && guide->enabled() ? guide->_guidecircle.get() : nullptr;
  if (!circle || !circle->activeInHierarchy() || GameManager::PageAcildi) return false;
  const engine::Vec2 at = circle->GetComponent<engine::RectTransform>()->screenRect().center();
  for (const auto& [button, close] : kHintPages) {
    const engine::InteractiveItem* item = engine::Ui::FindItem(button);
    if (!item || !item->rect.Contains(at)) continue;
    CloseOpenPage();
    driver_.TapAt(at);
    const std::string& shows = close;
    if (!WaitFor([&shows] { return autoplay::OnScreen(shows); }, kShowsWithin)) {
      ++missed_;
      return false;
    }
    return Wait(kPageOpening) && CloseWith(close);
  }
  return false;
}
