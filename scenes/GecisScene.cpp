#include "progression/AgeGecis.h"
#include "scenes/PageBindings.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"

// The transition to the next age: its screen, with the move on it, and the card and equipment
// collections, loaded from the old age's file so that each piece writes itself into the new one.
void BuildGecisScene(engine::World& world, const GameContent& content) {
  scene_parts::BuildCollections(world, content.cards, content.equipment);
  PageTargets targets;
  for (const PageUse& use : PageUses()) {
    if (use.scene != PageUse::Scene::Gecis) continue;
    const engine::PageFile& page = content.pages.Page(use.page);
    engine::Object* root = engine::BuildPage(world, page, nullptr);
    targets.ageMove = root->AddComponent<AgeGecis>();
    PageBinder b(page, root);
    if (use.bind) use.bind(b, targets);
  }
}
