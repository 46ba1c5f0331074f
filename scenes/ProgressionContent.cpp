/*
 * Reads progression.json into the offline multiplier and the permanent-upgrade rows, checking each
 * value as it is read. A failed check adds an error and reading goes on, so one run can report
 * several bad values. The content is returned only if the error list did not grow.
 */
#include "scenes/ProgressionContent.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "progression/PermanentUpgrades.h"

std::optional<ProgressionContent> LoadProgressionContent(const std::filesystem::path& dir,
                                                         engine::ContentErrors& errors) {
  const std::string name = "progression.json";
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  ProgressionContent out;
  out.offlineCrystalMultiplier = root.Int("offlineCrystalMultiplier");
  root.Check(out.offlineCrystalMultiplier >= 1 && out.offlineCrystalMultiplier <= 10,
             "offlineCrystalMultiplier", "must be from 1 to 10");
  std::set<std::string> seen;
  for (engine::ContentNode n : root.Array("permanents")) {
    PermanentRow row;
    row.name = n.String("name");
    row.startPrice = n.Int("startPrice");
    row.percentPerLevel = n.Float("percentPerLevel");
    row.maxPercent = n.Int("maxPercent");
    n.Check(PermanentUpgrades::KindOf(row.name).has_value(), "name",
            "names no permanent upgrade \"" + row.name + "\"");
    // insert() reports false for a name already in the set, so the second row of the same name is
    // the one that gets the error.
    n.Check(seen.insert(row.name).second, "name", "repeats the upgrade \"" + row.name + "\"");
    n.Check(row.startPrice >= 1 && row.startPrice <= 100000, "startPrice",
            "must be from 1 to 100000 crystals");
    n.Check(
        std::isfinite(row.percentPerLevel) && row.percentPerLevel > 0 && row.percentPerLevel <= 100,
        "percentPerLevel", "must be above 0 and at most 100");
    n.Check(row.maxPercent >= 1 && row.maxPercent <= 1000, "maxPercent", "must be from 1 to 1000");
    n.Finish();
    out.permanents.push_back(std::move(row));
  }
  // Completes the two name checks above: if every name is known and none repeats, a row count
  // equal to the number of kinds means that no kind is left out. The page binding relies on this
  // when it looks rows up by name.
  root.Check(out.permanents.size() == PermanentUpgrades::kKindCount, "permanents",
             "must list each of the " + std::to_string(PermanentUpgrades::kKindCount) +
                 " permanent upgrades once");
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
