/*
 * Loads operations.json and checks it against what the battle and the dig rely on. Each section
 * has its own reader, which notes errors and carries on, so one run can report problems in several
 * sections. The animations are checked after the reading, as their rules span whole states and
 * their events. The content is returned only if no step added an error.
 */
#include "scenes/OperationContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/PageFile.h"
#include "operations/BalikciEventAnimator.h"
#include "operations/OperationFormulas.h"

namespace {

// What the battle needs of a state: the events it must carry, the one it must end with, and
// whether all its events must fall within one turn.
struct NeededState {
  const char* name;
  std::vector<const char*> events;
  // Null when the state may end with whichever event it likes.
  const char* last;
  bool withinTurn;
};

// The message of the length check repeats this value as text.
constexpr float kTurnSeconds = 0.7f;

// Works in two passes. The first looks up the states the battle and the dig play and checks what
// each must carry; the second goes through all states, the required ones included, for unknown
// event functions and wrong time order.
void CheckAreaAnimation(const std::vector<engine::AnimatorState>& states, const std::string& file,
                        engine::ContentErrors& errors) {
  const std::string at = "areaAnimation";
  if (states.empty() || states.front().name != "Base Layer.idleOperation")
    errors.Add(file, at + ".states", "must start with the idle state \"Base Layer.idleOperation\"");
  const NeededState needed[] = {
      {"Base Layer.SavasPozisyonu", {"SavasBaslat"}, nullptr, false},
      {"Base Layer.BizSaldiriyoruz", {"SaldirAnimCharBiz", "BizDamageAttikEkle"}, nullptr, true},
      {"Base Layer.OnlarSaldiriyor",
       {"SaldirAnimCharEnemy", "EnemyDamageAtiyorEkle"},
       nullptr,
       true},
      {"Base Layer.BizKazandik", {}, "SavasiKazandim", false},
      {"Base Layer.EnemyKazandi", {}, "SavasiKaybettim", false},
      {"Base Layer.Kazi", {"DiggingAnimStart"}, "AnchorTamamlandi", false},
  };
  for (const NeededState& n : needed) {
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const engine::AnimatorState& s) { return s.name == n.name; });
    // A missing state has no events to look at, so it gives one error and the rest of its checks
    // are skipped.
    if (it == states.end()) {
      errors.Add(file, at + ".states", std::string("has no state \"") + n.name + "\"");
      continue;
    }
    const std::string where = at + " \"" + n.name + "\"";
    for (const char* e : n.events) {
      const bool has =
          std::any_of(it->events.begin(), it->events.end(),
                      [e](const engine::AnimationEvent& ev) { return ev.function == e; });
      if (!has) errors.Add(file, where, std::string("needs the event \"") + e + "\"");
    }
    // This looks at the last place in the list, not at the latest time. The two agree because the
    // second pass demands time order.
    if (n.last && (it->events.empty() || it->events.back().function != n.last))
      errors.Add(file, where, std::string("must end with the event \"") + n.last + "\"");
    // The length alone is not enough, since a looping state goes on past it. A length of exactly
    // 0.7 s passes.
    if (n.withinTurn && (it->loop || it->length > kTurnSeconds))
      errors.Add(file, where, "must not loop and must last at most a turn, 0.7 s");
  }
  for (const engine::AnimatorState& s : states) {
    // Starting at 0 also rejects a first event with a negative time. Events at the same time are
    // allowed.
    float before = 0;
    for (const engine::AnimationEvent& e : s.events) {
      const auto& known = BalikciEventAnimator::kFunctions;
      if (std::find(known.begin(), known.end(), e.function) == known.end())
        errors.Add(file, at + " \"" + s.name + "\"",
                   "names no event function \"" + e.function + "\"");
      if (e.time < before)
        errors.Add(file, at + " \"" + s.name + "\"", "must list its events in time order");
      before = e.time;
    }
  }
}

// Reads the shovel levels in list order. A level with errors is added all the same, so the count
// at the end does not complain about it a second time.
void ReadShovels(engine::ContentNode& root, OperationContent& out) {
  for (engine::ContentNode level : root.Array("shovels")) {
    dig_formulas::Shovel shovel;
    const std::vector<double> w = level.NumberArray("weights");
    double sum = 0;
    // The size is tested first because the loop writes into a fixed array: with a wrong count
    // `valid` is false and the loop does not run.
    bool valid = w.size() == shovel.CikmaYuzdesi.size();
    for (std::size_t i = 0; valid && i < w.size(); ++i) {
      valid = std::isfinite(w[i]) && w[i] >= 0;
      shovel.CikmaYuzdesi[i] = static_cast<float>(w[i]);
      sum += w[i];
    }
    // The weights need not add up to 100, only to more than 0. Weights of 70, 22, 6, 2, 0 pass
    // with a sum of 100, and 7, 2, 1, 0, 0 pass just as well with 10.
    level.Check(valid && sum > 0, "weights",
                "must hold five weights (common to legendary), each 0 or more, not all 0");
    shovel.KristalFiyati = level.Int("price");
    level.Check(shovel.KristalFiyati >= 0, "price", "must be 0 or more");
    level.Finish();
    out.shovels.push_back(shovel);
  }
  if (out.shovels.size() < 2) root.Error("shovels", "must list at least two shovel levels");
}

// Reads a list of lists, so each slot is taken as raw JSON and its type is checked by hand.
void ReadSlotRanks(engine::ContentNode& root, OperationContent& out) {
  const std::vector<engine::ContentNode> slots = root.Array("slotRanks");
  if (slots.size() != out.slotRanks.size()) {
    root.Error("slotRanks", "must list the ranks of the four dig slots");
    return;
  }
  for (std::size_t s = 0; s < slots.size(); ++s) {
    const auto& raw = slots[s].raw();
    bool valid = raw.is_array() && raw.size() == dig_formulas::kRanks;
    for (std::size_t k = 0; valid && k < raw.size(); ++k) {
      // The type test has to come first, as get<int>() throws on a value such as a string. A
      // number written as 2.0 is not an integer here and is refused.
      valid = raw[k].is_number_integer() && raw[k].get<int>() >= 0 && raw[k].get<int>() <= 3;
      if (valid) out.slotRanks[s][k] = raw[k].get<int>();
    }
    if (!valid)
      root.Error("slotRanks", "slot " + std::to_string(s) + " must hold four ranks, 0 to 3");
  }
}

// Turns each name into its place in kTrackKindNames and casts that to TrackKind, so names and enum
// must share one order. A kind may appear several times, as the list is a sequence of steps.
// Unknown names are left out, so a track made only of those also gets the error for an empty
// track.
void ReadRewardTrack(engine::ContentNode& root, OperationContent& out) {
  const auto& names = dig_formulas::kTrackKindNames;
  for (const std::string& name : root.StringArray("rewardTrack")) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
      root.Error("rewardTrack", "names no reward kind \"" + name + "\"");
      continue;
    }
    out.rewardTrack.push_back(static_cast<dig_formulas::TrackKind>(it - names.begin()));
  }
  if (out.rewardTrack.empty()) root.Error("rewardTrack", "must list at least one step");
}

}  // namespace

std::optional<OperationContent> LoadOperationContent(const std::filesystem::path& dir,
                                                     engine::ContentErrors& errors) {
  const std::string name = "operations.json";
  // Errors already in the list belong to other files and must not fail this one.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  OperationContent out;
  for (engine::ContentNode enemy : root.Array("ayarliSavas")) {
    const float attack = enemy.Float("attack");
    const float health = enemy.Float("health");
    enemy.Check(std::isfinite(attack) && attack >= 0, "attack", "must be 0 or more");
    // A unit of no health would lose its side's pool before the first shot.
    enemy.Check(std::isfinite(health) && health >= 1, "health", "must be 1 or more");
    enemy.Finish();
    out.ayarliSavas.push_back({attack, health});
  }
  // Entry n is the enemy met after n wins, so a shorter list would leave some of the wins 0 to 9
  // with no enemy.
  if (out.ayarliSavas.size() < static_cast<std::size_t>(operation_formulas::kListedEnemies)) {
    root.Error("ayarliSavas", "must list at least " +
                                  std::to_string(operation_formulas::kListedEnemies) +
                                  " enemies, one for each of the wins 0 to 9");
  }
  out.areaAnimation = engine::ReadAnimatorDef(root.Child("areaAnimation"));
  ReadShovels(root, out);
  ReadSlotRanks(root, out);
  ReadRewardTrack(root, out);
  root.Finish();
  // Runs even if the sections above had errors, so that animation faults are listed in the same
  // run.
  CheckAreaAnimation(out.areaAnimation, name, errors);
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
