#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "core/StaffFormulas.h"
#include "engine/content/ContentReader.h"

// content/staff.json: the base prices of the cash desks on the staff page, by the number of desks
// already open (the first desk is open from the start, so entry 0 is never paid); the age
// multiplies them.
//   {"deskPrices": [p0, p1, p2, p3]}
struct StaffContent {
  std::array<double, staff_formulas::kMostDesks> deskPrices{};
};

std::optional<StaffContent> LoadStaffContent(const std::filesystem::path& contentDir,
                                             engine::ContentErrors& errors);
