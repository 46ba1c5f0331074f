#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/ui/Animator.h"

// content/operations.json: the tuning of the operation base that its scene sets.
// - `ayarliSavas`: the first PvE enemies, one per number of battles won from 0 on, each unit's
//   attack and health; at least ten (the formula takes over from the tenth win).
// - `areaAnimation`: the operation area's animations with their events, which drive the battle
//   (as a page's animator: {"states": [...]}). The first state is the idle one; the battle plays
//   "Base Layer.SavasPozisyonu" (whose event starts the fight), "Base Layer.BizSaldiriyoruz" and
//   "Base Layer.OnlarSaldiriyor" (a side's attack and shots, all within a turn's 0.7 s),
//   "Base Layer.BizKazandik" and "Base Layer.EnemyKazandi" (ending with the clean-up), and
//   "Base Layer.idleOperation" after it. Events name functions of the area's event bridge and
//   come in time order.
//   {"ayarliSavas": [{"attack": 5, "health": 40}, ...], "areaAnimation": {"states": [...]}}
struct OperationContent {
  std::vector<engine::Vec2> ayarliSavas;  // x attack, y health
  std::vector<engine::AnimatorState> areaAnimation;
};

std::optional<OperationContent> LoadOperationContent(const std::filesystem::path& contentDir,
                                                     engine::ContentErrors& errors);
