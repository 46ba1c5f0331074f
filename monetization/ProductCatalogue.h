#pragma once

#include <array>
#include <string>

#include "engine/platform/Market.h"

// The 37 products in the order they are registered with the market, with their types and the
// guards of their buy operations.
struct CatalogueProduct {
  const std::string* id;
  engine::ProductType type;
  // The buy operation does nothing at all while this holds; nullptr: never.
  bool (*refused)();
};
const std::array<CatalogueProduct, 37>& ProductCatalogue();
// The product with this id (compared exactly), or nullptr.
const CatalogueProduct* FindCatalogueProduct(std::string_view id);
