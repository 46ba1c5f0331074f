/*
 * Loads the desk prices from staff.json into a fixed-size array, recording faults as it goes and
 * returning a value only if none was added.
 */
#include "scenes/StaffContent.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

std::optional<StaffContent> LoadStaffContent(const std::filesystem::path& dir,
                                             engine::ContentErrors& errors) {
  const std::string name = "staff.json";
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  StaffContent out;
  const std::vector<double> prices = root.NumberArray("deskPrices");
  if (prices.size() != out.deskPrices.size()) {
    root.Error("deskPrices", "must list exactly " + std::to_string(out.deskPrices.size()) +
                                 " prices, one for each number of desks already open");
  }
  // Both bounds matter: a list of the wrong length was only reported above, so the loop must stay
  // within the shorter of the two.
  for (std::size_t i = 0; i < prices.size() && i < out.deskPrices.size(); ++i) {
    // Infinity would pass the comparison with 0, so it needs its own test.
    root.Check(std::isfinite(prices[i]) && prices[i] >= 0, "deskPrices",
               "must hold prices of 0 or more");
    out.deskPrices[i] = prices[i];
  }
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
