#include "core/LoadingPage.h"
#include "monetization/inPurchase.h"
#include "scenes/PageBindings.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "services/NotifyCanceler.h"
#include "services/TavkCloud.h"

void BuildLoadingScene(engine::World& world, const GameContent& content) {
  // The sound player persists; on a reload of this scene the second one removes itself.
  scene_parts::BuildSoundPlayer(world, content.sounds);
  // So does the cloud-backup check.
  world.CreateObject("TavkCloud")->AddComponent<TavkCloud>();
  // Opening the game clears the reminders; the main scene schedules them afresh.
  world.CreateObject("NotifyCanceler")->AddComponent<NotifyCanceler>();
  // And the purchase handler.
  world.CreateObject("inPurchase")->AddComponent<inPurchase>();

  PageTargets targets;
  for (const PageUse& use : PageUses()) {
    if (use.scene != PageUse::Scene::Loading) continue;
    const engine::PageFile& page = content.pages.Page(use.page);
    engine::Object* root = engine::BuildPage(world, page, nullptr);
    targets.loading = root->AddComponent<LoadingPage>();
    PageBinder b(page, root);
    if (use.bind) use.bind(b, targets);
  }
}
