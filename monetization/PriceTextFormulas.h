#pragma once

#include <string>
#include <string_view>

// The market's price texts, reshaped for a page.
namespace price_texts {

// `priceText` (the market's "4,99 €", "$4.99", "US$4.99") with its number replaced by `amount`
// at two decimals, written with the text's own decimal mark, currency sign and order; the text
// unchanged when it holds no number (the "?" and ".." of a price not yet known).
std::string WithAmount(std::string_view priceText, double amount);

// The starter pack's former price: its price × 2.2 (the single-precision 2.2).
std::string StarterFormerPrice(std::string_view priceText, double price);

}  // namespace price_texts
