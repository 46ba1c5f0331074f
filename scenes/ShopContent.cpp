#include "scenes/ShopContent.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

std::optional<ShopContent> LoadShopContent(const std::filesystem::path& dir,
                                           engine::ContentErrors& errors) {
  const std::string name = "shop.json";
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  ShopContent out;
  engine::ContentNode prices = root.Child("crystalPrices");
  auto price = [&prices](const std::string& key) {
    const int p = prices.Int(key);
    prices.Check(p >= 1 && p <= 100000, key, "must be from 1 to 100000 crystals");
    return p;
  };
  for (std::size_t i = 0; i < out.kartchestfiyat.size(); ++i)
    out.kartchestfiyat[i] = price("kartchest" + std::to_string(i + 1) + "fiyat");
  out.ekipmanchest1fiyat = price("ekipmanchest1fiyat");
  out.ekipmanchest2fiyat = price("ekipmanchest2fiyat");
  out.topluparafiyat = price("topluparafiyat");
  out.loothakkifiyat = price("loothakkifiyat");
  out.minute5xfiyat = price("minute5xfiyat");
  prices.Finish();
  for (double top : root.NumberArray("sectionTops")) {
    root.Check(std::isfinite(top) && top >= 0 && top <= 1e6 &&
                   (out.sectionTops.empty() || top > out.sectionTops.back()),
               "sectionTops", "must grow from 0 and stay below 1000000");
    out.sectionTops.push_back(static_cast<float>(top));
  }
  root.Check(out.sectionTops.size() >= 8, "sectionTops", "must name at least eight sections");
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
