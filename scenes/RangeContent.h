#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/content/ContentReader.h"
#include "operations/RangeFormulas.h"

// content/range.json: the shooting range's ten stages, each a row of four targets with the kind
// of its reward ("Para", "Kristal", "Rozet", "PvpBilet", "Chest0", "Chest2" or "Bomba") and its
// amount (the money multiple for "Para", 0 for a bomb), and the seconds of the move from one
// stage to the next. Every stage has a target that is not a bomb.
//   {"duration": 1, "stages": [{"targets": [{"kind": "Para", "amount": 2}, ... four]}, ... ten]}
struct RangeContent {
  std::vector<range_formulas::OdulKur> stages;
  float duration = 1;
};

std::optional<RangeContent> LoadRangeContent(const std::filesystem::path& contentDir,
                                             engine::ContentErrors& errors);
