#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"

// content/progression.json: the rows of the permanent-upgrades page and the offline panel's
// crystal collect.
//   {"offlineCrystalMultiplier": 3,
//    "permanents": [{"name": "Banka", "startPrice": 10, "percentPerLevel": 5, "maxPercent": 100},
//                   ...]}
// The eight row names are the ones of the save keys ("Permanent" + name + "level"), each once.
struct PermanentRow {
  std::string name;
  int startPrice = 0;
  float percentPerLevel = 0;
  int maxPercent = 0;
};

struct ProgressionContent {
  // The crystal collect of the offline panel pays this many times the offline income.
  int offlineCrystalMultiplier = 1;
  // One row of the page each, matched by name.
  std::vector<PermanentRow> permanents;
};

std::optional<ProgressionContent> LoadProgressionContent(const std::filesystem::path& contentDir,
                                                         engine::ContentErrors& errors);
