/*
 * Loads the sandbox market's products and checks them row by row against the game's catalogue,
 * which decides the count, order, ids and types. Mistakes are collected instead of ending the load
 * at the first one, so one run can report many; only a file that cannot be loaded stops it early.
 */
#include "scenes/MarketContent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/PriceFormat.h"
#include "monetization/ProductCatalogue.h"

std::optional<MarketContent> LoadMarketContent(const std::filesystem::path& dir,
                                               engine::ContentErrors& errors) {
  namespace pf = engine::price_format;
  const std::string name = "market.json";
  // The list may already hold errors from other loads, so success means that it has not grown:
  // with 3 lines before, there must still be 3 at the end.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  MarketContent out;
  std::vector<engine::ContentNode> products = root.Array("products");
  const auto& catalogue = ProductCatalogue();
  if (products.size() != catalogue.size())
    root.Error("products", "must list the game's " + std::to_string(catalogue.size()) +
                               " products, not " + std::to_string(products.size()));
  // A wrong count does not stop the loop. Rows past the end of the catalogue still get the checks
  // that need no counterpart, which is why `i` is tested before each catalogue access.
  for (std::size_t i = 0; i < products.size(); ++i) {
    engine::ContentNode& p = products[i];
    engine::MarketProduct m;
    m.id = p.String("id");
    if (i < catalogue.size() && m.id != *catalogue[i].id)
      p.Error("id",
              "must be \"" + *catalogue[i].id + "\", the game's product " + std::to_string(i + 1));
    const std::string type = p.String("type");
    if (type == "consumable") {
      m.type = engine::ProductType::Consumable;
    } else if (type == "non-consumable") {
      m.type = engine::ProductType::NonConsumable;
    } else {
      p.Error("type", "must be consumable or non-consumable, not \"" + type + "\"");
    }
    // An unrecognised type leaves `m.type` at its default, so comparing it would add a second,
    // misleading error to the one above.
    if (i < catalogue.size() && m.type != catalogue[i].type &&
        (type == "consumable" || type == "non-consumable"))
      p.Error("type", "must be the game's type of \"" + m.id + "\"");
    m.currency = p.String("currency");
    m.locale = p.String("locale");
    p.Check(pf::KnownCurrency(m.currency), "currency",
            "must be a currency the market knows, not \"" + m.currency + "\"");
    p.Check(pf::KnownLocale(m.locale), "locale",
            "must be a locale the market knows, not \"" + m.locale + "\"");
    m.priceText = p.String("price");
    auto amount = pf::Parse(m.priceText, m.currency, m.locale);
    // With an unknown currency or locale the price cannot be judged, and that error is already
    // reported; the message shows 4.99 in the expected format as a model.
    if (pf::KnownCurrency(m.currency) && pf::KnownLocale(m.locale) && !amount) {
      p.Error("price", "must be written as the market writes " + m.currency + " in " + m.locale +
                           " (" + pf::Format(4.99, m.currency, m.locale).value_or("") +
                           "), not \"" + m.priceText + "\"");
    }
    m.price = amount.value_or(0);
    p.Finish();
    out.products.push_back(std::move(m));
  }
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
