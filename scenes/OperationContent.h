#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/ui/Animator.h"
#include "operations/DigFormulas.h"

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
//   The dig plays "Base Layer.Kazi", whose events "DiggingAnimStart" and, last,
//   "AnchorTamamlandi" show the dug item.
// - `shovels`: one entry per shovel level, at least two: the five rarity weights of a dig
//   (common to legendary, not all zero) and the crystal price of the upgrade from that level.
// - `slotRanks`: the four dig slots' stat ranks (power, health, chance, regeneration; 0 is the
//   slot's main stat, 0 to 3).
// - `rewardTrack`: the kinds of the reward track's steps in order, at least one, named as
//   dig_formulas::kTrackKindNames.
//   {"ayarliSavas": [{"attack": 5, "health": 40}, ...], "areaAnimation": {"states": [...]},
//    "shovels": [{"weights": [70, 22, 6, 2, 0], "price": 50}, ...],
//    "slotRanks": [[0, 1, 2, 3], ...], "rewardTrack": ["Kazi", ...]}
struct OperationContent {
  std::vector<engine::Vec2> ayarliSavas;  // x attack, y health
  std::vector<engine::AnimatorState> areaAnimation;
  std::vector<dig_formulas::Shovel> shovels;
  std::array<dig_formulas::Ranks, 4> slotRanks{};
  std::vector<dig_formulas::TrackKind> rewardTrack;
};

std::optional<OperationContent> LoadOperationContent(const std::filesystem::path& contentDir,
                                                     engine::ContentErrors& errors);
