/*
 * Connects the battle's elements to the fields of one FishingScene: the top and bottom parts of
 * the fight, the intro and the result view. It also collects the fighters' icons into two lists
 * and gives the result view a component that hides it by itself. The battle pointer may be null;
 * the paths are still requested then, and only the icon lists are left alone.
 */
#include "scenes/PvpBattleBindings.h"

#include <string>

#include "core/FalseDestroyLater.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/FishingScene.h"

namespace pvp_pages {

namespace {

using F = FishingScene;

// The result view hides itself a while after the battle's own delay would have.
constexpr float kResultShows = 4;

}  // namespace

void PvpBattle(PageBinder& b, F* battle) {
  // Index 0 is the top part and index 1 the bottom one. Both show the two names, in separate
  // fields, while the reputations appear only at the top.
  b.Bind("Battle/PvpTop", Field(battle, &F::PvpObjects, 0));
  b.Bind("Battle/PvpBottom", Field(battle, &F::PvpObjects, 1));
  b.Bind("Battle/PvpTop/PlayerName", Field(battle, &F::_playernameust));
  b.Bind("Battle/PvpTop/PlayerReputation", Field(battle, &F::_playerreputationust));
  b.Bind("Battle/PvpTop/EnemyName", Field(battle, &F::_enemynameust));
  b.Bind("Battle/PvpTop/EnemyReputation", Field(battle, &F::_enemyreputationust));
  b.Bind("Battle/PvpBottom/PlayerName", Field(battle, &F::_playernamealt));
  b.Bind("Battle/PvpBottom/EnemyName", Field(battle, &F::_enemynamealt));

  b.Bind("Battle/Intro", Field(battle, &F::_entrencePvp));
  b.Bind("Battle/Intro/Player/Name", Field(battle, &F::_girisplayername));
  b.Bind("Battle/Intro/Enemy/Name", Field(battle, &F::_girisenemyname));

  // The common start of the result view's paths: r + "/Change" is "Battle/Result/Change".
  const std::string r = "Battle/Result";
  b.Bind(r, Field(battle, &F::_pvpSonSahneShow));
  b.Bind(r + "/Text", Field(battle, &F::_finalKazandinKaybettin));
  b.Bind(r + "/Player/Name", Field(battle, &F::_finalplayername));
  b.Bind(r + "/Player/Reputation", Field(battle, &F::_finalplayerreputation));
  b.Bind(r + "/Enemy/Name", Field(battle, &F::_finalenemyname));
  b.Bind(r + "/Enemy/Reputation", Field(battle, &F::_finalenemyreputation));
  b.Bind(r + "/Change", Field(battle, &F::_finaleklenencikanreputation));
  b.Bind(r + "/Revenge", Field(battle, &F::_finalrevangetext));
  b.Bind(r + "/Marker", Field(battle, &F::_carpiPvpSonrasi));

  // The intro comes first, so when all icons are found, entry 0 of each list is the intro's icon
  // and entry 1 the result's. Binding the same battle twice would append them again.
  for (const char* view : {"Battle/Intro", "Battle/Result"}) {
    const std::string v = view;
    engine::Image* player = b.Part<engine::Image>(v + "/Player/Icon");
    engine::Image* enemy = b.Part<engine::Image>(v + "/Enemy/Icon");
    if (battle && player) battle->_playericonsPvp.emplace_back(player);
    if (battle && enemy) battle->_enemyiconsPvp.emplace_back(enemy);
  }
  // Only a page that is being built gets the component; otherwise the element is just looked up.
  // This does not depend on the battle pointer.
  if (engine::Object* result = b.Element(r); result && b.building()) {
    auto* hide = result->AddComponent<FalseDestroyLater>();
    hide->falseit = true;
    hide->second = kResultShows;
  }
}

}  // namespace pvp_pages
