/*
 * Writes and reads price texts from two small tables, one for how a locale arranges a price and
 * one for each currency's symbol and decimals. Format works in whole minor units, so rounding
 * happens once, before any digits are written. Parse only extracts a candidate number and then
 * lets Format judge it, so a change to the tables or to Format changes what Parse accepts.
 */
#include "engine/platform/PriceFormat.h"

#include <cmath>
#include <cstdint>

#include "engine/text/NumberText.h"

namespace engine::price_format {
namespace {

struct LocaleStyle {
  std::string_view locale;
  bool symbolFirst;
  bool spaced;  // a space between the symbol and the number
  char decimal;
  // Text rather than a char, and placed between groups of three digits.
  std::string_view group;
};

constexpr LocaleStyle kLocales[] = {
    {"en_US", true, false, '.', ","}, {"en_GB", true, false, '.', ","},
    {"en_CA", true, false, '.', ","}, {"de_DE", false, true, ',', "."},
    {"es_ES", false, true, ',', "."}, {"fr_FR", false, true, ',', " "},
    {"it_IT", false, true, ',', "."}, {"nl_NL", true, true, ',', "."},
    {"pt_BR", true, true, ',', "."},  {"ru_RU", false, true, ',', " "},
    {"tr_TR", true, false, ',', "."}, {"id_ID", true, false, ',', "."},
    {"zh_CN", true, false, '.', ","}, {"ur_PK", true, true, '.', ","},
};

struct Currency {
  std::string_view code;
  std::string_view symbol;
  // Digits after the decimal sign; with 0 the price has neither sign nor fraction.
  int decimals;
};

constexpr Currency kCurrencies[] = {
    {"USD", "$", 2},   {"EUR", "€", 2}, {"GBP", "£", 2},  {"CAD", "$", 2}, {"BRL", "R$", 2},
    {"RUB", "₽", 2}, {"TRY", "₺", 2}, {"IDR", "Rp", 0}, {"CNY", "¥", 2}, {"PKR", "Rs", 2},
};

// Where a locale's own currency writes its symbol plainly, a foreign dollar says whose it is.
struct SymbolOverride {
  std::string_view locale, currency, symbol;
};
constexpr SymbolOverride kOverrides[] = {
    {"en_GB", "USD", "US$"}, {"en_CA", "USD", "US$"}, {"pt_BR", "USD", "US$"},
    {"zh_CN", "USD", "US$"}, {"id_ID", "USD", "US$"},
};

// The match is exact, so "de" or "de-DE" does not find "de_DE".
const LocaleStyle* FindLocale(std::string_view locale) {
  for (const LocaleStyle& s : kLocales)
    if (s.locale == locale) return &s;
  return nullptr;
}

const Currency* FindCurrency(std::string_view code) {
  for (const Currency& c : kCurrencies)
    if (c.code == code) return &c;
  return nullptr;
}

// An override wins over the currency's own symbol: USD is "US$" in en_CA but "$" in en_US.
std::string_view SymbolOf(const Currency& c, std::string_view locale) {
  for (const SymbolOverride& o : kOverrides)
    if (o.locale == locale && o.currency == c.code) return o.symbol;
  return c.symbol;
}

}  // namespace

bool KnownLocale(std::string_view locale) {
  return FindLocale(locale) != nullptr;
}

bool KnownCurrency(std::string_view currency) {
  return FindCurrency(currency) != nullptr;
}

std::optional<std::string> Format(double amount, std::string_view currency,
                                  std::string_view locale) {
  const LocaleStyle* style = FindLocale(locale);
  const Currency* c = FindCurrency(currency);
  // The upper bound keeps the scaled value, at most 1e14 with two decimals, well inside 64 bits.
  if (!style || !c || !std::isfinite(amount) || amount < 0 || amount > 1e12) return std::nullopt;
  const auto scale = static_cast<std::int64_t>(std::pow(10, c->decimals));
  // 1234.5 EUR gives scale 100 and 123450 units, so the whole part is "1234" and the remainder 50;
  // in de_DE the result is "1.234,50 €".
  const auto units = static_cast<std::int64_t>(std::llround(amount * static_cast<double>(scale)));
  const std::string whole = std::to_string(units / scale);
  std::string number;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: in "1234" that is before
    // the 2, with three left.
    if (i > 0 && (whole.size() - i) % 3 == 0) number += style->group;
    number += whole[i];
  }
  if (c->decimals > 0) {
    std::string fraction = std::to_string(units % scale);
    // Pads on the left: 4.05 leaves a remainder of 5, which must become "05", not "5".
    fraction.insert(0, static_cast<std::size_t>(c->decimals) - fraction.size(), '0');
    number += style->decimal + fraction;
  }
  const std::string symbol(SymbolOf(*c, locale));
  const std::string gap = style->spaced ? " " : "";
  return style->symbolFirst ? symbol + gap + number : number + gap + symbol;
}

std::optional<double> Parse(std::string_view text, std::string_view currency,
                            std::string_view locale) {
  const LocaleStyle* style = FindLocale(locale);
  const Currency* c = FindCurrency(currency);
  if (!style || !c) return std::nullopt;
  std::string digits;
  // Group signs, spaces and symbols are dropped, so "1.234,50 €" in de_DE becomes "1234.50". In
  // de_DE "4.99 €" becomes "499", which Format writes as "499,00 €", so the text is refused.
  for (char ch : text) {
    if (ch >= '0' && ch <= '9')
      digits += ch;
    else if (ch == style->decimal)
      digits += '.';
  }
  auto amount = ParseDouble(digits);
  if (!amount) return std::nullopt;
  // Only a text written exactly as the market writes it counts.
  if (Format(*amount, currency, locale) != text) return std::nullopt;
  return amount;
}

}  // namespace engine::price_format
