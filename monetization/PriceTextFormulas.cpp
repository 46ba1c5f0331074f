/*
 * Finds the number inside a market price text and swaps it for another amount, leaving what stands
 * around it as it was. For example, "4,99 €" at a price of 4.99 gives a former price of "10,98 €".
 */
#include "monetization/PriceTextFormulas.h"

#include <cctype>

#include "engine/text/NumberText.h"

namespace price_texts {

namespace {

bool Digit(char c) {
  // The cast matters because isdigit is undefined for negative values, which bytes of "€" can be.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string WithAmount(std::string_view priceText, double amount) {
  const std::size_t first = priceText.find_first_of("0123456789");
  if (first == std::string_view::npos) return std::string(priceText);
  std::size_t last = first;
  for (std::size_t i = first; i < priceText.size(); ++i) {
    const char c = priceText[i];
    if (Digit(c)) {
      // Ends the number at its last digit, so a space before the currency sign is kept.
      last = i;
    } else if (c != '.' && c != ',' && c != ' ' && c != '\'') {
      break;
    }
  }
  const std::string_view number = priceText.substr(first, last - first + 1);
  // The decimal mark is the last mark followed by one or two digits only.
  char mark = '.';
  const std::size_t at = number.find_last_of(".,");
  // In "1,299" three digits follow the comma, so it counts as a grouping mark and the point stays.
  if (at != std::string_view::npos && number.size() - at - 1 <= 2) mark = number[at];
  std::string text = engine::FormatFixed(amount, 2);
  if (mark != '.') {
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) text[dot] = mark;
  }
  return std::string(priceText.substr(0, first)) + text + std::string(priceText.substr(last + 1));
}

std::string StarterFormerPrice(std::string_view priceText, double price) {
  return WithAmount(priceText, price * static_cast<double>(2.2f));
}

}  // namespace price_texts
