/*
 * Reads the shop page's prices and section offsets from shop.json into a ShopContent. Failed
 * checks are gathered in the caller's error list, and the content is returned only if this call
 * added nothing to it. A file that can't be loaded ends the work early.
 */
#include "scenes/ShopContent.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

std::optional<ShopContent> LoadShopContent(const std::filesystem::path& dir,
                                           engine::ContentErrors& errors) {
  const std::string name = "shop.json";
  // The list may already hold errors of other files, so success is judged by growth: with 3 lines
  // before, a good shop.json still leaves 3 and is accepted.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  ShopContent out;
  engine::ContentNode prices = root.Child("crystalPrices");
  auto priceIn = [](engine::ContentNode& node, const std::string& key) {
    const int p = node.Int(key);
    node.Check(p >= 1 && p <= 100000, key, "must be from 1 to 100000 crystals");
    return p;
  };
  auto price = [&](const std::string& key) { return priceIn(prices, key); };
  // Keys count from 1 and the array from 0: i = 3 reads kartchest4fiyat.
  for (std::size_t i = 0; i < out.kartchestfiyat.size(); ++i)
    out.kartchestfiyat[i] = price("kartchest" + std::to_string(i + 1) + "fiyat");
  out.ekipmanchest1fiyat = price("ekipmanchest1fiyat");
  out.ekipmanchest2fiyat = price("ekipmanchest2fiyat");
  out.topluparafiyat = price("topluparafiyat");
  out.loothakkifiyat = price("loothakkifiyat");
  out.minute5xfiyat = price("minute5xfiyat");
  prices.Finish();
  engine::ContentNode tokens = root.Child("bonusTokenPrices");
  // The order of the keys fixes what each index of bonusTokenPrices means.
  const char* tokenKeys[] = {"kristal2xfiyat", "kristal5xfiyat", "kristal30perfiyat",
                             "kristalTopluparaperfiyat", "kristalKazi"};
  for (std::size_t i = 0; i < out.bonusTokenPrices.size(); ++i)
    out.bonusTokenPrices[i] = priceIn(tokens, tokenKeys[i]);
  tokens.Finish();
  for (double top : root.NumberArray("sectionTops")) {
    // Equal offsets fail too: in 0, 1040, 1040 the third does not grow.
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
