#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/platform/Market.h"

// content/market.json: how the desktop's sandbox market sells the game's products, each with
// its price text as the market writes it and the currency and locale it is written in. It lists
// exactly the game's catalogue, in its order and with its types.
//   {"products": [{"id", "type": "consumable" | "non-consumable", "price": "$4.99",
//                  "currency": "USD", "locale": "en_US"}, ...]}
struct MarketContent {
  std::vector<engine::MarketProduct> products;
};

std::optional<MarketContent> LoadMarketContent(const std::filesystem::path& contentDir,
                                               engine::ContentErrors& errors);
