#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "engine/content/ContentReader.h"

// content/shop.json: the shop page's crystal prices and where each section of its list starts.
//   {"crystalPrices": {"kartchest1fiyat": 60, ..., "minute5xfiyat": 25},
//    "bonusTokenPrices": {"kristal2xfiyat": 40, ..., "kristalKazi": 30},
//    "sectionTops": [0, 1040, ...]}
// The bonus-token prices are the bonus page's crystal prices of its x2, x5, +30 % and lump-sum
// tokens and of its 20 dig rights, in that order.
// The section tops are the list's scroll offsets in canvas units, in the list's order; the page
// opens at some of them, so there must be at least eight and they must grow.
struct ShopContent {
  std::array<int, 4> kartchestfiyat{};
  int ekipmanchest1fiyat = 0;
  int ekipmanchest2fiyat = 0;
  int topluparafiyat = 0;
  int loothakkifiyat = 0;
  int minute5xfiyat = 0;
  std::array<int, 5> bonusTokenPrices{};
  std::vector<float> sectionTops;
};

std::optional<ShopContent> LoadShopContent(const std::filesystem::path& contentDir,
                                           engine::ContentErrors& errors);
