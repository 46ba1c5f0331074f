/*
 * Creates the GuideManager object and fills its fields with page elements, found through the
 * lookup that the caller passes in. The pages must therefore be built first. CurrentZone is shared
 * with the head-up display's builder, which uses it for the tutorial.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "progression/GuideManager.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

// BulunduguBolum counts from 1 and is clamped to the list: with 3 zones, 0 gives the first and 7
// the last. The result is null when there are no zones or the slot is empty, so callers must check
// it.
engine::Object* CurrentZone(const GameManager& gm) {
  if (gm.Bolumler.empty()) return nullptr;
  const auto age = static_cast<std::size_t>(
      std::clamp(GameManager::BulunduguBolum - 1, 0, static_cast<int>(gm.Bolumler.size()) - 1));
  return gm.Bolumler[age].get();
}

namespace {

// The body of the current zone's first station: what its build shows and scales.
engine::Object* FirstStationSection(const GameManager& gm) {
  // Each step passes null on, so a zone without stations, or a first station without children,
  // gives null instead of failing.
  engine::Object* zone = CurrentZone(gm);
  engine::Object* stations = zone ? zone->Find("Eklentiler") : nullptr;
  engine::Object* first = stations && stations->childCount() > 0 ? stations->GetChild(0) : nullptr;
  return first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
}

}  // namespace

void BuildHintGuide(engine::World& w, const GameManager& gm, const GuideContent& guide,
                    const std::function<engine::Object*(std::string_view)>& find) {
  // An empty path stands for an item the layout lacks; its field becomes null without a lookup.
  auto item = [&](const std::string& path) -> engine::Object* {
    return path.empty() ? nullptr : find(path);
  };
  auto* hints = w.CreateObject("GuideManager")->AddComponent<GuideManager>();
  hints->_guidecircle = item(guide.circle);
  hints->bottomcanvas = item(guide.bottomCanvas);
  hints->_topcanvasikinci = item(guide.topCanvasSecond);
  for (std::size_t i = 0; i < GuideContent::kItems; ++i) {
    hints->topItems[i] = item(guide.topItems[i]);
    hints->bottomItems[i] = item(guide.bottomItems[i]);
  }
  // These two fields repeat entries of the list, so they are set after the loop has filled it.
  hints->_genelupgbtn = hints->bottomItems[2];
  hints->_sliderbottom = hints->bottomItems[4];
  hints->_yemeklerbolumubolum1 = FirstStationSection(gm);
}

}  // namespace scene_parts
