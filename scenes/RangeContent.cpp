/*
 * Reads the range's stages and move time from JSON and checks them as it goes. Wrong counts and
 * values are added to the shared error list and reading continues, so one load can report several
 * mistakes. The content is returned only when the whole file added no error.
 */
#include "scenes/RangeContent.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/ContentReads.h"

namespace {

using range_formulas::TuruNedir;

// Amounts beyond this would let a doubled bag overflow the wallet's counts.
constexpr int kMostAmount = 100000;

}  // namespace

std::optional<RangeContent> LoadRangeContent(const std::filesystem::path& dir,
                                             engine::ContentErrors& errors) {
  const std::string name = "range.json";
  // The list may already hold errors from elsewhere; comparing its length at the end makes only
  // new ones fail this load.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  RangeContent out;
  out.duration = root.Float("duration");
  root.Check(std::isfinite(out.duration) && out.duration >= 0 && out.duration <= 5, "duration",
             "must be 0 to 5 seconds");
  const std::vector<engine::ContentNode> stages = root.Array("stages");
  if (stages.size() != static_cast<std::size_t>(range_formulas::kStages))
    root.Error("stages",
               "must list exactly " + std::to_string(range_formulas::kStages) + " stages");
  for (engine::ContentNode stage : stages) {
    const std::vector<engine::ContentNode> targets = stage.Array("targets");
    if (targets.size() != static_cast<std::size_t>(range_formulas::kTargets))
      stage.Error("targets",
                  "must list exactly " + std::to_string(range_formulas::kTargets) + " targets");
    range_formulas::OdulKur set;
    bool anyReward = false;
    // Stops at the shorter of the two sizes, so surplus targets never write past the arrays; their
    // count was already reported above.
    for (std::size_t j = 0; j < targets.size() && j < set.turu.size(); ++j) {
      engine::ContentNode target = targets[j];
      // The index of the name becomes the enum value, so kKindNames must follow the enum's order.
      const auto kind = static_cast<TuruNedir>(
          content_reads::ReadNameIndex(target, "kind", range_formulas::kKindNames));
      const int amount = target.Int("amount");
      // A bomb with amount 3 is an error, and so is any other kind with 0; 100000 still passes,
      // 100001 does not.
      if (kind == TuruNedir::Bomba) {
        target.Check(amount == 0, "amount", "must be 0 for a bomb");
      } else {
        anyReward = true;
        target.Check(amount >= 1 && amount <= kMostAmount, "amount",
                     "must be 1 to " + std::to_string(kMostAmount));
      }
      target.Finish();
      set.turu[j] = kind;
      set.hedef[j] = amount;
    }
    if (!anyReward) stage.Error("targets", "must have a target that is not a bomb");
    stage.Finish();
    out.stages.push_back(set);
  }
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
